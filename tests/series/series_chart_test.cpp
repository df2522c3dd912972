/*
 * Checks how a finished series is turned into chart data: one group of bars per player and one bar
 * per counted battle. ChartFixture holds the three inputs, namely the results, the row orders and
 * the language's words, and chart() builds from their present state, so a test changes an input
 * first and then asks for a new chart. The last two tests fill a SeriesChart by hand to check
 * which players are shown for a given least number of battles.
 */
#include "series/series_chart.h"

#include <gtest/gtest.h>

#include "model/window_controls.h"
#include "model/window_state.h"
#include "support/finished_series.h"
#include "tables/separator_guard.h"
#include "model/control_names.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

AllyFigures player(const QString& name, std::int64_t experience, std::int64_t frags, std::int64_t damage) {
    return Ally(name, experience, frags, damage);
}

// A finished series of three battles (the second one failed) and three players.
struct ChartFixture : ::testing::Test {
    // Anna and Vera play both counted battles and Boris only the first, so averages and battle
    // counts differ between the players. The failed battle sits in the middle to show that it
    // shifts nothing.
    ChartFixture() {
        CreateWindowControls(window);
        words.nations = "Стандартный";
        results = Finished(
            {Counted(BattleOutcome::Win, "Химмельсдорф", "14:35",
                     {player("Anna", 1200, 2, 1500), player("Boris", 800, 2, 3100), player("Vera", 1000, 0, 600)}),
             Unused(BattleState::Failed),
             Counted(BattleOutcome::Defeat, "Линия Зигфрида", "15:10",
                     {player("Anna", 900, 1, 1000), player("Vera", 300, 0, 300)}, "nations")});
    }
    SeriesChart chart(ChartFigure figure) const { return BuildSeriesChart(results, orders, words, figure); }

    WindowState window;
    // Averages are expected with a decimal comma, such as "1,5".
    SeparatorGuard comma{u','};
    SeriesWords words;
    SeriesResults results;
    SeriesOrders orders;
};

QStringList names(const SeriesChart& chart) {
    QStringList list;
    for (const PlayerBars& p : chart.players) list << p.name;
    return list;
}

}  // namespace

TEST_F(ChartFixture, PlayersAreSortedByTheChosenFigureHighestFirst) {
    // Experience averages are 1050, 800 and 650 for Anna, Boris and Vera. Boris leads in damage
    // with 3100 to 1250 and in kills with 2 to 1.5, since his one battle is divided by one, not by
    // the length of the series.
    const struct {
        ChartFigure figure;
        QStringList order;
    } cases[] = {
        {ChartFigure::Experience, {"Anna", "Boris", "Vera"}},
        {ChartFigure::Damage, {"Boris", "Anna", "Vera"}},
        {ChartFigure::Kills, {"Boris", "Anna", "Vera"}},
    };
    for (const auto& c : cases) EXPECT_EQ(names(chart(c.figure)), c.order) << int(c.figure);
}

TEST_F(ChartFixture, BarsCarryTheAveragesAsTheSummaryShowsThem) {
    const SeriesChart bars = chart(ChartFigure::Experience);
    ASSERT_EQ(bars.players.size(), 3u);
    const PlayerBars& anna = bars.players[0];
    // Averages over Anna's two battles: (1200 + 900) / 2 = 1050 experience, (2 + 1) / 2 = 1.5
    // kills and (1500 + 1000) / 2 = 1250 damage.
    EXPECT_DOUBLE_EQ(anna.of(ChartFigure::Experience).value, 1050);
    EXPECT_DOUBLE_EQ(anna.of(ChartFigure::Kills).value, 1.5);
    EXPECT_EQ(anna.of(ChartFigure::Kills).text, "1,5");
    EXPECT_DOUBLE_EQ(anna.of(ChartFigure::Damage).value, 1250);
    // Averages as the summary writes them: 7 frags in 2 battles.
    results.battles[0].allies[0].frags = RecordFigure::of(3);
    // Index 2 is the second counted battle, because the failed one keeps its place in
    // results.battles.
    results.battles[2].allies[0].frags = RecordFigure::of(4);
    // The chart takes its averages from the totals, so they must be computed again after a
    // battle's figures are edited.
    ComputeTotals(results);
    EXPECT_EQ(chart(ChartFigure::Kills).players[0].of(ChartFigure::Kills).text, "3,5");
}

TEST_F(ChartFixture, EqualFiguresKeepTheSummarysOrder) {
    EXPECT_EQ(names(chart(ChartFigure::Kills)), (QStringList{"Boris", "Anna", "Vera"}));
    // The summary sorted by the user: Vera, Boris, Anna.
    orders.rows[SeriesOrders::kSummary] = {2, 1, 0};
    for (SeriesBattle& battle : results.battles)
        for (AllyFigures& ally : battle.allies) ally.frags = RecordFigure::of(1);
    ComputeTotals(results);
    EXPECT_EQ(names(chart(ChartFigure::Kills)), (QStringList{"Vera", "Boris", "Anna"}));
}

TEST_F(ChartFixture, BattlesCarryTheTeamsExperienceAndOutcomeAndSkipFailedOnes) {
    const SeriesChart bars = chart(ChartFigure::Experience);
    ASSERT_EQ(bars.battles.size(), 2u);
    EXPECT_EQ(bars.battles[0].map, "Химмельсдорф");
    EXPECT_EQ(bars.battles[0].time, "14:35");
    // The sum over all allies: 1200 + 800 + 1000 = 3000, and 900 + 300 = 1200 for the other
    // battle.
    EXPECT_EQ(bars.battles[0].teamExperience, 3000);
    EXPECT_EQ(bars.battles[0].outcome, BattleOutcome::Win);
    // This battle was given the "nations" mode, so its map is followed by the word held in
    // words.nations.
    EXPECT_EQ(bars.battles[1].map, "Линия Зигфрида, Стандартный");
    EXPECT_EQ(bars.battles[1].teamExperience, 1200);
    EXPECT_EQ(bars.battles[1].outcome, BattleOutcome::Defeat);
}

// The outcome is the battle's, whatever the language's words are: a switch
// renames the maps' modes and keeps every bar.
TEST_F(ChartFixture, OutcomesDoNotDependOnTheWords) {
    words.win = "Victory";
    // Even an empty word must not turn the defeat into some other outcome.
    words.defeat = "";
    words.nations = "Standard";
    const SeriesChart bars = chart(ChartFigure::Experience);
    ASSERT_EQ(bars.battles.size(), 2u);
    EXPECT_EQ(bars.battles[0].outcome, BattleOutcome::Win);
    EXPECT_EQ(bars.battles[1].outcome, BattleOutcome::Defeat);
    EXPECT_EQ(bars.battles[1].map, "Линия Зигфрида, Standard");
}

TEST_F(ChartFixture, PlayersCarryTheirBattlesAndBattlesTheirDay) {
    const SeriesChart bars = chart(ChartFigure::Experience);
    ASSERT_EQ(names(bars), (QStringList{"Anna", "Boris", "Vera"}));
    EXPECT_EQ(bars.players[0].battles, 2);
    EXPECT_EQ(bars.players[1].battles, 1);
    EXPECT_EQ(bars.players[2].battles, 2);
    // The counts follow their players when the summary is sorted.
    orders.rows[SeriesOrders::kSummary] = {1, 2, 0};
    const SeriesChart sorted = chart(ChartFigure::Kills);
    // Boris now comes first and must bring his single battle along; a count taken by position in
    // the sorted summary would go wrong here.
    ASSERT_EQ(names(sorted), (QStringList{"Boris", "Anna", "Vera"}));
    EXPECT_EQ(sorted.players[0].battles, 1);
    EXPECT_EQ(sorted.players[2].battles, 2);
    EXPECT_EQ(bars.battles[0].day, QDate(2019, 11, 21));
    EXPECT_FALSE(bars.playersGrouped);
}

TEST(ChartPlayers, PastTwentyBattlesOnlyRegularsAreChartedByDefault) {
    // The step lies between 20 and 21 battles: up to 20 everyone is shown, from 21 on a player
    // needs 3. Grouped rows stay at 1, because a minimum of 3 would hide them all.
    const struct {
        std::size_t battles;
        bool grouped;
        int minimum;
    } cases[] = {
        {0, false, 1},
        {20, false, 1},
        {21, false, 3},
        {500, false, 3},
        // A row per player and battle: every row has one battle.
        {500, true, 1},
    };
    for (const auto& c : cases) {
        SeriesChart chart;
        // The battles stay empty, as their number is all that matters here.
        chart.battles.resize(c.battles);
        chart.playersGrouped = c.grouped;
        EXPECT_EQ(DefaultMinimumBattles(chart), c.minimum) << c.battles << " " << c.grouped;
    }
}

TEST(ChartPlayers, TheLeastBattlesPickPlayersInTheChartsOrder) {
    SeriesChart chart;
    for (const auto& [name, battles] : {std::pair{"Stranger", 1}, {"Anna", 40}, {"Boris", 3}, {"Vera", 2}})
        chart.players.push_back({QString::fromUtf8(name), battles, {}});
    // The result holds indices in chart order, not sorted by battles. The minimum is inclusive: 3
    // keeps Anna (40) and Boris (3) but drops Vera (2), and 41 leaves nobody.
    const struct {
        int minimum;
        std::vector<std::size_t> shown;
    } cases[] = {{0, {0, 1, 2, 3}}, {1, {0, 1, 2, 3}}, {3, {1, 2}}, {40, {1}}, {41, {}}};
    for (const auto& c : cases) EXPECT_EQ(PlayersWithBattles(chart, c.minimum), c.shown) << c.minimum;
}
