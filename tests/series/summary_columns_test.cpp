// The series tables as laid out from the results: outcome counts, cut
// averages, support pairs and shots sums, where the totals stand, and the
// words of the current language.
#include "series/series_sheets.h"

#include "series_fixture.h"
#include "support/finished_series.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

// Lays out series results built in memory, so no replay file is read. The checks rely on one shape
// for the player tables: columns 0 and 1 stand before the rest, rows 0 to 2 hold titles, and
// players start at row 3. With n battles and the totals behind, battle i is column i + 2, the
// total is column n + 2 and the average n + 3.
class SummaryColumns : public SeriesFixture {
protected:
    // The words are read from the window on each call, so a text set between two calls changes
    // only the later sheets. Whether the totals stand in front comes with the results, through
    // Finished, not from here.
    SeriesSheets layOut(const SeriesResults& results) {
        return LayOutSeries(results, SeriesOrders{}, ReadSeriesWords(window, QStringLiteral("ru")), false);
    }
    // A series of one player, Player, with one counted battle per figure set.
    static SeriesResults onePlayer(const std::vector<AllyFigures>& battles) {
        std::vector<SeriesBattle> series;
        for (const AllyFigures& figures : battles)
            series.push_back(Counted(BattleOutcome::Win, "Химмельсдорф", "14:35", {figures}));
        return Finished(series);
    }
};

TEST_F(SummaryColumns, OutcomeCountsAndWinRate) {
    struct Case {
        int wins, draws, defeats, failed;
        const char* count;
        const char* result;
    };
    // The third case has failed battles only: the rate must come out as 0% although there is no
    // battle to divide by. The fourth shows that a failed battle lowers neither the count nor the
    // rate.
    const Case cases[] = {
        {7, 1, 4, 0, "Боёв: 12, побед: 7", "7/1/4  58%"},
        {1, 0, 7, 0, "Боёв: 8, побед: 1", "1/0/7  12%"},
        {0, 0, 0, 2, "Боёв: 0, побед: 0", "0/0/0  0%"},
        {3, 0, 0, 1, "Боёв: 3, побед: 3", "3/0/0  100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        std::vector<SeriesBattle> battles;
        auto add = [&](int n, BattleOutcome outcome) {
            for (int i = 0; i < n; ++i) battles.push_back(Counted(outcome, "Утёс", "20:00", {Ally("Player", 1)}));
        };
        add(c.wins, BattleOutcome::Win);
        add(c.draws, BattleOutcome::Draw);
        add(c.defeats, BattleOutcome::Defeat);
        for (int i = 0; i < c.failed; ++i) battles.push_back(Unused(BattleState::Failed));
        const SeriesSheets sheets = layOut(Finished(battles));
        // Failed battles count here because they keep a column of their own. With three wins and
        // one failure the total is column 6, though the title says three battles.
        const int total = int(battles.size()) + 2;
        // The shots table is left out of this loop because its total column has no outcome text,
        // which is checked after it.
        for (const SeriesTable t : {ExpTable, FragsTable, DamageTable, SupportTable}) {
            const SeriesSheet& sheet = sheets.players[t];
            EXPECT_EQ(sheet.at(total, 0).value, "Суммарно");
            EXPECT_EQ(sheet.at(total + 1, 0).value, "В среднем");
            EXPECT_EQ(sheet.at(total, 1).value, "Нажмите для сортировки");
            EXPECT_EQ(sheet.at(total, 2).value, c.count) << t;
            EXPECT_EQ(sheet.at(total + 1, 2).value, c.result) << t;
        }
        EXPECT_TRUE(sheets.players[ShotsTable].at(total, 2).value.isEmpty());
    }
}

TEST_F(SummaryColumns, FigureTotalsAndCutAverages) {
    auto frags = [](std::optional<std::int64_t> value) {
        AllyFigures a = Ally("Player", 1);
        // A missing figure becomes a text that is no number, so the case covers a record that has
        // the field but cannot be read as a figure.
        a.frags = value ? RecordFigure::of(*value) : RecordFigure::read("12a");
        return a;
    };
    struct Case {
        std::vector<std::optional<std::int64_t>> figures;
        const char* total;
        const char* average;
    };
    // An unreadable figure is left out of the sum and of the divisor: 2200 / 2 is 1100. Averages
    // are cut after two decimals, not rounded. 23 / 10 gives 2,29 because the double nearest to
    // 2.3 lies just below it; exact decimal arithmetic or rounding would change this text. With no
    // readable figure at all, both cells are 0.
    const Case cases[] = {
        {{1000, 1200, std::nullopt}, "2200", "1100"},
        {{3, 2, 2}, "7", "2,33"},
        {{23, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "23", "2,29"},
        {{std::nullopt}, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        std::vector<AllyFigures> battles;
        for (const auto& figure : c.figures) battles.push_back(frags(figure));
        const SeriesSheet sheet = layOut(onePlayer(battles)).players[FragsTable];
        const int total = int(c.figures.size()) + 2;
        EXPECT_EQ(sheet.at(total, 3).value, QString(c.total)) << sheet.at(total, 3).value.toStdString();
        EXPECT_EQ(sheet.at(total + 1, 3).value, QString(c.average));
    }
}

TEST_F(SummaryColumns, SupportAndShotsForms) {
    // When fired is false, all four shot figures are read from empty text and the numbers in shots
    // are ignored. That differs from a record with four zeros.
    auto battle = [](std::int64_t radio, std::int64_t track, std::array<std::int64_t, 4> shots, bool fired) {
        AllyFigures a = Ally("Player", 1);
        a.radio = RecordFigure::of(radio);
        a.track = RecordFigure::of(track);
        // The order must match the numbers passed in: shots, piercings, direct hits, explosion
        // hits. The cell prints them in the same order, so 10, 6, 12, 1 and 8, 5, 7, 0 add up to
        // "18 - 11/19 (1)".
        RecordFigure* parts[] = {&a.shots, &a.piercings, &a.directHits, &a.explosionHits};
        for (std::size_t i = 0; i < 4; ++i)
            *parts[i] = fired ? RecordFigure::of(shots[i]) : RecordFigure::read("");
        return a;
    };
    const SeriesSheets sheets = layOut(onePlayer(
        {battle(300, 0, {10, 6, 12, 1}, true), battle(0, 0, {}, false), battle(100, 50, {8, 5, 7, 0}, true)}));
    const SeriesSheet& support = sheets.players[SupportTable];
    EXPECT_EQ(support.at(2, 3).value, "300 / 0");
    EXPECT_EQ(support.at(2, 3).mark, kHighestMark);
    EXPECT_EQ(support.at(5, 3).value, "400 / 50");
    EXPECT_EQ(support.at(6, 3).value, "200 / 25") << "a battle without assistance is not counted";

    const SeriesSheet& shots = sheets.players[ShotsTable];
    EXPECT_EQ(shots.at(3, 3).value, " - / ()") << "the record had no shots";
    EXPECT_EQ(shots.at(2, 3).mark, kPlainMark);
    EXPECT_EQ(shots.at(5, 3).value, "18 - 11/19 (1)");
    // Only the two battles with shot figures divide the sums: 18, 11, 19 and 1 are halved, and the
    // blank record is not taken as a battle with zero shots.
    EXPECT_EQ(shots.at(6, 3).value, "9 - 5,5/9,5 (0,5)");
}

TEST_F(SummaryColumns, RowsWithoutANameHaveNoTotalsAndTrailingOnesGo) {
    // Grouped, every ally takes a row of its own.
    const SeriesResults results =
        Finished({Counted(BattleOutcome::Win, "Утёс", "20:00", {Ally("", 100), Ally("Anna", 200), Ally("", 300)})},
                 false, true);
    const SeriesSheets sheets = layOut(results);
    const SeriesSheet& exp = sheets.players[ExpTable];
    // Three title rows and three allies would make six rows. Only the nameless row at the end
    // goes; the one in front of Anna stays, so that her figures remain in row 4.
    ASSERT_EQ(exp.rows(), 5) << "the last row without a name is dropped";
    EXPECT_EQ(exp.at(2, 3).value, "100");
    EXPECT_TRUE(exp.at(3, 3).value.isEmpty());
    EXPECT_EQ(exp.at(3, 4).value, "200");
    // The summary has one title row instead of three, so table row r is summary row r - 2. The
    // nameless row keeps its place there too, with an empty total.
    ASSERT_EQ(sheets.summary.rows(), 3);
    EXPECT_TRUE(sheets.summary.at(1, 1).value.isEmpty());
    EXPECT_EQ(sheets.summary.at(1, 2).value, "200");
}

// With the totals in front, columns 2 and 3 hold them and the battles follow
// in the order they were fought; every column still names its battle.
TEST_F(SummaryColumns, TotalsInFrontAndTheBattleOfEachColumn) {
    std::vector<SeriesBattle> battles;
    int experience = 100;
    // The experience grows before each use, giving 110, 120 and 130, so each column can be told by
    // its figure and the total is 360.
    for (const char* time : {"20:00", "20:10", "20:20"})
        battles.push_back(Counted(BattleOutcome::Win, "Утёс", time, {Ally("Anna", experience += 10)}));
    const SeriesSheets sheets = layOut(Finished(battles, true));
    const SeriesSheet& exp = sheets.players[ExpTable];
    EXPECT_EQ(exp.at(2, 0).value, "Суммарно");
    EXPECT_EQ(exp.at(3, 0).value, "В среднем");
    EXPECT_EQ(exp.at(4, 0).time, "20:00");
    EXPECT_EQ(exp.at(5, 0).time, "20:10");
    EXPECT_EQ(exp.at(6, 0).time, "20:20");
    // The figures move with their battles' titles.
    EXPECT_EQ(exp.at(4, 3).value, "110");
    EXPECT_EQ(exp.at(5, 3).value, "120");
    EXPECT_EQ(exp.at(6, 3).value, "130");
    EXPECT_EQ(exp.at(2, 3).value, "360");
    EXPECT_EQ(sheets.totalColumn(), 2);

    // An empty entry stands for a column that belongs to no battle, which is not the same as 0,
    // the first battle. With three battles and the totals behind, columns 2 to 4 give battles 0 to
    // 2 and columns 5 and 6 give none.
    const struct {
        int battles;
        bool inFront;
        std::vector<std::optional<int>> columns;  // of columns 0 to battles + 3
    } cases[] = {
        {1, false, {{}, {}, 0, {}, {}}},   {3, false, {{}, {}, 0, 1, 2, {}, {}}},
        {1, true, {{}, {}, {}, {}, 0}},  // one battle: behind both totals
        {2, true, {{}, {}, {}, {}, 0, 1}}, {4, true, {{}, {}, {}, {}, 0, 1, 2, 3}},
    };
    for (const auto& c : cases)
        for (int column = 0; column < int(c.columns.size()); ++column)
            EXPECT_EQ(BattleOfColumn(c.battles, c.inFront, column), c.columns[std::size_t(column)])
                << c.battles << " " << c.inFront << " " << column;
}

// The titles follow the words of the language the tables are laid out in;
// the figures and marks stay.
TEST_F(SummaryColumns, TitlesTakeTheWordsOfTheCurrentLanguage) {
    const SeriesResults results = Finished({Counted(BattleOutcome::Win, "Himmelsdorf", "14:35",
                                                    {Ally("Anna", 900), Ally("Boris", 300)}, "domination"),
                                            Unused(BattleState::OldVersion)});
    const SeriesSheet ru = layOut(results).players[ExpTable];
    // Taken from the window before the texts below are replaced; read later, it would already be
    // the new word.
    const QString ruMode = text(ctl::Label_common_domination_short);
    ASSERT_FALSE(ruMode.isEmpty());
    window.setText(ctl::Label_common_win, "Victory");
    window.setText(ctl::Label_common_old_ver, "Old version");
    window.setText(ctl::Label_common_domination_short, "encounter");
    window.setText(ctl::Label_common_total, "Total");
    // The same results are laid out a second time, so any difference from the first sheet comes
    // from the window's texts alone.
    const SeriesSheet en = layOut(results).players[ExpTable];
    EXPECT_EQ(ru.at(2, 1).value, "Himmelsdorf, " + ruMode);
    EXPECT_EQ(en.at(2, 1).value, "Himmelsdorf, encounter");
    EXPECT_EQ(en.at(2, 2).value, "Victory");
    EXPECT_EQ(en.at(3, 2).value, "Old version");
    EXPECT_EQ(en.at(4, 0).value, "Total");
    EXPECT_EQ(ru.at(2, 2).state, en.at(2, 2).state);
    EXPECT_EQ(ru.at(2, 2).outcome, BattleOutcome::Win);
    // Rows 3 and 4 are the two players. Their cells must be equal in both sheets, marks included.
    for (int r = 3; r < 5; ++r) {
        EXPECT_EQ(GridText(ru.at(2, r)), GridText(en.at(2, r))) << r;
        EXPECT_EQ(ru.at(2, r).mark, en.at(2, r).mark) << r;
    }
    // The highest figure of the battle carries +1 and the lowest -1.
    EXPECT_EQ(GridText(en.at(2, 3)), "900;+1;true");
    EXPECT_EQ(GridText(en.at(2, 4)), "300;-1;true");
}

}  // namespace
}  // namespace vantrel::testing

namespace vantrel::testing {
namespace {

TEST_F(SummaryColumns, StunAndCombinedDamageOverTheBattlesThatHoldStun) {
    auto ally = [](const QString& name, std::int64_t damage, std::int64_t radio, std::int64_t track,
                   std::optional<std::int64_t> stun) {
        AllyFigures a = Ally(name, 100, 0, damage);
        a.radio = RecordFigure::of(radio);
        a.track = RecordFigure::of(track);
        // No stun is stored as a blank figure, not as 0. A recorded 0 makes the battle count, as
        // in Anna's second one.
        a.stun = stun ? RecordFigure::of(*stun) : RecordFigure::read("");
        return a;
    };
    // Anna: 1000 + 200 + 100 + 301, then 500 + 0 + 0 + 0, then a battle of a
    // game that counted no stun, which counts in neither figure. Boris never
    // has stun: his cells stay empty rather than 0.
    const SeriesSheets sheets = layOut(
        Finished({Counted(BattleOutcome::Win, "Утёс", "20:00",
                          {ally("Anna", 1000, 200, 100, 301), ally("Boris", 700, 50, 0, std::nullopt)}),
                  Counted(BattleOutcome::Defeat, "Утёс", "20:10",
                          {ally("Anna", 500, 0, 0, 0), ally("Boris", 900, 0, 10, std::nullopt)}),
                  Counted(BattleOutcome::Win, "Утёс", "20:20",
                          {ally("Anna", 800, 90, 0, std::nullopt), ally("Boris", 100, 0, 0, std::nullopt)})}));
    const SeriesSheet& summary = sheets.summary;
    ASSERT_EQ(summary.columns(), 13);
    EXPECT_EQ(summary.at(9, 0).value, "Суммарно оглушения");
    EXPECT_EQ(summary.at(12, 0).value, "В среднем урона с помощью");
    ASSERT_EQ(summary.at(0, 1).value, "Anna");
    // Her combined damage is 1601 + 500 = 2101. Both averages divide by the two battles that hold
    // stun: 301 / 2 is 150,5 and 2101 / 2 is 1050,5. Dividing by all three battles, or adding the
    // 890 of the third, would break these texts.
    EXPECT_EQ((QStringList{summary.at(9, 1).value, summary.at(10, 1).value, summary.at(11, 1).value,
                           summary.at(12, 1).value}),
              (QStringList{"301", "2101", "150,5", "1050,5"}));
    // The base columns are untouched: damage over all three battles.
    EXPECT_EQ(summary.at(3, 1).value, "2300");
    ASSERT_EQ(summary.at(0, 2).value, "Boris");
    for (int c = 9; c < 13; ++c) EXPECT_EQ(summary.at(c, 2).value, "") << c;
}

}  // namespace
}  // namespace vantrel::testing
