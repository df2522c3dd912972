#pragma once

#include <QString>
#include <vector>

namespace vantrel::demo {

// A tank the demo battles use, with its short name in both shipped languages.
struct DemoTank {
    const char* nation;
    const char* tag;
    const char* nameRu;
    const char* nameEn;
    int maxHealth;
    int typeCompDescr;
};

const std::vector<DemoTank>& DemoTanks();

// "nation:tag" of a tank, as the start record's vehicleType.
QString VehicleType(const DemoTank& tank);

}  // namespace vantrel::demo
