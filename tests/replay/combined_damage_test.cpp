/*
 * Checks in one table-driven test that CombinedDamage adds four optional figures and gives an
 * empty optional when one is absent.
 */
#include "replay/combined_damage.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(CombinedDamage, SumsTheFourPartsAndIsNoneWhenAnyIsMissing) {
    using F = std::optional<std::int64_t>;
    const struct {
        const char* name;
        F damage, radio, track, stun;
        // Zero counts as present: 752 + 284 + 148 + 0 gives 1184, while a nullopt part makes the
        // whole result nullopt instead of a partial sum.
        F combined;
    } cases[] = {
        {"all four", 2108, 236, 192, 340, 2876},
        {"a stun of 0 still counts", 752, 284, 148, 0, 1184},
        {"nothing but zeros", 0, 0, 0, 0, 0},
        {"no stun (before 0.9.18)", 2108, 236, 192, std::nullopt, std::nullopt},
        {"no damage", std::nullopt, 236, 192, 340, std::nullopt},
        {"no radio", 2108, std::nullopt, 192, 340, std::nullopt},
        {"no track", 2108, 236, std::nullopt, 340, std::nullopt},
        {"sums beyond 32 bits", 3000000000, 1, 2, 3, 3000000006},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CombinedDamage(c.damage, c.radio, c.track, c.stun), c.combined);
    }
}

}  // namespace
}  // namespace vantrel
