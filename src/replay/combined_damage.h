#pragma once

#include <cstdint>
#include <optional>

namespace vantrel {

// The damage a player dealt and helped the team deal: own damage plus the
// radio, track and stun assists. None when any part is missing: a battle of a
// game version that did not count stun would otherwise read too low.
std::optional<std::int64_t> CombinedDamage(std::optional<std::int64_t> damage, std::optional<std::int64_t> radio,
                                           std::optional<std::int64_t> track, std::optional<std::int64_t> stun);

}  // namespace vantrel
