// The series run: empty list, table shapes, column order, row removal,
// totals, the summary table, status and the guard against a second run.
#include <QRegularExpression>

#include "base/native_files.h"
#include "model/column_set.h"
#include "model/table_columns.h"
#include "series_fixture.h"
#include "support/file_bytes.h"
#include "tables/grid_sort.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

using SeriesRunTest = SeriesFixture;

// With no files the run must stop before it touches the tables: the text set beforehand and the
// thirteen columns present before a run both survive.
TEST_F(SeriesRunTest, EmptyListOnlyShowsTheMessage) {
    grid(ctl::SeriesGridExp).setCell(0, 3, "kept");
    run({});
    EXPECT_EQ(desktop.messages, QStringList{"Перетащите реплеи в окно программы"});
    EXPECT_EQ(cell(ctl::SeriesGridExp, 0, 3), "kept");
    EXPECT_EQ(grid(ctl::SeriesGridExp).columnCount(), 13);
}

TEST_F(SeriesRunTest, ColumnOrderAndSizes) {
    struct Case {
        int replays;
        bool toBegin;
        QStringList row0;  // titles of row 0 from column 2 on; battles by date
    };
    auto b = [](int day) {
        BattleBuilder builder(2);
        builder.start().set("dateTime", QStringLiteral("0%1.01.2020 10:00:00").arg(day));
        return builder;
    };
    const Case cases[] = {
        {1, false, {"01.01.2020;10:00", "Суммарно", "В среднем"}},
        {1, true, {"Суммарно", "В среднем", "01.01.2020;10:00"}},
        // In front, the totals come first and the battles keep their time order.
        {5,
         true,
         {"Суммарно", "В среднем", "01.01.2020;10:00", "02.01.2020;10:00", "03.01.2020;10:00", "04.01.2020;10:00",
          "05.01.2020;10:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replays);
        check(ctl::MultiToBegin, c.toBegin);
        std::vector<BattleBuilder> battles;
        for (int i = 1; i <= c.replays; ++i) battles.push_back(b(i));
        runBattles(battles);
        EXPECT_EQ(window.progress().maximum, c.replays - 1);
        EXPECT_FALSE(window.visible(ctl::SeriesProgress));
        for (const GridId table : kSeriesGridNames) {
            ASSERT_EQ(grid(table).columnCount(), c.replays + 4) << table;
            QStringList row0;
            for (int col = 2; col < grid(table).columnCount(); ++col) row0.append(cell(table, col, 0));
            EXPECT_EQ(row0, c.row0) << table;
        }
    }
}

TEST_F(SeriesRunTest, BattlesStandInTheOrderTheyWereFoughtNotByFileName) {
    // Files 000 to 003 by name; their battles fought in another order, the last
    // two in the same second. A file that is no replay keeps its place, first by name.
    const char* times[] = {"15.03.2024 19:48:12", "14.03.2024 21:04:00", "09.03.2024 08:05:00",
                           "14.03.2024 21:04:00"};
    std::vector<BattleBuilder> battles;
    for (const char* time : times) {
        BattleBuilder battle(2);
        battle.start().set("dateTime", QString::fromLatin1(time));
        battles.push_back(battle);
    }
    battles[3].playerName(0, "LastOfTheTie");
    QStringList paths = writeReplays(battles);
    const QString broken = QDir(replays.path()).filePath("0.wotreplay");
    ASSERT_TRUE(writeBytes(broken, "no replay"));
    paths.prepend(broken);
    run(paths);
    ASSERT_EQ(window.list(ctl::Label_replaysList).items().first(), broken) << "the broken file is first by name";

    const QStringList expected = {"", "09.03.2024;08:05", "14.03.2024;21:04", "14.03.2024;21:04",
                                  "15.03.2024;19:48"};
    for (const GridId table : kSeriesGridNames) {
        QStringList row0;
        for (int col = 2; col < 7; ++col) row0.append(cell(table, col, 0));
        EXPECT_EQ(row0, expected) << table;
        EXPECT_EQ(cell(table, 2, 2), "Ошибка") << table;
    }
    // Of the tie, the file first by name stays first.
    const int row = rowOf("LastOfTheTie");
    ASSERT_GE(row, 0);
    EXPECT_TRUE(cell(ctl::SeriesGridExp, 4, row).isEmpty());
    EXPECT_FALSE(cell(ctl::SeriesGridExp, 5, row).isEmpty());
}

TEST_F(SeriesRunTest, EmptyRowsAreRemovedAndTheSummaryFollows) {
    BattleBuilder first(7), second(7);
    for (int v = 0; v < 7; ++v) second.playerName(v, QStringLiteral("Other%1").arg(v));
    runBattles({first, second});
    for (const GridId table : kSeriesGridNames) EXPECT_EQ(grid(table).rowCount(), 3 + 14) << table;
    const StringGrid& summary = grid(ctl::SeriesGridSummary);
    EXPECT_EQ(summary.rowCount(), 15);
    EXPECT_EQ(summary.columnCount(), kSummaryColumns);
    EXPECT_EQ(summary.cell(0, 0), "Ник");
    EXPECT_EQ(summary.cell(8, 0), "В среднем поддержки");
    EXPECT_EQ(summary.cell(12, 0), "В среднем урона с помощью");
    for (int r = 3; r < 17; ++r) {
        EXPECT_EQ(summary.cell(0, r - 2), cell(ctl::SeriesGridExp, 0, r));
        EXPECT_EQ(summary.cell(1, r - 2), cell(ctl::SeriesGridExp, 4, r));
        EXPECT_EQ(summary.cell(4, r - 2), cell(ctl::SeriesGridSupport, 4, r));
        EXPECT_EQ(summary.cell(8, r - 2), cell(ctl::SeriesGridSupport, 5, r));
    }
}

TEST_F(SeriesRunTest, StunFromTheReplaysReachesTheSummary) {
    // Player01 stuns for 120 in the first battle and 0 in the second; the third
    // battle's results hold no stun (an older game). Player02 never has any.
    std::vector<BattleBuilder> battles(3, BattleBuilder(2));
    battles[0].resultEntry(0).set("damageAssistedStun", 120);
    battles[1].resultEntry(0).set("damageAssistedStun", 0);
    std::int64_t combined = 0;
    for (int b = 0; b < 2; ++b) {
        TestJson& entry = battles[std::size_t(b)].resultEntry(0);
        entry.set("damageDealt", 1000 + b);
        entry.set("damageAssistedRadio", 40);
        entry.set("damageAssistedTrack", 7);
        combined += 1000 + b + 40 + 7;
    }
    combined += 120;
    runBattles(battles);
    const StringGrid& summary = grid(ctl::SeriesGridSummary);
    ASSERT_EQ(summary.cell(0, 1), "Player01");
    EXPECT_EQ((QStringList{summary.cell(9, 1), summary.cell(10, 1), summary.cell(11, 1), summary.cell(12, 1)}),
              (QStringList{"120", QString::number(combined), "60", QString::number(combined / 2) + ",5"}));
    ASSERT_EQ(summary.cell(0, 2), "Player02");
    for (int c = 9; c < 13; ++c) EXPECT_EQ(summary.cell(c, 2), "") << c;
    // The view hides them until the user shows them.
    const std::vector<bool> hidden = HiddenColumns(*ColumnSetNamed("Summary"), ColumnChoice{}, summary, window);
    ASSERT_EQ(hidden.size(), std::size_t(kSummaryColumns));
    for (int c = 0; c < kSummaryColumns; ++c) EXPECT_EQ(hidden[std::size_t(c)], c >= kSummaryBaseColumns) << c;
}

// Shows which battles enter an average. The divisor differs by table: a value that is no number is
// left out, a zero frag count is kept, and a support pair of 0 / 0 is left out.
TEST_F(SeriesRunTest, TotalsAveragesAndOutcomeCounts) {
    // Vehicle 0's experience over three battles: 1000, 1200 and a figure that is no number.
    std::vector<BattleBuilder> battles(3, BattleBuilder(2));
    battles[0].resultEntry(0).set("xp", 1000);
    battles[1].resultEntry(0).set("xp", 1200);
    // A JSON string where a number is expected. The total is 1000 + 1200 = 2200 and the average
    // 2200 / 2 = 1100, so this battle does not count in the divisor.
    battles[2].resultEntry(0).set("xp", TestJson::raw("\"n/a\""));
    // Turns the second battle into a defeat. The outcome text becomes wins/draws/defeats, 2/0/1,
    // with 2 of 3 rounded to 67%.
    battles[1].winnerTeam(2);
    // Frags of 7, 0 and 0 average 7 / 3 = 2,33: the zeros do count.
    for (int i = 0; i < 3; ++i) battles[std::size_t(i)].resultEntry(0).set("kills", i == 0 ? 7 : 0);
    // The pairs are 300 / 0, 0 / 0 and 100 / 50. They add up to 400 / 50, and the average divides
    // by the two battles with any support: 200 / 25.
    battles[0].resultEntry(0).set("damageAssistedRadio", 300);
    battles[0].resultEntry(0).set("damageAssistedTrack", 0);
    battles[1].resultEntry(0).set("damageAssistedRadio", 0);
    battles[1].resultEntry(0).set("damageAssistedTrack", 0);
    battles[2].resultEntry(0).set("damageAssistedRadio", 100);
    battles[2].resultEntry(0).set("damageAssistedTrack", 50);
    runBattles(battles);

    const int row = rowOf("Player01");
    // Three battles fill columns 2 to 4, so the total is in column 5 and the average in column 6.
    EXPECT_EQ(cell(ctl::SeriesGridExp, 5, row), "2200");
    EXPECT_EQ(cell(ctl::SeriesGridExp, 6, row), "1100");
    EXPECT_EQ(cell(ctl::SeriesGridFrags, 5, row), "7");
    EXPECT_EQ(cell(ctl::SeriesGridFrags, 6, row), "2,33");
    EXPECT_EQ(cell(ctl::SeriesGridSupport, 5, row), "400 / 50");
    EXPECT_EQ(cell(ctl::SeriesGridSupport, 6, row), "200 / 25");
    EXPECT_EQ(cell(ctl::SeriesGridExp, 5, 1), "Нажмите для сортировки");
    EXPECT_EQ(cell(ctl::SeriesGridExp, 5, 2), "Боёв: 3, побед: 2");
    EXPECT_EQ(cell(ctl::SeriesGridExp, 6, 2), "2/0/1  67%");
    // The run copies both texts into the support table; the shots table has none.
    EXPECT_EQ(cell(ctl::SeriesGridSupport, 5, 2), "Боёв: 3, побед: 2");
    EXPECT_EQ(cell(ctl::SeriesGridSupport, 6, 2), "2/0/1  67%");
    EXPECT_TRUE(cell(ctl::SeriesGridShots, 5, 2).isEmpty());
}

TEST_F(SeriesRunTest, TheSameBattleTwiceCountsOnce) {
    check(ctl::MultiAdditional);
    // Battle A, a broken replay of battle B, battle B, then A again (a clan
    // member's replay of the same battle, another author).
    BattleBuilder a(2), b(2);
    a.results().set("arenaUniqueID", TestJson::raw("111"));
    b.results().set("arenaUniqueID", TestJson::raw("222"));
    b.resultEntry(0).set("xp", 500);
    BattleBuilder broken = b;
    broken.results().remove("players");
    BattleBuilder twin = a;
    twin.playerName(0, "Other");
    const QStringList paths = writeReplays({a, broken, b, twin}, BattleIds::AsBuilt);
    run(paths);

    // A broken replay counts no battle: B after it is counted.
    EXPECT_EQ(cell(ctl::SeriesGridExp, 3, 2), "Ошибка");
    EXPECT_NE(cell(ctl::SeriesGridExp, 4, 2), "Повтор");
    for (const GridId table : kSeriesGridNames) {
        EXPECT_EQ(cell(table, 5, 2), "Повтор") << table;
        for (int r = 0; r < grid(table).rowCount(); ++r)
            EXPECT_TRUE(r == 2 || cell(table, 5, r).isEmpty()) << table << " row " << r;
    }
    EXPECT_EQ(rowOf("Other"), -1);
    EXPECT_EQ(cell(ctl::SeriesGridExp, 6, 2), "Боёв: 2, побед: 2");
    EXPECT_TRUE(text(ctl::Label_m_battles).startsWith("2")) << text(ctl::Label_m_battles).toStdString();
    // The twin stays where it is; the broken replay is set aside.
    EXPECT_TRUE(QFile::exists(paths[3]));
    EXPECT_FALSE(QFile::exists(paths[1]));
    EXPECT_EQ(QDir(replays.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"_Ошибка"});
}

// The typed battle holds what the tables do not show: its id, length and region.
TEST_F(SeriesRunTest, ACountedBattleKeepsItsIdLengthAndRegion) {
    BattleBuilder battle(2);
    battle.results().set("arenaUniqueID", TestJson::raw("4242"));
    BattleBuilder twin = battle;
    twin.playerName(0, "Other");
    run(writeReplays({battle, twin}, BattleIds::AsBuilt));
    const std::vector<SeriesBattle>& battles = page.results().battles;
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(battles[0].state, BattleState::Counted);
    EXPECT_EQ(battles[0].id, "4242");
    EXPECT_EQ(battles[0].durationSeconds, std::optional<std::int64_t>(350));
    EXPECT_EQ(battles[0].region, "EU");
    EXPECT_EQ(battles[1].state, BattleState::Duplicate);
    EXPECT_EQ(battles[1].id, "4242");
}

// The seconds have four decimals after a comma, the separator the fixture sets. The event count
// shows that the run lets the window process input.
TEST_F(SeriesRunTest, StatusShowsTheElapsedTime) {
    runBattles({BattleBuilder(2)});
    EXPECT_TRUE(
        QRegularExpression("^Время выполнения: \\d+,\\d{4} сек\\.$").match(text(ctl::StatusBar)).hasMatch())
        << text(ctl::StatusBar).toStdString();
    EXPECT_GE(desktop.processEventsCalls, 1);
}

TEST_F(SeriesRunTest, ColumnWidthsAreSharedByTheFiveTables) {
    BattleBuilder b(2);
    b.playerName(1, "AVeryLongPlayerNameThatWidensColumnZero");
    runBattles({b});
    // The widest stored text of the column over all five tables, 7 pixels a
    // character, the grid line and 7: the long name (39 characters), "Object
    // 257 2" (12), the shots cell "5 - 1/3 (1);0;false" (19), the sort hint
    // "Нажмите для сортировки" (22) and the outcomes "1/0/0  100%" (11).
    const int widths[] = {281, 92, 141, 162, 85};
    for (int c = 0; c < 5; ++c)
        for (const GridId table : kSeriesGridNames) EXPECT_EQ(grid(table).columnWidth(c), widths[c]) << table << c;
}

TEST_F(SeriesRunTest, NoSecondRunAndNoSortWhileARunLasts) {
    std::vector<BattleBuilder> battles(4, BattleBuilder(3));
    for (int i = 0; i < 4; ++i) battles[std::size_t(i)].resultEntry(2).set("xp", 5000);
    const QStringList paths = writeReplays(battles);
    int calls = 0;
    QStringList columnDuring;
    desktop.onProcessEvents = [&] {
        if (++calls != 2) return;  // after the second replay
        EXPECT_FALSE(window.enabled(ctl::SeriesAnalysisButton));
        EXPECT_TRUE(window.visible(ctl::SeriesProgress));
        handlers.SeriesAnalysisButtonClick();
        check(ctl::MultiGroupPlayers);
        handlers.SeriesGridFixedCellClick(grid(ctl::SeriesGridExp), 2, 0);
        check(ctl::MultiGroupPlayers, false);
        for (int r = 3; r < 6; ++r) columnDuring.append(cell(ctl::SeriesGridExp, 0, r));
    };
    run(paths);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(columnDuring, (QStringList{"Player01", "Player02", "Player03"})) << "no sort during the run";
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(grid(ctl::SeriesGridExp).columnCount(), 8) << "the run ended as a run of four";
    EXPECT_TRUE(window.enabled(ctl::SeriesAnalysisButton));
    // After the run the total column sorts again.
    handlers.SeriesGridFixedCellClick(grid(ctl::SeriesGridExp), 6, 0);
    EXPECT_EQ(cell(ctl::SeriesGridExp, 0, 3), "Player03");
}

// A cancel request does not discard the run. The loop stops, the tables shrink to the battles
// already read, and totals, status and buttons are completed as usual.
TEST_F(SeriesRunTest, AStoppedRunIsFinishedOverTheBattlesItRead) {
    std::vector<BattleBuilder> battles(4, BattleBuilder(2));
    // The values 100, 200, 300 and 400 make the number of battles read visible in the total: two
    // give 300, three would give 600.
    for (int i = 0; i < 4; ++i) battles[std::size_t(i)].resultEntry(0).set("xp", 100 * (i + 1));
    desktop.onProcessEvents = [&] {
        if (desktop.processEventsCalls == 2) window.requestCancel();  // Esc after the second replay
    };
    check(ctl::MultiToBegin, false);
    run(writeReplays(battles));
    // Two battle columns, then the total and the average of those two.
    EXPECT_EQ(grid(ctl::SeriesGridExp).columnCount(), 6);
    EXPECT_EQ(cell(ctl::SeriesGridExp, 4, 0), "Суммарно");
    EXPECT_EQ(cell(ctl::SeriesGridExp, 4, 2), "Боёв: 2, побед: 2");
    // The result is dereferenced without a check, so the author's name has to be present in column
    // 0.
    const int author = *grid(ctl::SeriesGridExp).findInColumn(0, battles[0].author().name);
    EXPECT_EQ(cell(ctl::SeriesGridExp, 4, author), "300");
    EXPECT_EQ(grid(ctl::SeriesGridShots).columnCount(), 6);
    EXPECT_TRUE(QRegularExpression("^Время выполнения: ").match(text(ctl::StatusBar)).hasMatch());
    EXPECT_FALSE(window.busy());
    EXPECT_TRUE(window.enabled(ctl::SeriesAnalysisButton));
}

}  // namespace
}  // namespace vantrel::testing

namespace vantrel::testing {
namespace {

// Covers what a run reports besides its tables: unreadable files in one message, and moved replays
// in the status line after the time.
class SeriesRunTells : public SeriesFixture {
protected:
    QString path(const QString& name) const { return QDir(replays.path()).filePath(name); }
    // Good replays, old-version ones, replays without results and files that
    // are gone by the time the run reads them.
    QStringList writeMixedFolder(int gone) {
        QStringList paths;
        auto add = [&](const QString& name, const ReplayFileBuilder& file) {
            EXPECT_TRUE(file.writeTo(path(name)));
            paths.append(path(name));
        };
        add("a1.wotreplay", BattleBuilder(3).file());
        add("a2.wotreplay", BattleBuilder(3).file());
        add("b1.wotreplay", BattleBuilder(3).version("0, 8, 10, 0", "v.0.8").file());
        add("c1.wotreplay", BattleBuilder(3).fileWithoutResults());
        add("c2.wotreplay", BattleBuilder(3).fileWithoutResults());
        // These paths are listed but no file is written, so reading them fails. The two digits
        // keep the names in order: d00, d01 and so on.
        for (int i = 0; i < gone; ++i)
            paths.append(path(QStringLiteral("d%1.wotreplay").arg(i, 2, 10, QLatin1Char('0'))));
        return paths;
    }
};

TEST_F(SeriesRunTells, WhereItMovedReplaysAndTheUnreadableFilesInOneMessage) {
    // The message gives the full count, 7, but lists five names and then an ellipsis, which keeps
    // it short however many files fail.
    run(writeMixedFolder(7));
    // Seven files that cannot be read are one message, naming the first five.
    EXPECT_EQ(desktop.messages, QStringList{"Не удалось прочитать файлов: 7\nd00.wotreplay\nd01.wotreplay\n"
                                            "d02.wotreplay\nd03.wotreplay\nd04.wotreplay\n…"});
    // Only files that exist are moved: the two without results and the old version.
    EXPECT_TRUE(QRegularExpression("^Время выполнения: \\d+,\\d{4} сек\\. "
                                   "Реплеев перемещено в _Старая версия: 1; Реплеев перемещено в _Ошибка: 2$")
                    .match(text(ctl::StatusBar))
                    .hasMatch())
        << text(ctl::StatusBar).toStdString();
    // Counts the files on disk, so the numbers in the status line are checked against what was
    // really moved.
    EXPECT_EQ(QDir(path("_Ошибка")).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(QDir(path("_Старая версия")).entryList(QDir::Files).size(), 1);
}

// Both the texts and the names of the target folders follow the language loaded last.
TEST_F(SeriesRunTells, InTheCurrentLanguage) {
    const QString ini = QDir(programDir.path()).filePath("tanks.ini");
    // The copy has to come before LanguagesLoad, which takes the English texts from the program
    // folder. QFile::copy does not overwrite, so it relies on that folder having no tanks.ini yet.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"), ini));
    LanguagesLoad(context, "en");
    run(writeMixedFolder(1));
    // With a single file there is nothing left over, so no ellipsis follows the name.
    EXPECT_EQ(desktop.messages, QStringList{"Files that could not be read: 1\nd00.wotreplay"});
    EXPECT_TRUE(text(ctl::StatusBar).endsWith(" Replays moved to _Old version: 1; Replays moved to _Error: 2"))
        << text(ctl::StatusBar).toStdString();
}

// A file name may hold bytes that are not valid UTF-8. The path must keep them through the list,
// the reading and the move, or the file would not be found again.
TEST_F(SeriesRunTells, ReplaysWhoseNamesAreNoUtf8AreReadAndMovedByTheirBytes) {
    const QByteArray folder = QFile::encodeName(replays.path()) + '/';
    // Kept in a variable to compare with the moved file byte by byte.
    const QByteArray without = BattleBuilder(3).fileWithoutResults().bytes();
    ASSERT_TRUE(WriteByteNamedFile(folder + "a" + NameWithByteFF(), BattleBuilder(3).file().bytes()));
    ASSERT_TRUE(WriteByteNamedFile(folder + "b" + NameWithByteFF(), without));
    // PathFromNative turns the raw bytes into a path text for the list; a plain UTF-8 conversion
    // would replace the invalid byte and lose the name.
    run({PathFromNative(folder + "a" + NameWithByteFF()), PathFromNative(folder + "b" + NameWithByteFF())});

    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join(" | ").toStdString();
    EXPECT_FALSE(cell(ctl::SeriesGridExp, 2, 2).isEmpty());
    EXPECT_NE(cell(ctl::SeriesGridExp, 2, 2), "Ошибка");
    EXPECT_EQ(cell(ctl::SeriesGridExp, 3, 2), "Ошибка");
    EXPECT_EQ(ReadByteNamedFile(folder + "_Ошибка/b" + NameWithByteFF()), without);
    // The old path must be gone: the replay is moved, not copied.
    EXPECT_FALSE(ByteNamedFileExists(folder + "b" + NameWithByteFF()));
    EXPECT_TRUE(text(ctl::StatusBar).endsWith(" Реплеев перемещено в _Ошибка: 1"))
        << text(ctl::StatusBar).toStdString();
}

// writeReplays gives the two equal battles different ids, so neither is a repeat. With nothing
// moved, the status line ends right after the seconds.
TEST_F(SeriesRunTells, NothingWhenEveryReplayIsUsed) {
    run(writeReplays({BattleBuilder(3), BattleBuilder(3)}));
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_TRUE(text(ctl::StatusBar).endsWith(" сек.")) << text(ctl::StatusBar).toStdString();
}

}  // namespace
}  // namespace vantrel::testing
