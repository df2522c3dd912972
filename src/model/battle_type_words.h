#pragma once

#include "model/control_names.h"

#include <cstdint>

namespace vantrel {

// The holder of the battle-type word of a bonusType (the kind of battle in
// real results), and of an arenaTypeID (older results); the word of an
// unknown kind for any other number. The single battle and the catalogue
// name a battle's type by these.
Control BonusTypeHolder(std::int64_t bonusType);
Control ArenaTypeHolder(std::int64_t arenaTypeId);

}  // namespace vantrel
