/*
 * Adds four damage figures in 64 bits; a zero counts as present, while a single absent figure
 * voids the sum.
 */
#include "replay/combined_damage.h"

namespace vantrel {

std::optional<std::int64_t> CombinedDamage(std::optional<std::int64_t> damage, std::optional<std::int64_t> radio,
                                           std::optional<std::int64_t> track, std::optional<std::int64_t> stun) {
    if (!damage || !radio || !track || !stun) return std::nullopt;
    return *damage + *radio + *track + *stun;
}

}  // namespace vantrel
