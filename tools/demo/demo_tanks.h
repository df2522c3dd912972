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

// The tanks both games have come first, then Mir Tankov's own.
const std::vector<DemoTank>& DemoTanks();

// Whether the tank is one of Mir Tankov's own (nation intunion).
bool MirTankovOnly(const DemoTank& tank);
// How many tanks of DemoTanks() both games have.
int SharedTankCount();

// "nation:tag" of a tank, as the start record's vehicleType.
QString VehicleType(const DemoTank& tank);

}  // namespace vantrel::demo
