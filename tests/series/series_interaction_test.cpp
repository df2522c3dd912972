// Drawing, title clicks, wheel and double clicks on finished series tables.
#include "base/conversion_error.h"
#include "series_fixture.h"
#include "model/control_names.h"
#include "support/file_bytes.h"

namespace vantrel::testing {
namespace {

// Records what a draw handler paints.
class RecordingCanvas : public Canvas {
public:
    // The colour is stored with the text, because a handler changes it between the texts of one
    // cell.
    struct Text {
        int x, y;
        QString text;
        Rgb colour;
    };
    // The rectangle is dropped; the tests compare the colours and number of fills, not their
    // areas.
    void fillRect(const CellRect&, const Rgb& colour) override { fills.push_back(colour); }
    void setTextColour(const Rgb& colour) override { colour_ = colour; }
    Rgb textColour() const override { return colour_; }
    void textOut(int x, int y, const QString& text) override { texts.push_back({x, y, text, colour_}); }

    std::vector<Rgb> fills;
    std::vector<Text> texts;

private:
    // Black until a handler sets something else, so text painted without a colour is recorded as
    // black.
    Rgb colour_{0, 0, 0};
};

class Interaction : public SeriesFixture {
protected:
    using DrawHandler = Handlers::DrawCell Handlers::*;
    // Calls the given handler on one cell and returns what it painted. Each call has its own
    // canvas, so counts of fills and texts belong to a single cell.
    RecordingCanvas draw(GridId table, int column, int row,
                         DrawHandler handler = &Handlers::SeriesGridExpDrawCell) {
        RecordingCanvas canvas;
        // The cell spans 100 to 160 across and 50 to 68 down. The positions expected in the tests
        // are offsets from its corner, such as x = 100 + 2 and y = 50 + 22.
        const CellRect rect{100, 50, 160, 68};
        (handlers.*handler)(grid(table), column, row, rect, canvas);
        return canvas;
    }
    QStringList names(GridId table) {
        QStringList list;
        // Starting below the fixed rows makes this work for the battle tables with three title
        // rows and for the summary with one.
        for (int r = grid(table).fixedRows(); r < grid(table).rowCount(); ++r) list.append(cell(table, 0, r));
        return list;
    }
};

constexpr Rgb kButtonFace{240, 240, 240};

// A battle's outcome title is coloured by the battle's outcome: a series of a
// win, a draw, a defeat, a replay that cannot be read, one too old and a
// battle counted before. The colours stay when the words change.
TEST_F(Interaction, OutcomeRowColours) {
    // Battle i stands in column i + 2. Index 0 stays a win, 1 becomes a draw, 2 a defeat, 3 is
    // overwritten with text that is no replay, 4 gets an old version, and 5 repeats the battle id
    // of index 0.
    std::vector<BattleBuilder> battles(6, BattleBuilder(2));
    battles[1].winnerTeam(0);
    battles[2].winnerTeam(2);
    battles[4].version("0, 8, 10, 0", "v.0.8.10");
    for (int i = 0; i < 5; ++i)
        battles[std::size_t(i)].results().set("arenaUniqueID", TestJson::raw(QString::number(100 + i)));
    // AsBuilt keeps the ids set above. The default would give every file an id of its own, and the
    // repeated battle would no longer be recognised.
    QStringList paths = writeReplays(battles, BattleIds::AsBuilt);
    battles[5].results().set("arenaUniqueID", TestJson::raw("100"));
    // writeReplays works on copies and has already written this file, so the changed id reaches
    // the disk only by writing the file again.
    ASSERT_TRUE(battles[5].file().writeTo(paths[5]));
    QFile broken(paths[3]);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("no replay") > 0);
    // Closing flushes the text, so that the run reads the broken content.
    broken.close();
    run(paths);

    const struct {
        int column;
        // Null skips the text check for the repeated battle, where only the colour is compared.
        const char* text;
        Rgb background;
    } cases[] = {
        {2, "Победа", {0, 255, 0}},     {3, "Ничья", {255, 255, 0}},           {4, "Поражение", {255, 0, 0}},
        {5, "Ошибка", {219, 219, 219}}, {6, "Старая версия", {219, 219, 219}}, {7, nullptr, {219, 219, 219}},
    };
    // The order matters: the labels are not set back, so the pass with the original words has to
    // come first.
    for (const bool renamed : {false, true}) {
        if (renamed) {
            // Another language's words: the outcome stays the battle's.
            window.setText(ctl::Label_common_win, "Ничья");
            window.setText(ctl::Label_common_draw, "Победа");
            window.setText(ctl::Label_common_defeat, "");
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << renamed << " column " << c.column);
            // The texts are the same in both passes, since the cells keep the words of the run.
            // Only a colour taken from the battle's outcome, not from comparing the cell with the
            // labels, survives the renaming.
            if (c.text) {
                EXPECT_EQ(cell(ctl::SeriesGridExp, c.column, 2), c.text);
            }
            const RecordingCanvas canvas = draw(ctl::SeriesGridExp, c.column, 2);
            // An outcome title is painted with one fill and one text, unlike the date title, which
            // takes two of each.
            ASSERT_EQ(canvas.fills.size(), 1u);
            EXPECT_EQ(canvas.fills[0], c.background);
            ASSERT_EQ(canvas.texts.size(), 1u);
            EXPECT_EQ(canvas.texts[0].x, 100);
            EXPECT_EQ(canvas.texts[0].text, cell(ctl::SeriesGridExp, c.column, 2));
        }
    }
    // Without MultiToBegin the two summary columns at the end keep the title painting.
    EXPECT_EQ(cell(ctl::SeriesGridExp, 8, 2), "Боёв: 3, побед: 1");
    EXPECT_TRUE(draw(ctl::SeriesGridExp, 8, 2).fills.empty());
    // No new run follows: the draw handler reads this option at the time of painting, so the same
    // cell is now filled as a title.
    check(ctl::MultiToBegin);
    EXPECT_EQ(draw(ctl::SeriesGridExp, 8, 2).fills, std::vector<Rgb>{kButtonFace});
}

TEST_F(Interaction, MarkedCellsShowTheValueInTheMarkColourOnTheAliveColour) {
    BattleBuilder b(3);
    // 1234 is the highest and 300 the lowest experience. Both of those vehicles died, while the
    // one with the unreadable figure survived, so the mark colour and the background vary
    // independently.
    b.resultEntry(0).set("xp", 1234);
    b.resultEntry(1).set("xp", 300);
    b.resultEntry(1).set("deathCount", 1);
    b.resultEntry(2).set("xp", TestJson::raw("\"12a\""));
    b.resultEntry(2).set("deathCount", 0);
    b.resultEntry(0).set("deathCount", 1);
    b.resultEntry(0).set("shots", 12);
    runBattles({b});
    struct Case {
        GridId table;
        int row;
        DrawHandler handler;
        const char* text;
        Rgb colour, background;
    };
    const Case cases[] = {
        {ctl::SeriesGridExp, 3, &Handlers::SeriesGridExpDrawCell, "1234;+1;false", {0, 128, 0}, {255, 216, 216}},
        {ctl::SeriesGridExp, 4, &Handlers::SeriesGridExpDrawCell, "300;-1;false", {255, 0, 0}, {255, 216, 216}},
        {ctl::SeriesGridExp, 5, &Handlers::SeriesGridExpDrawCell, "error;0;true", {0, 0, 0}, {216, 255, 216}},
        {ctl::SeriesGridShots, 3, &Handlers::SeriesGridShotsDrawCell, nullptr, {0, 0, 0}, {255, 216, 216}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.table << " row " << c.row);
        const QString text = cell(c.table, 2, c.row);
        // The shots row leaves its text out, as only its colours matter here.
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
        const RecordingCanvas canvas = draw(c.table, 2, c.row, c.handler);
        ASSERT_FALSE(canvas.fills.empty());
        // The last fill is the one that stays visible, so it decides the background.
        EXPECT_EQ(canvas.fills.back(), c.background);
        ASSERT_EQ(canvas.texts.size(), 3u);  // the whole text, then the value and the meta line below
        // The first text is the whole cell, later painted over; the second is the value alone,
        // that is, the part before the first semicolon.
        EXPECT_EQ(canvas.texts[1].text, text.section(u';', 0, 0));
        EXPECT_EQ(canvas.texts[1].colour, c.colour);
        EXPECT_EQ(canvas.texts[2].y, 50 + 22);
    }
    // A shots cell is black whatever its mark; a figure's mark is the battle's,
    // not what the cell's text says.
    EXPECT_EQ(draw(ctl::SeriesGridShots, 2, 3, &Handlers::SeriesGridShotsDrawCell).texts[1].colour,
              (Rgb{0, 0, 0}));
    // The cell now claims the lowest mark and a survivor, yet the value stays green, because the
    // colour comes from the results of the run.
    grid(ctl::SeriesGridExp).setCell(2, 3, "1234;-1;true");
    EXPECT_EQ(draw(ctl::SeriesGridExp, 2, 3).texts[1].colour, (Rgb{0, 128, 0}));
}

TEST_F(Interaction, DateTitleShowsDateAndTimeOnOneLineAndEmptyCellsAreNotPainted) {
    // No series has been run, so the title is painted from the cell's text alone.
    grid(ctl::SeriesGridExp).setCell(2, 0, "21.11.2019;14:35");
    const RecordingCanvas canvas = draw(ctl::SeriesGridExp, 2, 0);
    EXPECT_EQ(canvas.fills, (std::vector<Rgb>{kButtonFace, kButtonFace}));
    // What the last fill leaves: one line, nothing below the cell where the next row would cover it.
    ASSERT_EQ(canvas.texts.size(), 2u);
    // The semicolon of the stored text becomes a space; the cell itself is not rewritten.
    EXPECT_EQ(canvas.texts[1].text, "21.11.2019 14:35");
    EXPECT_EQ(canvas.texts[1].x, 102);
    // An empty cell gets neither a fill nor a text.
    EXPECT_TRUE(draw(ctl::SeriesGridExp, 3, 5).fills.empty());
    EXPECT_TRUE(draw(ctl::SeriesGridExp, 3, 5).texts.empty());
}

TEST_F(Interaction, DrawingNeverChangesACell) {
    std::vector<BattleBuilder> battles(3, BattleBuilder(3));
    runBattles(battles);
    // Changing the option after the run moves the plain total cells into the drawn battle range.
    check(ctl::MultiToBegin);
    for (const GridId table : kSeriesGridNames) {
        StringGrid& g = grid(table);
        // The copy is taken before any cell is drawn and compared after all of them, so a handler
        // that changes a neighbouring cell is caught too.
        std::vector<QStringList> before;
        for (int r = 0; r < g.rowCount(); ++r) before.push_back(g.rowTexts(r));
        // The shots table has its own draw handler; the other tables share the experience one.
        const DrawHandler handler = QString(table).contains("Shots") ? &Handlers::SeriesGridShotsDrawCell
                                                                     : &Handlers::SeriesGridExpDrawCell;
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.columnCount(); ++c) draw(table, c, r, handler);
        for (int r = 0; r < g.rowCount(); ++r) EXPECT_EQ(g.rowTexts(r), before[std::size_t(r)]) << table << r;
    }
}

TEST_F(Interaction, TitleClicksSortTheSeriesTables) {
    std::vector<BattleBuilder> battles(2, BattleBuilder(3));
    // First index battle, second index vehicle. The totals are 600, 400 and 250, so sorting by
    // them keeps the starting order.
    const int xp[2][3] = {{100, 300, 200}, {500, 100, 50}};
    // The halves add up to 110, 0 and 105. Both battles carry the same figures, so the averages
    // equal these numbers.
    const int radio[3] = {10, 0, 100}, track[3] = {100, 0, 5};
    for (int b = 0; b < 2; ++b)
        for (int v = 0; v < 3; ++v) {
            battles[std::size_t(b)].resultEntry(v).set("xp", xp[b][v]);
            battles[std::size_t(b)].resultEntry(v).set("damageAssistedRadio", radio[v]);
            battles[std::size_t(b)].resultEntry(v).set("damageAssistedTrack", track[v]);
        }
    runBattles(battles);
    const QStringList start{"Player01", "Player02", "Player03"};

    // By its first battle Player02 would lead with 300, so an unchanged order shows that the click
    // was ignored.
    handlers.SeriesGridFixedCellClick(grid(ctl::SeriesGridExp), 2, 0);
    EXPECT_EQ(names(ctl::SeriesGridExp), start) << "a battle column needs MultiGroupPlayers";
    // Column 1 holds the tanks, and a click on its title does not sort.
    handlers.SeriesGridFixedCellClick(grid(ctl::SeriesGridExp), 1, 2);
    EXPECT_EQ(names(ctl::SeriesGridExp), start);

    // With two battles in columns 2 and 3, column 4 is the total and column 5 the average.
    handlers.SeriesGridFixedCellClick(grid(ctl::SeriesGridExp), 4, 2);  // total: 600, 400, 250
    EXPECT_EQ(names(ctl::SeriesGridExp), start);
    handlers.SeriesGridFixedCellClick(grid(ctl::SeriesGridExp), 3, 1);  // second battle
    EXPECT_EQ(names(ctl::SeriesGridExp), start);
    EXPECT_EQ(names(ctl::SeriesGridFrags), start) << "only the clicked table is sorted";

    // Support average 10 / 100, 0 / 0, 100 / 5: sorted by the sum of both halves.
    handlers.SeriesGridFixedCellClick(grid(ctl::SeriesGridSupport), 5, 0);
    // 110, 105, 0. Sorting by the radio half alone would have put Player03 first with 100.
    EXPECT_EQ(names(ctl::SeriesGridSupport), (QStringList{"Player01", "Player03", "Player02"}));

    // The option is read at the click, so the battle column becomes sortable without a new run.
    check(ctl::MultiGroupPlayers);
    // The sort compares the value before the first semicolon, highest first.
    grid(ctl::SeriesGridExp).setCell(2, 3, "50;0;true");
    handlers.SeriesGridFixedCellClick(grid(ctl::SeriesGridExp), 2, 0);
    EXPECT_EQ(names(ctl::SeriesGridExp), (QStringList{"Player02", "Player03", "Player01"})) << "50, 300, 200";
}

TEST_F(Interaction, SummaryTitleClicks) {
    StringGrid& summary = grid(ctl::SeriesGridSummary);
    // One title row and three players, filled in by hand; no run is needed for the summary's sort.
    summary.setRowCount(4);
    // Column 4 holds two halves that are added for sorting: 470 for bravo, 500 for Alpha and 0 for
    // charlie.
    const QStringList rows[] = {{"bravo", "10", "", "", "350 / 120"},
                                {"Alpha", "30", "", "", "100 / 400"},
                                {"charlie", "20", "", "", "0 / 0"}};
    // Row 0 is the title, so the players start at row 1.
    for (int r = 0; r < 3; ++r) summary.assignRow(r + 1, rows[r]);

    handlers.SeriesGridSummaryFixedCellClick(summary, 0, 0);
    EXPECT_EQ(names(ctl::SeriesGridSummary), (QStringList{"Alpha", "bravo", "charlie"})) << "A to Z, case ignored";
    handlers.SeriesGridSummaryFixedCellClick(summary, 4, 0);
    EXPECT_EQ(names(ctl::SeriesGridSummary), (QStringList{"Alpha", "bravo", "charlie"})) << "500, 470, 0";
    // Sorting by this column would have moved charlie (20) ahead of bravo (10), so the unchanged
    // order proves that the click did nothing.
    handlers.SeriesGridSummaryFixedCellClick(summary, 1, 1);
    EXPECT_EQ(names(ctl::SeriesGridSummary), (QStringList{"Alpha", "bravo", "charlie"})) << "only row 0 counts";
    handlers.SeriesGridSummaryFixedCellClick(summary, 1, 0);
    EXPECT_EQ(names(ctl::SeriesGridSummary), (QStringList{"Alpha", "charlie", "bravo"}));
    // Text that is no number in a figure column ends the sort with a ConversionError instead of
    // counting as zero.
    summary.setCell(2, 1, "x");
    summary.setCell(2, 2, "1");
    EXPECT_THROW(handlers.SeriesGridSummaryFixedCellClick(summary, 2, 0), ConversionError);
}

TEST_F(Interaction, WheelScrollsRowsAndColumns) {
    StringGrid& g = grid(ctl::SeriesGridExp);
    g.setRowCount(30);
    g.setColumnCount(10);
    // The first flag is Shift, which turns the wheel from rows to columns.
    const KeyModifiers none{}, shift{true, false, false};

    // More visible rows than the 30 the table has. The handler still reports the wheel as handled,
    // though nothing moves.
    g.setVisibleRowCount(40);
    EXPECT_TRUE(handlers.SeriesGridsMouseWheelDown(g, none));
    EXPECT_EQ(g.topRow(), 3) << "every row fits: no scrolling";
    handlers.SeriesGridsMouseWheelUp(g, none);
    EXPECT_EQ(g.topRow(), 3) << "already at the top";

    g.setVisibleRowCount(10);
    handlers.SeriesGridsMouseWheelDown(g, none);
    handlers.SeriesGridsMouseWheelDown(g, none);
    // Each step moves by the three fixed rows: 3 + 3 + 3 = 9.
    EXPECT_EQ(g.topRow(), 9);
    handlers.SeriesGridsMouseWheelDown(g, shift);
    EXPECT_EQ(g.leftColumn(), 2);
    handlers.SeriesGridsMouseWheelUp(g, none);
    EXPECT_EQ(g.topRow(), 6) << "up by the fixed row count";
    handlers.SeriesGridsMouseWheelUp(g, shift);
    EXPECT_EQ(g.leftColumn(), 1);
    // Column 0 is fixed, so 1 is the leftmost column that can scroll and a further step stays
    // there.
    handlers.SeriesGridsMouseWheelUp(g, shift);
    EXPECT_EQ(g.leftColumn(), 1);

    StringGrid& summary = grid(ctl::SeriesGridSummary);
    summary.setVisibleRowCount(5);
    summary.setTopRow(4);
    handlers.SeriesGridsMouseWheelUp(summary, none);
    // With one fixed row the step is one: 4 - 1 = 3.
    EXPECT_EQ(summary.topRow(), 3) << "the summary table has one fixed row";
}

TEST_F(Interaction, PlayerSearchFollowsTheRegionOfTheBattles) {
    // The language's address, expected only in the last case, where the replay tells neither a
    // region nor an account.
    window.setText(ctl::Label_PathPlayerSearch, "http://portal/community/accounts/#wot&at_search=");
    // Written after the fixture has started the window, so the address in this file has to be
    // picked up later than the start.
    ASSERT_TRUE(vantrel::testing::writeBytes(QDir(programDir.path()).filePath("tanks.ini"),
                                             "[options]\nPathPlayerASIA=https://asia.example/accounts/\n"));
    // The cases go from the strongest hint to none. A region with an address in tanks.ini uses
    // that address, an unknown region falls back to the account number, and a Mir Tankov version
    // decides whatever the region says.
    const struct {
        const char* what;
        std::function<void(BattleBuilder&)> change;
        const char* search;
    } cases[] = {
        {"region of the battle", [](BattleBuilder& b) { b.start().set("regionCode", "NA"); },
         "https://worldoftanks.com/en/community/accounts/#wot&at_search="},
        {"address of the settings", [](BattleBuilder& b) { b.start().set("regionCode", "ASIA"); },
         "https://asia.example/accounts/#wot&at_search="},
        {"unknown region: the author's account",
         [](BattleBuilder& b) { b.start().set("regionCode", "CT").set("playerID", qint64(1500000000)); },
         "https://worldoftanks.com/en/community/accounts/#wot&at_search="},
        {"the RU region's accounts moved to the Russian realm",
         [](BattleBuilder& b) { b.start().set("regionCode", "RU"); },
         "https://tanki.su/ru/community/accounts/#wot&at_search="},
        {"a Mir Tankov battle, whatever its region",
         [](BattleBuilder& b) { b.version("1.41.0.0", "Мир\u00a0танков v.1.41.0.0 #1187"); },
         "https://tanki.su/ru/community/accounts/#wot&at_search="},
        {"nothing tells: the language's",
         [](BattleBuilder& b) {
             // Both fields have to go, because the account number alone would still point to a
             // region.
             b.start().remove("regionCode");
             b.start().remove("playerID");
         },
         "http://portal/community/accounts/#wot&at_search="},
    };
    for (const auto& c : cases) {
        // The desktop keeps what it opened, and each case expects exactly one address.
        desktop.opened.clear();
        BattleBuilder b(2);
        c.change(b);
        runBattles({b});
        // Column 0 holds the names; double-clicking one searches for that player.
        handlers.SeriesGridExpDblClick(grid(ctl::SeriesGridExp), GridCell{0, rowOf("Player01")});
        EXPECT_EQ(desktop.opened, QStringList{QString(c.search) + "Player01"}) << c.what;
    }
}

TEST_F(Interaction, DoubleClickSearchesThePlayerOrOpensTheBattle) {
    QStringList& opened = pages.opened;
    window.setText(ctl::Label_PathPlayerSearch, "http://portal/community/accounts/#wot&at_search=");
    std::vector<BattleBuilder> battles(3, BattleBuilder(2));
    // A name with Cyrillic letters, a space and an ampersand: unescaped, the & would end the
    // search parameter. The address below carries its UTF-8 bytes in percent form, with the space
    // as %20 and the & as %26.
    battles[0].playerName(1, "Игрок A&B");
    const QStringList paths = writeReplays(battles);
    run(paths);

    // The battles were played in the EU region: its portal, whatever the language.
    const int row = rowOf("Игрок A&B");
    handlers.SeriesGridExpDblClick(grid(ctl::SeriesGridFrags), GridCell{0, row});
    EXPECT_EQ(desktop.opened, QStringList{"https://worldoftanks.eu/en/community/accounts/#wot&at_search="
                                          "%D0%98%D0%B3%D1%80%D0%BE%D0%BA%20A%26B"});

    struct Case {
        bool toBegin;
        int column;
        int battle;  // -1: no response
    };
    // With the totals at the end, battles fill columns 2 to 4 and column 5 is a total. With the
    // totals at the beginning, columns 2 and 3 hold them and the battles move to 4 to 6, so column
    // 4 means battle 2 in one layout and battle 0 in the other.
    const Case cases[] = {{false, 2, 0}, {false, 4, 2}, {false, 5, -1}, {true, 2, -1},
                          {true, 3, -1}, {true, 4, 0},  {true, 5, 1},   {true, 6, 2}};
    for (const bool toBegin : {false, true}) {
        check(ctl::MultiToBegin, toBegin);
        // The same files can be run again, because usable replays stay where they are.
        run(paths);
        // The columns stand as the run left them, whatever the option says later.
        check(ctl::MultiToBegin, !toBegin);
        for (const Case& c : cases) {
            if (c.toBegin != toBegin) continue;
            SCOPED_TRACE(::testing::Message() << c.toBegin << " column " << c.column);
            opened.clear();
            // Set back before each double click, so that the switch to the single replay tab is
            // seen to come from this click.
            window.setCurrentTab(ctl::AnalyseType, ctl::SeriesReplays);
            handlers.SeriesGridExpDblClick(grid(ctl::SeriesGridShots), GridCell{c.column, 1});
            if (c.battle < 0) {
                EXPECT_TRUE(opened.isEmpty());
            } else {
                EXPECT_EQ(opened, QStringList{paths[c.battle]});
                EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SingleReplay);
            }
        }
    }
    opened.clear();
    // No cell at all, as when the double click lands outside the table; nothing may open.
    handlers.SeriesGridExpDblClick(grid(ctl::SeriesGridExp), std::nullopt);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Interaction, SingleReplayOfATurnedSeriesOpensItsOnlyBattle) {
    QStringList& opened = pages.opened;
    check(ctl::MultiToBegin);
    const QStringList paths = writeReplays({BattleBuilder(2)});
    run(paths);
    // The two total columns come first, so the only battle is in column 4, and its title row
    // answers a double click as well.
    handlers.SeriesGridExpDblClick(grid(ctl::SeriesGridExp), GridCell{4, 0});
    EXPECT_EQ(opened, paths);
}

// The chart is built once per change of what it shows: repeated paints and
// other controls' changes take the chart built; another figure, a sort, other
// words or a new run build it anew.
TEST_F(Interaction, TheChartIsBuiltOncePerChangeOfTheSeries) {
    std::vector<BattleBuilder> battles(2, BattleBuilder(3));
    // Gives the three players 100, 200 and 300 experience, one more in the second battle, so that
    // no two are equal and a sort really changes their order.
    for (int b = 0; b < 2; ++b)
        for (int v = 0; v < 3; ++v) battles[std::size_t(b)].resultEntry(v).set("xp", 100 * (v + 1) + b);
    runBattles(battles);
    // The tests compare pointers to see whether a chart was built anew. Holding the old chart
    // keeps its address in use, so a new one cannot appear at the same place and look unchanged.
    const std::shared_ptr<const SeriesChart> first = page.chart(ChartFigure::Experience);
    ASSERT_EQ(first->players.size(), 3u);
    ASSERT_EQ(first->battles.size(), 2u);
    EXPECT_EQ(page.chart(ChartFigure::Experience), first);
    window.setText(ctl::StatusBar, QStringLiteral("another control"));
    EXPECT_EQ(page.chart(ChartFigure::Experience), first);

    // Only the last chart is kept: after the kills chart, asking for experience again builds a new
    // object with the same content.
    EXPECT_NE(page.chart(ChartFigure::Kills), first);
    const std::shared_ptr<const SeriesChart> again = page.chart(ChartFigure::Experience);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->players.front().name, first->players.front().name);

    // The totals are 201, 401 and 601, so this click reverses the rows, and the kept chart no
    // longer fits the order of the series.
    handlers.SeriesGridFixedCellClick(grid(ctl::SeriesGridExp), 4, 2);  // a sort by the totals
    const std::shared_ptr<const SeriesChart> sorted = page.chart(ChartFigure::Experience);
    EXPECT_NE(sorted, again);
    window.setText(ctl::Label_common_win, QStringLiteral("Won"));
    EXPECT_NE(page.chart(ChartFigure::Experience), sorted);

    // A run with one battle: the chart must show the new results and not the two battles it was
    // last built from.
    runBattles({battles[0]});
    EXPECT_EQ(page.chart(ChartFigure::Experience)->battles.size(), 1u);
}

}  // namespace
}  // namespace vantrel::testing
