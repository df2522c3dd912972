/*
 * Maps two numberings of battle kinds to the control whose text names the kind. Both functions are
 * plain lookups in static tables and share one fallback, so every number gets a holder, zero and
 * negative ones included.
 */
#include "model/battle_type_words.h"

#include <initializer_list>
#include <iterator>

namespace vantrel {

namespace {

constexpr Control kUnknownHolder = ctl::Label_common_unknown;

}  // namespace

Control BonusTypeHolder(std::int64_t bonusType) {
    // Current clients number many more kinds of battle than the arena types.
    static const struct {
        std::initializer_list<int> numbers;
        Control holder;
    } kKinds[] = {
        {{1}, ctl::Label_common_random},
        {{2, 25, 28, 38, 48}, ctl::Label_common_training},
        {{3}, ctl::Label_common_clan},
        {{4, 14, 15, 31, 34, 35, 47}, ctl::Label_common_2},
        {{5, 13}, ctl::Label_common_3},
        {{6, 23}, ctl::Label_common_4},
        {{7, 12}, ctl::Label_common_company},
        {{8}, ctl::Label_common_hist},
        {{9}, ctl::Label_common_5},
        {{10, 11, 20, 21}, ctl::Label_common_1},
        {{22}, ctl::Label_common_bonus_ranked},
        {{24}, ctl::Label_common_bonus_grand},
        {{27}, ctl::Label_common_bonus_frontline},
        {{29, 30}, ctl::Label_common_bonus_steel_hunter},
        {{43, 49}, ctl::Label_common_bonus_onslaught},
        {{26, 33, 36, 42}, ctl::Label_common_bonus_event},
    };
    // Every kind from 100 on is an event of its own.
    if (bonusType >= 100) return ctl::Label_common_bonus_event;
    // The first row holding the number wins, so a number belongs in one row only. 32 stands in no
    // row and ends at the unknown holder.
    for (const auto& kind : kKinds)
        for (int number : kind.numbers)
            if (number == bonusType) return kind.holder;
    return kUnknownHolder;
}

Control ArenaTypeHolder(std::int64_t arenaTypeId) {
    // The position is the arena type less one: 1 gives random, 7 company, 10 Label_common_1.
    // Reordering the entries changes their meaning.
    static const Control kHolders[] = {
        ctl::Label_common_random, ctl::Label_common_training, ctl::Label_common_clan,    ctl::Label_common_2,
        ctl::Label_common_3,      ctl::Label_common_4,        ctl::Label_common_company, ctl::Label_common_hist,
        ctl::Label_common_5,      ctl::Label_common_1,
    };
    // Checked before indexing, so 0 and 11 are unknown.
    if (arenaTypeId >= 1 && arenaTypeId <= std::int64_t(std::size(kHolders))) return kHolders[arenaTypeId - 1];
    return kUnknownHolder;
}

}  // namespace vantrel
