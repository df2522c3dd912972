/*
 * Checks that the chart data is built from the texts of the finished tables, not from the replays.
 * BuildSeriesChart takes the players' bars from the averages of the summary table and the battles
 * from the experience table, where a column counts only if its outcome is one of the window's
 * words for win, draw or defeat. BattleColumnsInOrder tells which columns hold battles and in
 * which order. The decimal separator must match the tables' texts while the numbers are read back.
 */
#include "series/series_chart.h"

#include <gtest/gtest.h>

#include "model/window_controls.h"
#include "model/window_state.h"
#include "tables/separator_guard.h"
#include "model/control_names.h"

using namespace vantrel;

namespace {

// Sizes the grid before filling it and takes the width from the first row, so there must be at
// least one row and the others should be as long.
void fill(StringGrid& grid, const std::vector<QStringList>& rows) {
    grid.setRowCount(int(rows.size()));
    grid.setColumnCount(int(rows.front().size()));
    for (int r = 0; r < int(rows.size()); ++r) grid.assignRow(r, rows[std::size_t(r)]);
}

// A finished series of three battles (the second one failed) and three players.
struct ChartFixture : ::testing::Test {
    ChartFixture() {
        CreateWindowControls(window);
        // These words have to equal those in the outcome row below; "Ошибка" equals none of them,
        // which is what makes the second battle a failed one.
        window.setText(ctl::Label_common_win, "Победа");
        window.setText(ctl::Label_common_draw, "Ничья");
        window.setText(ctl::Label_common_defeat, "Поражение");
        // Columns 2 to 4 are the battles, 5 and 6 the totals. Boris has no cell in the third
        // battle.
        fill(window.grid(ctl::SeriesGridExp),
             {{"Дата", "", "21.11.2019;14:35", "21.11.2019;14:50", "21.11.2019;15:10", "Суммарно", "В среднем"},
              {"Карта", "", "Химмельсдорф", "Руинберг", "Линия Зигфрида", "", ""},
              {"", "Техника", "Победа", "Ошибка", "Поражение", "Боёв: 2, побед: 1", "1/0/1  50%"},
              {"Anna", "T-34", "1200;+1;true", "", "900;0;false", "2100", "1050"},
              {"Boris", "ИС-3", "800;-1;false", "", "", "800", "800"},
              {"Vera", "КВ-1", "1000;0;true", "", "300;-1;false", "1300", "650"}});
        // Columns 1 to 4 are sums and 5 to 8 averages. The blank last row stands for unused space
        // in the table and must give no player.
        fill(window.grid(ctl::SeriesGridSummary),
             {{"Ник", "Σ опыт", "Σ фраги", "Σ урон", "Σ помощь", "Опыт", "Фраги", "Урон", "Помощь"},
              {"Anna", "2100", "3", "2500", "0 / 0", "1050", "1,5", "1250", "0 / 0"},
              {"Boris", "800", "2", "3100", "0 / 0", "800", "2", "3100", "0 / 0"},
              {"Vera", "1300", "0", "900", "0 / 0", "650", "0", "450", "0 / 0"},
              {"", "", "", "", "", "", "", "", ""}});
    }
    WindowState window;
    // Makes "1,5" read as 1.5.
    SeparatorGuard comma{u','};
};

QStringList names(const SeriesChart& chart) {
    QStringList list;
    for (const PlayerBars& p : chart.players) list << p.name;
    return list;
}

}  // namespace

// The order follows the averages, not the sums. By summed experience Vera (1300) would come before
// Boris (800), but the averages are 650 and 800; by summed kills Anna (3) would lead, but Boris
// averages 2 against her 1,5.
TEST_F(ChartFixture, PlayersAreSortedByTheChosenFigureHighestFirst) {
    const struct {
        ChartFigure figure;
        QStringList order;
    } cases[] = {
        {ChartFigure::Experience, {"Anna", "Boris", "Vera"}},
        {ChartFigure::Damage, {"Boris", "Anna", "Vera"}},
        {ChartFigure::Kills, {"Boris", "Anna", "Vera"}},
    };
    for (const auto& c : cases) EXPECT_EQ(names(BuildSeriesChart(window, c.figure)), c.order) << int(c.figure);
}

TEST_F(ChartFixture, BarsCarryTheAveragesAsTheSummaryShowsThem) {
    const SeriesChart chart = BuildSeriesChart(window, ChartFigure::Experience);
    ASSERT_EQ(chart.players.size(), 3u) << "the empty row has no bars";
    const PlayerBars& anna = chart.players[0];
    EXPECT_DOUBLE_EQ(anna.of(ChartFigure::Experience).value, 1050);
    EXPECT_DOUBLE_EQ(anna.of(ChartFigure::Kills).value, 1.5);
    // The text is kept beside the number, so the chart shows the figure just as the table writes
    // it.
    EXPECT_EQ(anna.of(ChartFigure::Kills).text, "1,5");
    EXPECT_DOUBLE_EQ(anna.of(ChartFigure::Damage).value, 1250);
}

TEST_F(ChartFixture, EqualFiguresKeepTheTablesOrder) {
    StringGrid& summary = window.grid(ctl::SeriesGridSummary);
    // Column 6 is the average of kills, the figure sorted by. Equal values need a stable sort, or
    // players would change places between drawings.
    for (int r = 1; r <= 3; ++r) summary.setCell(6, r, "1");
    EXPECT_EQ(names(BuildSeriesChart(window, ChartFigure::Kills)), (QStringList{"Anna", "Boris", "Vera"}));
}

TEST_F(ChartFixture, BattlesCarryTheTeamsExperienceAndOutcomeAndSkipFailedOnes) {
    const SeriesChart chart = BuildSeriesChart(window, ChartFigure::Experience);
    ASSERT_EQ(chart.battles.size(), 2u);
    EXPECT_EQ(chart.battles[0].map, "Химмельсдорф");
    EXPECT_EQ(chart.battles[0].time, "14:35");
    // 1200 + 800 + 1000 = 3000, taken from the part of each cell before the first semicolon.
    EXPECT_EQ(chart.battles[0].teamExperience, 3000);
    EXPECT_EQ(chart.battles[0].outcome, BattleOutcome::Win);
    // The failed battle leaves no gap: the second entry is column 4 of the table. Its experience
    // is 900 + 300, as Boris's empty cell adds nothing.
    EXPECT_EQ(chart.battles[1].map, "Линия Зигфрида");
    EXPECT_EQ(chart.battles[1].teamExperience, 1200);
    EXPECT_EQ(chart.battles[1].outcome, BattleOutcome::Defeat);
}

TEST_F(ChartFixture, OutcomesFollowTheCurrentLanguagesWords) {
    window.setText(ctl::Label_common_win, "Victory");
    window.setText(ctl::Label_common_defeat, "Defeat");
    // The table still holds the Russian words, which no longer match the labels, so no column
    // counts as a battle until its outcome cells are rewritten.
    EXPECT_TRUE(BuildSeriesChart(window, ChartFigure::Experience).battles.empty());
    StringGrid& exp = window.grid(ctl::SeriesGridExp);
    exp.setCell(2, 2, "Victory");
    exp.setCell(4, 2, "Defeat");
    EXPECT_EQ(BuildSeriesChart(window, ChartFigure::Experience).battles.size(), 2u);
}

TEST(BattleColumnsInOrder, FollowsTheTotalsWhereverTheyStand) {
    // Two leading columns and two totals are not battles, so 7 columns hold 3 and 4 columns hold
    // none. With the totals in front, they have changed places with the first two battles: of 8
    // columns, 6 and 7 hold battles one and two, while 4 and 5 still hold three and four.
    const struct {
        int columns;
        bool inFront;
        std::vector<int> order;
    } cases[] = {
        {4, false, {}},          {5, false, {2}},
        {7, false, {2, 3, 4}},   {5, true, {4}},  // one battle: behind both totals
        {6, true, {4, 5}},                        // two battles swapped with the totals
        {8, true, {6, 7, 4, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleColumnsInOrder(c.columns, c.inFront), c.order) << c.columns << " " << c.inFront;
}
