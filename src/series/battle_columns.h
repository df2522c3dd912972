#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "series/series_chart.h"

namespace vantrel {

// The battles chart of a long series: a bar per battle turns into one or two
// pixels with 500 battles, so the battles are gathered into columns per day,
// or per week, whichever is the finest that gives each column its width.
enum class BattleGrouping { Battle, Day, Week };

// The width a column needs for its bar and its labels.
inline constexpr int kBattleColumnWidth = 36;

struct BattleColumn {
    QDate day;          // the battle's day, the day, or the Monday of the week
    QString map, time;  // of a column of one battle
    int battles = 0;
    // The mean team experience per battle of the column, split by outcome:
    // each outcome's battles' experience over all the column's battles, so
    // the three parts stack to the mean; in the order of BattleOutcome.
    std::array<double, 3> experience{};
    double mean() const { return experience[0] + experience[1] + experience[2]; }
};

struct BattleColumns {
    BattleGrouping grouping = BattleGrouping::Battle;
    std::vector<BattleColumn> columns;  // in the order the battles were played
};

// The battles in columns for a chart width pixels wide: a column per battle
// when they fit at kBattleColumnWidth, else per day, else per week (the
// weeks however narrow). Battles of one day or week played apart (a replay
// without a date between them) stay apart; battles without a date group
// with their neighbours without one.
BattleColumns GroupBattleBars(const std::vector<BattleBar>& battles, int width);

}  // namespace vantrel
