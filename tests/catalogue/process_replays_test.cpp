/*
 * Checks how a scan of the replay folder and its favourites fills two file lists and two tables,
 * how it reports progress, and which folder it starts from. Most tests write files through the
 * fixture, set the window's controls, call bt_RefreshClick and then read the lists, tables and
 * status back. Files and controls have to be in place before that call, since the scan reads them
 * then. The fixture's desktop stands in for the system: its clock, event hook and queued folder
 * answers steer a scan from within the test. The tests without the fixture call the path helpers
 * and the search for an installed game directly.
 */
#include "catalogue/build_catalogue_row.h"
#include "catalogue/game_replay_folder.h"
#include "catalogue/replay_files.h"
#include "catalogue_fixture.h"
#include "base/native_files.h"
#include "refdata/ini_store.h"
#include "support/byte_named_file.h"
#include "support/catalogue_battle.h"
#include "support/small_filesystem.h"
#include "model/control_names.h"
#include "model/language_load.h"
#include "model/text_catalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>

namespace vantrel::testing {
namespace {

class ProcessReplaysTest : public CatalogueFixture {
protected:
    // Both lists hold full paths in the order the scan put them there, and the tests compare that
    // order as it stands.
    QStringList allListed() const { return window.list(ctl::Label_AllReplaysList).items(); }
    QStringList favouritesListed() const { return window.list(ctl::Label_favoriteReplaysList).items(); }
};

TEST(CatalogueFolders, TrailingSeparatorIsAppendedOnce) {
    struct Case {
        const char* folder;
        const char* expected;
    };
    // A separator already there is not doubled, which also keeps the root as "/". An empty folder
    // becomes "/" too.
    const Case cases[] = {
        {"/home/u/replays", "/home/u/replays/"}, {"/home/u/replays/", "/home/u/replays/"}, {"/", "/"}, {"", "/"}};
    for (const Case& c : cases) EXPECT_EQ(WithTrailingSeparator(c.folder), c.expected) << c.folder;
    // The favourites name may end in a backslash, as a Windows setting has it: it is replaced by
    // one slash. A name without any separator gets one.
    EXPECT_EQ(FavouritesFolder("/r/", "[Избранное]\\"), "/r/[Избранное]/");
    EXPECT_EQ(FavouritesFolder("/r/", "Favs"), "/r/Favs/");
    // An empty path does not count as an existing folder.
    EXPECT_FALSE(FolderExists(""));
}

TEST_F(ProcessReplaysTest, ListsTheFolderAndItsFavouritesOnly) {
    // This file is written first because the next check needs it: if "B.wotreplay" leads to the
    // same file, the file system ignores letter case.
    writeFile(replayFolder() + "b.wotreplay", "x");
    // Windows names ignore case: there "temp" and "Temp" would be one file, named "temp".
    const bool namesIgnoreCase = SameFile(replayFolder() + "b.wotreplay", replayFolder() + "B.wotreplay");
    for (const char* name : {"a.wotreplay", "temp.wotreplay", "Temp.wotreplay", "notes.txt", "c.mtreplay",
                             "temp.mtreplay", "D.MTREPLAY", "e.mtreplay.part"})
        if (!namesIgnoreCase || QLatin1String(name) != QLatin1String("temp.wotreplay"))
            writeFile(replayFolder() + name, "x");
    // A folder below the replay folder is not searched, so sub/deep.wotreplay must stay out. A
    // folder whose own name fits the mask is no replay either.
    QDir(replayFolder()).mkpath("sub");
    QDir(replayFolder()).mkpath("folder.wotreplay");
    writeFile(replayFolder() + "sub/deep.wotreplay", "x");
    QDir().mkpath(favouritesFolder());
    writeFile(favouritesFolder() + "fav.wotreplay", "x");
    writeFile(favouritesFolder() + "temp.wotreplay", "x");
    writeFile(favouritesFolder() + "fav.mtreplay", "x");
    writeFile(favouritesFolder() + "temp.mtreplay", "x");

    page.bt_RefreshClick();

    const QString f = replayFolder();
    // Both realms' files; a mask's letter case does not count, a battle in progress's name does.
    EXPECT_EQ(allListed(), (QStringList{f + "a.wotreplay", f + "b.wotreplay", f + "c.mtreplay", f + "D.MTREPLAY",
                                        f + "Temp.wotreplay"}));
    EXPECT_EQ(favouritesListed(),
              (QStringList{favouritesFolder() + "fav.mtreplay", favouritesFolder() + "fav.wotreplay"}));
    // Five files and the header row; the favourites below have two files and the header.
    EXPECT_EQ(all().rowCount(), 6);
    EXPECT_EQ(favourites().rowCount(), 3);
    // The path that sorts last stands in row 1; the file names go to the version column.
    EXPECT_EQ(column(all(), kCatalogueVersionColumn),
              (QStringList{"Temp.wotreplay", "D.MTREPLAY", "c.mtreplay", "b.wotreplay", "a.wotreplay"}));
    EXPECT_EQ(all().cell(0, 0), "Время");
}

// A move or save cut off by a kill leaves ".NAME.vantrel-XXXXXX": the scan
// that lists the folder clears exactly those names away.
TEST_F(ProcessReplaysTest, TheScanClearsWhatInterruptedSavesLeftInBothFolders) {
    QDir().mkpath(favouritesFolder());
    // Six characters after "vantrel-" make a name a leftover; the second name has five and has to
    // survive, as does the real replay beside them.
    for (const QString& folder : {replayFolder(), favouritesFolder()}) {
        writeFile(folder + ".a.wotreplay.vantrel-AbC123", "partial");
        writeFile(folder + ".notes.vantrel-AbC12", "kept: too short");
        writeFile(folder + "a.wotreplay", "x");
    }
    page.bt_RefreshClick();
    for (const QString& folder : {replayFolder(), favouritesFolder()})
        EXPECT_EQ(FolderEntries(folder).filter(".vantrel-"), QStringList{".notes.vantrel-AbC12"})
            << folder.toStdString();
}

// A replay folder named by bytes that are no UTF-8, as tanks.ini holds it:
// read, scanned and written back by its bytes.
TEST_F(ProcessReplaysTest, AFolderFromTanksIniWhoseNameIsNoUtf8IsScanned) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names are UTF-16: no name there is bytes that are no UTF-8";
#endif
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8, so plain decoding would lose them and
    // the folder could not be opened again.
    const QByteArray folder = QFile::encodeName(home.path()) + "/replays \xff\xfe";
    ASSERT_TRUE(std::filesystem::create_directories(FileSystemPath(PathFromNative(folder))));
    ASSERT_TRUE(WriteByteNamedFile(folder + "/a.wotreplay", "x"));
    ASSERT_TRUE(ByteNamedFileExists(folder + "/a.wotreplay"));
    const QString ini = home.filePath("tanks.ini");
    writeFile(ini, "[options]\nAllReplaysFolder=" + folder + "\n");
    IniStore store(ini);
    window.setText(ctl::ed_AllReplaysFolder, store.readString("options", "AllReplaysFolder", {}));
    // The path has gone from the ini file through a QString into the window's field. Turned back
    // into bytes it must equal the folder on disk, or the scan below would look elsewhere.
    ASSERT_EQ(NativePath(window.text(ctl::ed_AllReplaysFolder)), folder);
    ASSERT_TRUE(FolderExists(window.text(ctl::ed_AllReplaysFolder)));
    page.bt_RefreshClick();
    EXPECT_EQ(allListed(), QStringList{PathFromNative(folder + "/a.wotreplay")});
    // Writing another key first shows that a rewrite of the file leaves the folder's bytes alone.
    // The second write then puts back the same value from the window, so the file differs from the
    // first text by the line "Other=1".
    ASSERT_TRUE(store.writeString("options", "Other", "1"));
    ASSERT_TRUE(store.writeString("options", "AllReplaysFolder", window.text(ctl::ed_AllReplaysFolder)));
    QFile written(ini);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "[options]\nAllReplaysFolder=" + folder + "\nOther=1\n");
    RemoveFolderTree(folder);
}

TEST_F(ProcessReplaysTest, NewestReplayStandsOnTop) {
    // The battles are alike, so the date in the name is what sets these replays apart. They are
    // written out of order: sorting by the time of writing would put the 2020 file on top, not the
    // 2021 one.
    const QString older = writeReplay("20190101_1200_x.wotreplay", CatalogueBattle());
    const QString newest = writeReplay("20210101_1200_x.wotreplay", CatalogueBattle());
    const QString middle = writeReplay("20200101_1200_x.wotreplay", CatalogueBattle());
    page.bt_RefreshClick();
    EXPECT_EQ(paths(all()), (QStringList{newest, middle, older}));
}

TEST_F(ProcessReplaysTest, AFolderTypedWithoutSeparatorGivesTheSamePaths) {
    const QString path = writeReplay("a.wotreplay", CatalogueBattle());
    // replayFolder() ends in a separator; chopped(1) takes it off, which gives the folder as a
    // user may type it.
    for (const QString& typed : {replayFolder().chopped(1), replayFolder()}) {
        window.setText(ctl::ed_AllReplaysFolder, typed);
        page.bt_RefreshClick();
        EXPECT_EQ(allListed(), QStringList{path}) << typed.toStdString();
        EXPECT_EQ(paths(all()), QStringList{path});
    }
}

TEST_F(ProcessReplaysTest, TheChosenFolderGetsItsSeparatorAndIsScanned) {
    const QString path = writeReplay("a.wotreplay", CatalogueBattle());
    window.setText(ctl::ed_AllReplaysFolder, "Укажите папку с реплеями -->");
    // The queued answer is what the folder dialog will return, here without its separator. The
    // field must show the folder with the separator added, and the scan follows without a separate
    // refresh.
    desktop.folders.push_back(replayFolder().chopped(1));
    page.bt_SelectFolderClick();
    EXPECT_EQ(desktop.folderPrompts, QStringList{"Укажите папку с реплеями"});
    EXPECT_EQ(window.text(ctl::ed_AllReplaysFolder), replayFolder());
    EXPECT_EQ(paths(all()), QStringList{path});
}

TEST_F(ProcessReplaysTest, ACancelledOrMissingFolderChangesNothing) {
    window.setText(ctl::ed_AllReplaysFolder, "kept");
    all().setCell(0, 1, "old row");
    // Two answers for two clicks: nullopt is a cancelled dialog, the other a folder that does not
    // exist. The refresh after them meets the field's "kept", which names no folder either, and
    // must leave the table's old row in place.
    desktop.folders.push_back(std::nullopt);
    desktop.folders.push_back(home.filePath("no such folder"));
    page.bt_SelectFolderClick();
    page.bt_SelectFolderClick();
    page.bt_RefreshClick();
    EXPECT_EQ(window.text(ctl::ed_AllReplaysFolder), "kept");
    EXPECT_EQ(all().cell(0, 1), "old row");
    EXPECT_EQ(all().rowCount(), 19);
}

TEST_F(ProcessReplaysTest, ProgressAndStatusAdvanceAtEveryShowing) {
    QStringList written;
    for (int i = 0; i < 5; ++i) written.append(writeReplay(QString("r%1.wotreplay").arg(i), CatalogueBattle()));
    writeReplay("f.wotreplay", CatalogueBattle(), favouritesFolder());
    QStringList statuses;
    std::vector<int> positions;
    // The progress control can notify without its position having moved, so a position equal to
    // the last one is dropped. The status texts are all kept, repeated or not.
    window.addListener([&](const QString& control) {
        if (control == ctl::StatusBar) statuses.append(window.text(ctl::StatusBar));
        const int position = window.progress().position;
        if (control == ctl::SeriesProgress && (positions.empty() || positions.back() != position))
            positions.push_back(position);
    });
    page.bt_RefreshClick();

    // The path that sorts last is built first, so r4 comes before r0. The favourites follow, and
    // an empty text clears the status at the end.
    QStringList expected;
    for (int i = 4; i >= 0; --i) expected.append("Текущий реплей: " + written[i]);
    expected.append("Текущий реплей: " + favouritesFolder() + "f.wotreplay");
    expected.append("");
    EXPECT_EQ(statuses, expected);
    // Zero at the start and one step for each of the six files: five replays and one favourite
    // share a single bar.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(window.progress().maximum, 6);
    EXPECT_FALSE(window.visible(ctl::SeriesProgress));
    EXPECT_EQ(desktop.processEventsCalls, 6) << "the fake clock lets every row be shown";
    EXPECT_FALSE(window.busy());
}

TEST_F(ProcessReplaysTest, RowsReachTheWindowAtABoundedRate) {
    // The number is padded to two digits, so that "r02" sorts before "r10" and the order by name
    // is the order by number.
    for (int i = 0; i < 12; ++i)
        writeReplay(QString("r%1.wotreplay").arg(i, 2, 10, QChar('0')), CatalogueBattle());
    // 10 ms a row against a pace of 33 ms: rows 1, 5 and 9 are shown.
    desktop.clockStep = std::chrono::milliseconds(10);
    int notifications = 0;
    all().setChangeListener([&] { ++notifications; });
    bool busyMeanwhile = false;
    // Runs in the middle of the scan, when events are let through. It is the one moment at which
    // the test can see the busy state.
    desktop.onProcessEvents = [&] { busyMeanwhile = window.busy(); };
    page.bt_RefreshClick();
    // After row 1 is shown, rows 2 to 4 come 10, 20 and 30 ms later, still under 33. Row 5 comes
    // at 40 ms and is shown, then row 9 in the same way. Row 13 would be next, so twelve rows give
    // three showings.
    EXPECT_EQ(desktop.processEventsCalls, 3);
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_FALSE(window.busy());
    EXPECT_LE(notifications, 8) << "rows between two showings are one change of the table";
    EXPECT_EQ(all().rowCount(), 13);
    // Rows that were not shown one by one must still be in the table at the end, each with its
    // path.
    for (int r = 1; r <= 12; ++r) EXPECT_FALSE(all().cell(kCataloguePathColumn, r).isEmpty()) << r;
}

TEST_F(ProcessReplaysTest, ACancelledScanKeepsTheRowsItBuilt) {
    for (int i = 0; i < 6; ++i) writeReplay(QString("r%1.wotreplay").arg(i), CatalogueBattle());
    writeReplay("f.wotreplay", CatalogueBattle(), favouritesFolder());
    // The cancel arrives while the scan lets events through, as a key press would. The count is
    // already 2 at the second showing, and with the fixture's clock each row is shown, so two rows
    // have been built by then.
    desktop.onProcessEvents = [&] {
        if (desktop.processEventsCalls == 2) window.requestCancel();  // Esc after the second row
    };
    page.bt_RefreshClick();
    // The header and the two rows built: the table is cut to these and keeps no empty rows for the
    // four files not reached.
    ASSERT_EQ(all().rowCount(), 3);
    EXPECT_TRUE(all().cell(kCataloguePathColumn, 1).endsWith("r5.wotreplay"));
    EXPECT_TRUE(all().cell(kCataloguePathColumn, 2).endsWith("r4.wotreplay"));
    EXPECT_EQ(favourites().rowCount(), 1) << "the favourites were not reached";
    EXPECT_FALSE(window.visible(ctl::SeriesProgress));
    EXPECT_EQ(window.text(ctl::StatusBar), "");
    EXPECT_FALSE(window.cancelRequested()) << "the next scan starts afresh";

    // The hook is taken off before the second scan, which has to run to its end: six replays and
    // one favourite, each table with its header.
    desktop.onProcessEvents = {};
    page.bt_RefreshClick();
    EXPECT_EQ(all().rowCount(), 7);
    EXPECT_EQ(favourites().rowCount(), 2);
}

TEST_F(ProcessReplaysTest, TheScanEqualsRowByRowBuilding) {
    // Every row kind, many times over, so that workers finish out of order.
    for (int i = 0; i < 40; ++i) {
        BattleBuilder battle = CatalogueBattle();
        // A name of its own for each battle keeps the forty replays from being copies of one
        // another, so a row built from the wrong file can be told.
        battle.playerName(0, QString("Author%1").arg(i));
        // The kinds go round by five and the files without results by seven. As 5 and 7 share no
        // factor, the five files without results (6, 13, 20, 27 and 34) fall on kinds 1, 3, 0, 2
        // and 4, one on each.
        switch (i % 5) {
        case 0:
            break;
        case 1:
            battle.results().set("personal", "error");
            break;
        case 2:
            battle.version("0, 8, 9, 0", "");
            break;
        case 3:
            battle.authorFigures().remove("xp");
            break;
        case 4:
            battle.winnerTeam(0);
            break;
        }
        const QString path = replayFolder() + QString("r%1.wotreplay").arg(i, 2, 10, QChar('0'));
        if (i % 7 == 6)
            ASSERT_TRUE(battle.fileWithoutResults().writeTo(path));
        else
            ASSERT_TRUE(battle.file().writeTo(path));
    }
    page.bt_RefreshClick();
    // Counted now, because the row-by-row building below adds its own tones to the same list.
    const auto scanTones = desktop.tones.size();

    StringGrid expected("expected", kCatalogueColumns, 41, 0, 1, 50, 17);
    const QStringList listed = window.list(ctl::Label_AllReplaysList).items();
    ASSERT_EQ(listed.size(), 40);
    // Gives each path the row the scan gives it: the last, index 39, goes to row 40 - 39 = 1, and
    // index 0 to row 40.
    for (int i = 39; i >= 0; --i) BuildCatalogueRow(context, listed[i], 40 - i, expected);
    // The same rows, whatever order the sort then gives them.
    std::vector<QStringList> scannedRows, builtRows;
    for (int r = 1; r <= 40; ++r) {
        scannedRows.push_back(all().rowTexts(r));
        builtRows.push_back(expected.rowTexts(r));
    }
    // Both sides are sorted by their texts, so the comparison is about which rows exist and how
    // often, not where they stand.
    std::sort(scannedRows.begin(), scannedRows.end());
    std::sort(builtRows.begin(), builtRows.end());
    EXPECT_EQ(scannedRows, builtRows);
    EXPECT_EQ(scanTones, 7u);
    // Building the rows one by one has to sound exactly as many tones as the scan did, which
    // doubles the total.
    EXPECT_EQ(desktop.tones.size(), 2 * scanTones);
    // Column widths come out of the building as well, and must not depend on the order in which
    // the workers finish.
    for (int c = 0; c < kCatalogueShownColumns; ++c) EXPECT_EQ(all().columnWidth(c), expected.columnWidth(c)) << c;
}

TEST_F(ProcessReplaysTest, ASecondScanRebuildsTheTables) {
    const QString a = writeReplay("a.wotreplay", CatalogueBattle());
    const QString b = writeReplay("b.wotreplay", CatalogueBattle());
    page.bt_RefreshClick();
    ASSERT_EQ(all().rowCount(), 3);
    // The file disappears between two scans. The table has to shrink from three rows to two, with
    // nothing left of the first scan.
    QFile::remove(b);
    page.bt_RefreshClick();
    EXPECT_EQ(all().rowCount(), 2);
    EXPECT_EQ(paths(all()), QStringList{a});
}

TEST_F(ProcessReplaysTest, StartUpScansOnlyWhenAskedAndTheFolderExists) {
    writeReplay("a.wotreplay", CatalogueBattle());
    // Starting on another tab makes a scan visible: start-up moves to the replay list just when it
    // scans. Of the three starts, the first has the box unchecked, the second a missing folder,
    // and the third meets both conditions.
    window.setCurrentTab(ctl::AnalyseType, ctl::SingleReplay);
    page.CatalogueStartUp();
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SingleReplay);
    EXPECT_TRUE(window.list(ctl::Label_AllReplaysList).items().isEmpty());

    window.setChecked(ctl::cb_AutoProcessReplays, true);
    window.setText(ctl::ed_AllReplaysFolder, home.filePath("missing"));
    page.CatalogueStartUp();
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SingleReplay);

    window.setText(ctl::ed_AllReplaysFolder, replayFolder());
    page.CatalogueStartUp();
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::ts_ReplaysList);
    EXPECT_EQ(all().rowCount(), 2);
}

TEST_F(ProcessReplaysTest, TheFirstStartProposesTheGamesReplayFolderAndNeverReplacesAChosenOne) {
    const QString game = replayFolder();
    // The finder is replaced by one that answers with the fixture's folder, so the result does not
    // depend on what is installed on the machine running the test.
    page.setGameReplayFolderFinder([&] { return game; });
    // The prompt counts as "no folder chosen" in either language and gives way to the game's
    // folder. A path the user once chose stays, even though it no longer exists: it may lie on a
    // drive that is not connected now.
    const struct {
        const char* name;
        QString before;
        QString after;
    } cases[] = {
        {"the prompt in Russian", QString::fromUtf8(kReplaysFolderPlaceholder), game},
        {"the prompt in English", QStringLiteral("Choose the replay folder -->"), game},
        {"a folder chosen once, now missing", home.filePath("missing/"), home.filePath("missing/")},
    };
    // Gives the second language a prompt of its own before the loop starts. The second case puts
    // this same text into the field, and the two have to agree letter for letter.
    IniStore(context.tanksIniPath()).writeString("en", "replays_folder", "Choose the replay folder -->");
    window.list(kLanguageSelector).setItems({"ru", "en"});
    for (const auto& c : cases) {
        window.setText(ctl::ed_AllReplaysFolder, c.before);
        page.CatalogueStartUp();
        EXPECT_EQ(window.text(ctl::ed_AllReplaysFolder), c.after) << c.name;
    }
    // Nothing found: the prompt stays.
    page.setGameReplayFolderFinder([] { return QString(); });
    // The last case left a chosen path in the field, so the prompt has to be put back for the
    // finder's empty answer to matter.
    window.setText(ctl::ed_AllReplaysFolder, QString::fromUtf8(kReplaysFolderPlaceholder));
    page.CatalogueStartUp();
    EXPECT_EQ(window.text(ctl::ed_AllReplaysFolder), QString::fromUtf8(kReplaysFolderPlaceholder));
}

TEST(GameReplayFolder, TheFirstUsualInstallThatExistsIsFound) {
    QTemporaryDir home, drive;
    const auto make = [](const QTemporaryDir& root, const char* path) {
        return QDir(root.path()).mkpath(QString::fromUtf8(path));
    };
    // The list is made once, while nothing is installed. Each later call looks at the disk again,
    // so the same list finds folders created after it.
    const QStringList patterns = UsualGameReplayFolders(home.path(), {drive.path() + "/"});
    EXPECT_EQ(FirstExistingFolder(patterns), QString()) << "nothing installed";

    // The installs are added from the least preferred to the most preferred, so each new one has
    // to displace the last: the Wine prefix, then Steam's library, then the separate drive. The
    // answer carries a trailing separator although the folder was made without one.
    ASSERT_TRUE(make(home, ".wine/drive_c/Games/World_of_Tanks_EU/replays"));
    EXPECT_EQ(FirstExistingFolder(patterns), home.path() + "/.wine/drive_c/Games/World_of_Tanks_EU/replays/");

    ASSERT_TRUE(make(home, ".local/share/Steam/steamapps/common/World of Tanks/replays"));
    EXPECT_EQ(FirstExistingFolder(patterns),
              home.path() + "/.local/share/Steam/steamapps/common/World of Tanks/replays/");

    // A drive's install comes first; a game folder without replays is passed by.
    ASSERT_TRUE(make(drive, "Games/World_of_Tanks_NA"));
    // "NA" has no replays folder and must not end the search; "RU" beside it has one and is the
    // answer.
    ASSERT_TRUE(make(drive, "Games/World_of_Tanks_RU/replays"));
    EXPECT_EQ(FirstExistingFolder(patterns), drive.path() + "/Games/World_of_Tanks_RU/replays/");
}

TEST_F(ProcessReplaysTest, TheFolderOpensInTheFileManager) {
    // The fake desktop notes the folder it is asked to open, so no file manager is started by the
    // test.
    handlers.ed_AllReplaysFolderDblClick();
    EXPECT_EQ(desktop.opened, QStringList{replayFolder()});
}

}  // namespace
}  // namespace vantrel::testing
