// Per-replay accumulation over built replay series: player rows, tanks, marks,
// titles and the replays a series cannot use.
#include <QFileInfo>

#include "series_fixture.h"
#include "model/control_names.h"
#include "support/file_bytes.h"

namespace vantrel::testing {
namespace {

using Accumulation = SeriesFixture;

// Small teams keep the tables readable: allies are vehicles 0 to 2.
BattleBuilder battle(int perTeam = 3) { return BattleBuilder(perTeam); }

// The tank goes into the replay's start data, while setFigure below writes to the results; the two
// blocks are filled separately for the same vehicle number.
void setTank(BattleBuilder& b, int vehicle, const QString& type) {
    b.startVehicle(vehicle).set("vehicleType", type);
}
// The value is a TestJson so that a test can also pass raw text that is not a number, as the "12a"
// experience below does.
void setFigure(BattleBuilder& b, int vehicle, const QString& name, TestJson value) {
    b.resultEntry(vehicle).set(name, std::move(value));
}

TEST_F(Accumulation, OnePlayerOverThreeBattlesWithTwoTanks) {
    struct Case {
        bool grouped;
        int rowsOfAuthor;
        QStringList tankCells;  // tank cell of each of the author's rows
    };
    // Ungrouped, the three battles share one row whose tank cell lists T-34 once although it was
    // played twice. Grouped, the same battles give three rows with one tank apiece, in battle
    // order.
    const Case cases[] = {
        {false, 1, {"T-34, PzVI Tiger I"}},
        {true, 3, {"T-34", "PzVI Tiger I", "T-34"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grouped ? "grouped" : "by player");
        // The option has to be set before runBattles, because the run lays out the rows.
        check(ctl::MultiGroupPlayers, c.grouped);
        std::vector<BattleBuilder> battles(3, battle());
        setTank(battles[0], 0, "ussr:R04_T-34");
        setTank(battles[1], 0, "germany:G04_PzVI_Tiger_I");
        setTank(battles[2], 0, "ussr:R04_T-34");
        runBattles(battles);

        ASSERT_EQ(rowsNamed("Player01"), c.rowsOfAuthor);
        QStringList tanks;
        // Rows 0 to 2 hold the titles (date, map, outcome), so players start at row 3.
        for (int r = 3; r < grid(ctl::SeriesGridExp).rowCount(); ++r)
            if (cell(ctl::SeriesGridExp, 0, r) == "Player01") tanks.append(cell(ctl::SeriesGridExp, 1, r));
        EXPECT_EQ(tanks, c.tankCells);
        // The tank cell stands the same in every table.
        const int row = rowOf("Player01");
        // The row was looked up in the experience table and is used for the other tables too,
        // which works because a fresh run lists the players in the same order everywhere.
        for (const GridId table : kSeriesGridNames) EXPECT_EQ(cell(table, 1, row), c.tankCells.front()) << table;
        if (!c.grouped) {
            // Columns 2 to 4 are the three battles; the author played in all of them, so no cell
            // of the shared row may be empty.
            for (int column = 2; column < 5; ++column)
                EXPECT_FALSE(cell(ctl::SeriesGridExp, column, row).isEmpty());
            EXPECT_EQ(grid(ctl::SeriesGridExp).rowCount(), 3 + 3);
        } else {
            // One block per battle, in battle order: each row holds only its own battle.
            EXPECT_EQ(grid(ctl::SeriesGridExp).rowCount(), 3 + 9);
            // Row 3 is the author in the first battle, so column 2 is filled and column 3 is not.
            // The second block starts at row 3 + 3 = 6, where column 3 is filled.
            EXPECT_FALSE(cell(ctl::SeriesGridExp, 2, 3).isEmpty());
            EXPECT_TRUE(cell(ctl::SeriesGridExp, 3, 3).isEmpty());
            EXPECT_EQ(cell(ctl::SeriesGridExp, 0, 6), "Player01");
            EXPECT_FALSE(cell(ctl::SeriesGridExp, 3, 6).isEmpty());
        }
    }
}

TEST_F(Accumulation, NamesAndTanksMatchTheWayTheSeriesDoes) {
    std::vector<BattleBuilder> battles(2, battle());
    // The name differs from the first battle's in case alone, so the second battle must fill
    // column 3 of the existing row and the table must stay at three players.
    battles[1].playerName(1, "PLAYER02");
    // The longer name comes first on purpose: T-34 is found inside the cell's T-34-85, so it is
    // not appended and the cell does not become "T-34-85, T-34".
    setTank(battles[0], 2, "ussr:T-34-85");
    setTank(battles[1], 2, "ussr:T-34");
    runBattles(battles);

    EXPECT_EQ(grid(ctl::SeriesGridExp).rowCount(), 3 + 3);
    const int row = rowOf("Player02");
    // rowOf gives -1 for a name it does not find, so the test stops here before using it as a row.
    ASSERT_GE(row, 0);
    EXPECT_FALSE(cell(ctl::SeriesGridExp, 3, row).isEmpty()) << "PLAYER02 shares Player02's row";
    EXPECT_EQ(cell(ctl::SeriesGridExp, 1, rowOf("Player03")), "T-34-85") << "T-34 is part of T-34-85";
}

TEST_F(Accumulation, FigureCellsOfEveryTable) {
    BattleBuilder b = battle();
    setFigure(b, 0, "xp", 800);
    setFigure(b, 0, "shots", 10);
    setFigure(b, 0, "piercings", 6);
    setFigure(b, 0, "directHits", 8);
    setFigure(b, 0, "explosionHits", 1);
    setFigure(b, 0, "damageAssistedRadio", 350);
    setFigure(b, 0, "damageAssistedTrack", 120);
    // A JSON string that is no number: the cell shows "error" with mark 0, and the player's total
    // stays at 0.
    setFigure(b, 1, "xp", TestJson::raw("\"12a\""));
    runBattles({b});

    // Vehicle 0 survived (deathCount 0), vehicle 1 did not.
    EXPECT_EQ(cell(ctl::SeriesGridExp, 2, 3), "800;+1;true");
    // A battle cell reads value;mark;alive. With 800 as the one usable experience figure, vehicle
    // 0 takes +1 and the failed figure takes neither mark.
    EXPECT_EQ(cell(ctl::SeriesGridExp, 2, 4), "error;0;false");
    // The shots cell packs four figures: 10 shots, 6 piercings out of 8 direct hits, and 1
    // explosion hit in brackets.
    EXPECT_EQ(cell(ctl::SeriesGridShots, 2, 3), "10 - 6/8 (1);0;true");
    EXPECT_TRUE(cell(ctl::SeriesGridSupport, 2, 3).startsWith("350 / 120;"))
        << cell(ctl::SeriesGridSupport, 2, 3).toStdString();
    // The failed figure counts in no total.
    EXPECT_EQ(cell(ctl::SeriesGridExp, 3, 4), "0");
}

// Marks of one battle's figure column, top to bottom, for the figures given to the allies.
struct MarkCase {
    const char* what;
    // The result key the figures are written under; it also selects the table to read through
    // tableOf, so a new key needs an entry there.
    const char* member;
    std::vector<int> figures;
    QStringList marks;
};

TEST_F(Accumulation, BestAndWorstMarks) {
    // The lowest mark falls back to the first ally when no figure is below 10000: {10000, 12000,
    // 11000} gives -1 to the first. The highest mark wins when both fall on one row, so {13000,
    // 12000, 11000} gives +1, 0, 0 and nobody has -1, although 11000 is the lowest. Three zero
    // kills end the same way.
    const MarkCase cases[] = {
        {"ordinary", "damageDealt", {500, 200, 900}, {"0", "-1", "+1"}},
        {"no kills: the first row is minimum, then maximum", "kills", {0, 0, 0}, {"+1", "0", "0"}},
        {"equal top damage: the first listed wins", "damageDealt", {900, 900, 100}, {"+1", "0", "-1"}},
        {"every ally at 10000 or more", "damageDealt", {10000, 12000, 11000}, {"-1", "+1", "0"}},
        {"every ally at 10000, the first the highest", "damageDealt", {13000, 12000, 11000}, {"+1", "0", "0"}},
    };
    const std::map<QString, GridId> tableOf = {{"damageDealt", ctl::SeriesGridDamage},
                                               {"kills", ctl::SeriesGridFrags}};
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        BattleBuilder b = battle();
        for (int v = 0; v < 3; ++v) setFigure(b, v, c.member, c.figures[std::size_t(v)]);
        runBattles({b});
        QStringList marks;
        // Part 1 of value;mark;alive is the mark.
        for (int r = 3; r < 6; ++r) marks.append(cell(tableOf.at(c.member), 2, r).split(u';').value(1));
        EXPECT_EQ(marks, c.marks);
    }
}

TEST_F(Accumulation, SupportMarksFollowTheSumOfBothAssistances) {
    BattleBuilder b = battle();
    // The sums are 300, 350 and 50, so the marks are 0, +1 and -1. Radio alone would put +1 on the
    // first ally, and track alone would make that ally the lowest.
    const int radio[] = {300, 100, 0}, track[] = {0, 250, 50};
    for (int v = 0; v < 3; ++v) {
        setFigure(b, v, "damageAssistedRadio", radio[v]);
        setFigure(b, v, "damageAssistedTrack", track[v]);
    }
    runBattles({b});
    // Sections 0 to 1 keep the value and the mark and leave out the alive flag, which this test
    // does not set.
    EXPECT_EQ(cell(ctl::SeriesGridSupport, 2, 3).section(u';', 0, 1), "300 / 0;0");
    EXPECT_EQ(cell(ctl::SeriesGridSupport, 2, 4).section(u';', 0, 1), "100 / 250;+1");
    EXPECT_EQ(cell(ctl::SeriesGridSupport, 2, 5).section(u';', 0, 1), "0 / 50;-1");
}

TEST_F(Accumulation, TitlesOfTheBattleColumn) {
    struct Case {
        const char* gameplay;
        int winner;
        const char* map;
        const char* outcome;
    };
    // The player is on team 1, so winner 1 is a victory, 2 a defeat and 0 a draw. "ctf" adds
    // nothing to the map name, the next three modes add a comma and a word, and "bootcamp" is
    // appended as it stands, without a separator.
    const Case cases[] = {
        {"ctf", 1, "Руинберг", "Победа"},
        {"domination", 2, "Руинберг, Встреч.", "Поражение"},
        {"assault2", 0, "Руинберг, Против.", "Ничья"},
        {"ctf30x30", 1, "Руинберг, 30x30", "Победа"},
        {"bootcamp", 1, "Руинбергbootcamp", "Победа"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameplay);
        BattleBuilder b = battle();
        b.start().set("gameplayID", c.gameplay);
        b.winnerTeam(c.winner);
        runBattles({b});
        for (const GridId table : kSeriesGridNames) {
            // Date and time share the title cell, separated by a semicolon; the draw handler
            // splits them later.
            EXPECT_EQ(cell(table, 2, 0), "18.12.2022;03:28");
            EXPECT_EQ(cell(table, 2, 1), c.map);
            EXPECT_EQ(cell(table, 2, 2), c.outcome);
        }
    }
}

TEST_F(Accumulation, SpectatorGetsNoRow) {
    BattleBuilder b = battle();
    // This name alone marks a vehicle as a spectator here, which leaves two of the three allies in
    // the table.
    b.playerName(2, "Наблюдатель");
    runBattles({b});
    EXPECT_EQ(rowsNamed("Наблюдатель"), 0);
    EXPECT_EQ(grid(ctl::SeriesGridExp).rowCount(), 3 + 2);
}

TEST_F(Accumulation, ThirtyAgainstThirtyGrowsTheTables) {
    runBattles({BattleBuilder(30)});
    // Three title rows and 30 allies make 33. The summary is not among kSeriesGridNames; it has
    // one title row, hence 31 below.
    for (const GridId table : kSeriesGridNames) EXPECT_EQ(grid(table).rowCount(), 33) << table;
    EXPECT_EQ(cell(ctl::SeriesGridExp, 0, 32), "Player30");
    EXPECT_EQ(grid(ctl::SeriesGridSummary).rowCount(), 31);
}

TEST_F(Accumulation, UnusableReplaysAreMarkedAndMovedAside) {
    struct Case {
        const char* what;
        // A function rather than ready bytes, so that a replay is built when its own case runs.
        std::function<QByteArray()> bytes;
        // Serves twice: as the outcome title of the unusable battle and, with an underscore in
        // front, as the name of the folder the file is moved to.
        const char* word;
    };
    auto oldVersion = [](const char* version) {
        // The inner lambda copies the pointer, not the text, so the version has to outlive it; the
        // string literals passed below do.
        return [version] { return BattleBuilder(3).version(version, "v.0.8").file().bytes(); };
    };
    const Case cases[] = {
        {"0.8.10", oldVersion("0, 8, 10, 0"), "Старая версия"},
        {"0.8.6", oldVersion("0, 8, 6, 0"), "Старая версия"},
        {"left before the end", [] { return BattleBuilder(3).fileWithoutResults().bytes(); }, "Ошибка"},
        {"not a replay", [] { return QByteArray("garbage without blocks"); }, "Ошибка"},
        {"no version",
         [] {
             // Without this field the age of the replay cannot be told, and it counts as an error
             // rather than as an old version.
             BattleBuilder b(3);
             b.start().remove("clientVersionFromExe");
             return b.file().bytes();
         },
         "Ошибка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, because the run moves the bad file and would otherwise leave
        // it for the next case.
        QTemporaryDir folder;
        const QString good = QDir(folder.path()).filePath("a.wotreplay");
        const QString bad = QDir(folder.path()).filePath("b.wotreplay");
        ASSERT_TRUE(BattleBuilder(3).file().writeTo(good));
        ASSERT_TRUE(vantrel::testing::writeBytes(bad, c.bytes()));
        // The bad replay is second in the list, so it owns column 3. It keeps that column with
        // just the outcome word, while the good replay beside it supplies the player rows.
        run({good, bad});

        for (const GridId table : kSeriesGridNames) {
            EXPECT_EQ(cell(table, 3, 2), c.word) << table;
            EXPECT_TRUE(cell(table, 3, 0).isEmpty());
            EXPECT_TRUE(cell(table, 3, 1).isEmpty());
            for (int r = 3; r < grid(table).rowCount(); ++r) EXPECT_TRUE(cell(table, 3, r).isEmpty());
        }
        EXPECT_FALSE(QFileInfo::exists(bad));
        EXPECT_TRUE(
            QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("_") + c.word + "/b.wotreplay")));
        EXPECT_TRUE(QFileInfo::exists(good));
    }
}

}  // namespace
}  // namespace vantrel::testing
