#pragma once

#include "record/game_version.h"

#include <QtGlobal>
#include <optional>

namespace vantrel {

// How a vehicle's health change is written in its arguments.
enum class HealthLayout {
    NewAttacker,     // i16 new health, u32 attacker, u8 reason (7 bytes)
    NewOldAttacker,  // i16 new health, i16 old health, u32 attacker, u8 reason (9 bytes, 10 in 2.3)
};

// The vehicle method that reports a health change: its index among the
// vehicle's methods (it moves between game versions) and its arguments.
struct HealthMethod {
    quint32 index = 0;
    HealthLayout layout = HealthLayout::NewOldAttacker;
    qsizetype argumentLength = 0;
    bool operator==(const HealthMethod&) const = default;
};

// The method of the versions whose records were checked against their
// battle results; nothing for any other version.
std::optional<HealthMethod> KnownHealthMethod(const GameVersion& version);

// The layouts a health change has been seen in, for learning an unknown version.
std::optional<HealthLayout> HealthLayoutOfLength(qsizetype argumentLength);

}  // namespace vantrel
