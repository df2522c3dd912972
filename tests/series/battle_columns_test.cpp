/*
 * Checks how GroupBattleBars turns a list of battles into chart columns for a given width in
 * pixels. It takes one column per battle if they fit at 36 px each, else one per day, else one per
 * week, and weeks are used even when they do not fit. The helpers build the battles, and counts
 * reduces a result to the battles per column. The tests pick their widths to force the grouping
 * they are about, so a change of the 36 px minimum would break them together.
 */
#include "series/battle_columns.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

// Battles given as (day, outcome, team experience); an empty day is a replay
// whose date could not be read.
struct Played {
    const char* day;
    BattleOutcome outcome = BattleOutcome::Win;
    std::int64_t experience = 1000;
};

std::vector<BattleBar> battles(std::initializer_list<Played> played) {
    std::vector<BattleBar> bars;
    int minute = 0;
    for (const Played& p : played) {
        BattleBar bar;
        bar.map = QStringLiteral("Карелия");
        // The minute runs on through the whole list, across days too, so each battle has its own
        // time: 20:00, 20:01 and so on.
        bar.time = QStringLiteral("20:%1").arg(minute++, 2, 10, QLatin1Char('0'));
        bar.day = QDate::fromString(QString::fromLatin1(p.day), QStringLiteral("yyyy-MM-dd"));
        bar.teamExperience = p.experience;
        bar.outcome = p.outcome;
        bars.push_back(bar);
    }
    return bars;
}

// count battles on each of days consecutive days from first, every one a win.
std::vector<BattleBar> season(QDate first, int days, int perDay) {
    std::vector<BattleBar> bars;
    for (int d = 0; d < days; ++d)
        for (int b = 0; b < perDay; ++b) {
            BattleBar bar;
            bar.day = first.addDays(d);
            bar.teamExperience = 1000;
            bars.push_back(bar);
        }
    return bars;
}

std::vector<int> counts(const BattleColumns& shown) {
    std::vector<int> list;
    for (const BattleColumn& c : shown.columns) list.push_back(c.battles);
    return list;
}

}  // namespace

TEST(GroupBattleBars, TheFinestGroupingWhoseColumnsFitTheWidth) {
    // Starting on a Monday keeps the first week whole. Twenty days of three battles then split
    // into 7, 7 and 6 days, that is 21, 21 and 18 battles.
    const QDate monday(2024, 9, 2);
    const struct {
        const char* what;
        std::vector<BattleBar> battles;
        // Fitting means columns times 36 px is at most the width. Ten battles need 360, so 359
        // already falls back to days; twenty days need 720, so 432 falls back to weeks.
        int width;
        BattleGrouping grouping;
        std::vector<int> counts;
    } cases[] = {
        {"ten battles at 36 px each", season(monday, 1, 10), 360, BattleGrouping::Battle, std::vector<int>(10, 1)},
        {"one pixel short: the day", season(monday, 1, 10), 359, BattleGrouping::Day, {10}},
        {"three evenings", season(monday, 3, 10), 500, BattleGrouping::Day, {10, 10, 10}},
        {"three evenings, wide enough", season(monday, 3, 10), 1080, BattleGrouping::Battle,
         std::vector<int>(30, 1)},
        {"twenty days, room for twelve columns", season(monday, 20, 3), 432, BattleGrouping::Week, {21, 21, 18}},
        {"twenty days, room for twenty", season(monday, 20, 3), 720, BattleGrouping::Day, std::vector<int>(20, 3)},
        // A season of 500 battles in a small window: weeks however narrow.
        {"a season, no room", season(monday, 100, 5), 300, BattleGrouping::Week,
         [] {
             // 100 days are 14 full weeks of 35 battles and two days with 10. These 15 columns
             // would need 540 px and get 300, but there is no coarser grouping to fall back to.
             std::vector<int> weeks(14, 35);
             weeks.push_back(10);
             return weeks;
         }()},
        {"no width at all", season(monday, 2, 2), 0, BattleGrouping::Week, {4}},
        {"a negative width", season(monday, 2, 2), -5, BattleGrouping::Week, {4}},
        {"no battles", {}, 600, BattleGrouping::Battle, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BattleColumns shown = GroupBattleBars(c.battles, c.width);
        EXPECT_EQ(shown.grouping, c.grouping);
        EXPECT_EQ(counts(shown), c.counts);
    }
}

TEST(GroupBattleBars, WeeksRunFromMondayToSundayAcrossTheNewYear) {
    // Sunday and the next Monday part; Tuesday 31.12 and Thursday 2.01 share the week of Monday 30.12.
    const BattleColumns shown = GroupBattleBars(
        battles({{"2024-12-22"}, {"2024-12-23"}, {"2024-12-29"}, {"2024-12-31"}, {"2025-01-02"}, {"2025-01-06"}}),
        0);
    // The width of 0 leaves only weeks. The size check further down has to be an ASSERT as well,
    // since the columns are indexed after it.
    ASSERT_EQ(shown.grouping, BattleGrouping::Week);
    EXPECT_EQ(counts(shown), (std::vector<int>{1, 2, 2, 1}));
    ASSERT_EQ(shown.columns.size(), 4u);
    // A week's column carries its Monday even when no battle was played that day: the only battle
    // here is on Sunday 22.12.
    EXPECT_EQ(shown.columns[0].day, QDate(2024, 12, 16));
    EXPECT_EQ(shown.columns[1].day, QDate(2024, 12, 23));
    EXPECT_EQ(shown.columns[2].day, QDate(2024, 12, 30));
    EXPECT_EQ(shown.columns[3].day, QDate(2025, 1, 6));
}

// At 100 px the five battles would need 180 and the two days need 72, so the days are shown.
TEST(GroupBattleBars, AGroupShowsTheMeanPerBattleSplitByOutcome) {
    const BattleColumns shown = GroupBattleBars(battles({{"2024-03-14", BattleOutcome::Win, 1000},
                                                         {"2024-03-14", BattleOutcome::Defeat, 600},
                                                         {"2024-03-14", BattleOutcome::Win, 2000},
                                                         {"2024-03-14", BattleOutcome::Draw, 400},
                                                         {"2024-03-15", BattleOutcome::Defeat, 900}}),
                                                100);
    ASSERT_EQ(shown.grouping, BattleGrouping::Day);
    ASSERT_EQ(shown.columns.size(), 2u);
    const BattleColumn& first = shown.columns[0];
    EXPECT_EQ(first.day, QDate(2024, 3, 14));
    EXPECT_EQ(first.battles, 4);
    // Each outcome's sum is divided by all four battles of the day, not by the battles with that
    // outcome: wins give (1000 + 2000) / 4 = 750. That is why the three parts, 750 + 100 + 150,
    // stack up to the day's mean of 1000.
    EXPECT_DOUBLE_EQ(first.experience[std::size_t(BattleOutcome::Win)], 750);
    EXPECT_DOUBLE_EQ(first.experience[std::size_t(BattleOutcome::Draw)], 100);
    EXPECT_DOUBLE_EQ(first.experience[std::size_t(BattleOutcome::Defeat)], 150);
    EXPECT_DOUBLE_EQ(first.mean(), 1000);
    // A group names no map or time: it is many battles.
    EXPECT_TRUE(first.map.isEmpty());
    EXPECT_TRUE(first.time.isEmpty());
    EXPECT_DOUBLE_EQ(shown.columns[1].mean(), 900);
    EXPECT_DOUBLE_EQ(shown.columns[1].experience[std::size_t(BattleOutcome::Defeat)], 900);
}

TEST(GroupBattleBars, AColumnPerBattleKeepsItsMapTimeAndOutcome) {
    const BattleColumns shown =
        GroupBattleBars(battles({{"2024-03-14", BattleOutcome::Draw, 1234}, {"2024-03-14"}}), 72);
    // 72 px is exactly two columns of 36, the narrowest width that still shows these battles
    // singly.
    ASSERT_EQ(shown.grouping, BattleGrouping::Battle);
    ASSERT_EQ(shown.columns.size(), 2u);
    EXPECT_EQ(shown.columns[0].map, "Карелия");
    EXPECT_EQ(shown.columns[0].time, "20:00");
    EXPECT_EQ(shown.columns[1].time, "20:01");
    // With one battle the divisor is 1, so its whole experience stands under its own outcome and
    // equals the mean.
    EXPECT_DOUBLE_EQ(shown.columns[0].experience[std::size_t(BattleOutcome::Draw)], 1234);
    EXPECT_DOUBLE_EQ(shown.columns[0].mean(), 1234);
}

// A replay without a date keeps its place between the days: it does not
// join them, and the days on both sides of it stay two columns.
TEST(GroupBattleBars, ABattleWithoutADateStandsApart) {
    // 108 px holds three columns, enough for the groups but not for the five battles. The two
    // undated battles share a column, and the last battle does not return to the first column
    // although it has the same date.
    const BattleColumns shown =
        GroupBattleBars(battles({{"2024-03-14"}, {"2024-03-14"}, {""}, {""}, {"2024-03-14"}}), 108);
    ASSERT_EQ(shown.grouping, BattleGrouping::Day);
    EXPECT_EQ(counts(shown), (std::vector<int>{2, 2, 1}));
    EXPECT_FALSE(shown.columns[1].day.isValid());
}
