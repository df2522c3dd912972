/*
 * Gathers a series of battles into chart columns of the finest grouping that fits the width.
 * GroupBattleBars tries one column per battle, then one per day, and takes weeks without testing
 * them. Each try is a fresh pass over the battles, in which only the last column can take another
 * battle, so the input order decides what is gathered.
 */
#include "series/battle_columns.h"

#include <algorithm>

namespace vantrel {
namespace {

// The day a battle counts for under the grouping; invalid without a date.
QDate groupDay(const QDate& day, BattleGrouping grouping) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday (3) moves back 2 days.
    if (grouping == BattleGrouping::Week && day.isValid()) return day.addDays(1 - day.dayOfWeek());
    return day;
}

std::vector<BattleColumn> columnsOf(const std::vector<BattleBar>& battles, BattleGrouping grouping) {
    std::vector<BattleColumn> columns;
    std::vector<std::array<double, 3>> sums;
    for (const BattleBar& battle : battles) {
        const QDate day = groupDay(battle.day, grouping);
        if (grouping == BattleGrouping::Battle || columns.empty() || columns.back().day != day) {
            const bool one = grouping == BattleGrouping::Battle;
            columns.push_back({day, one ? battle.map : QString(), one ? battle.time : QString(), 0, {}});
            sums.push_back({});
        }
        ++columns.back().battles;
        sums.back()[std::size_t(battle.outcome)] += double(battle.teamExperience);
    }
    // Two battles, a win with 3000 and a defeat with 1000, give parts of 1500 and 500. The count
    // is at least 1 here.
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t o = 0; o < sums[c].size(); ++o)
            columns[c].experience[o] = sums[c][o] / double(columns[c].battles);
    return columns;
}

bool fits(std::size_t columns, int width) {
    return columns * std::size_t(kBattleColumnWidth) <= std::size_t(width);
}

}  // namespace

BattleColumns GroupBattleBars(const std::vector<BattleBar>& battles, int width) {
    // fits casts the width to an unsigned type, where a negative one would become huge and fit
    // everything.
    width = std::max(width, 0);
    if (fits(battles.size(), width)) return {BattleGrouping::Battle, columnsOf(battles, BattleGrouping::Battle)};
    std::vector<BattleColumn> days = columnsOf(battles, BattleGrouping::Day);
    if (fits(days.size(), width)) return {BattleGrouping::Day, std::move(days)};
    return {BattleGrouping::Week, columnsOf(battles, BattleGrouping::Week)};
}

}  // namespace vantrel
