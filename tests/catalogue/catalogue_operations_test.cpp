/*
 * Drives the catalogue page over real files in a temporary folder and checks that its two tables,
 * the files on disk and the messages still agree after moves, deletions, openings and sorts. A
 * test writes replays and refreshes the page so that rows exist, selects rows, and then calls the
 * page or the handler registered for it. The fake desktop records messages and trashed files and
 * gives the queued answers, so an answer has to be queued before the click that asks. Row 0 of a
 * table holds the titles, so two replays make a rowCount of 3 and an empty table has 1.
 */
#ifndef _WIN32
#include <unistd.h>
#endif

#include <QFileInfo>

#include <QTemporaryDir>
#include <cerrno>

#include "base/file_failure.h"
#include "catalogue_fixture.h"
#include "base/native_files.h"
#include "single/battle_page.h"
#include "support/catalogue_battle.h"
#include "support/small_filesystem.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

// A scanned folder of replays whose authors are named after their files, so
// every row's figures can be checked against the file its path names.
class CatalogueOperationsTest : public CatalogueFixture {
protected:
    // Writes replays r1 .. rN (sorted so that rN lands in row 1) and scans.
    void scan(int count, const QStringList& favouriteNames = {}) {
        for (int i = 1; i <= count; ++i) writeNamed(QString("r%1").arg(i), replayFolder());
        // Another replay under the same name: a copy of the same bytes would
        // count as a move done before and let the next move finish.
        for (const QString& name : favouriteNames) writeNamed(name, favouritesFolder(), 1);
        page.bt_RefreshClick();
    }
    // The author's name ties a row to its file. The experience comes from the name, and the
    // variant shifts it, so the same name with variant 1 gives a replay with one more point and
    // therefore other bytes. Two names may still hash to the same experience, so a test that needs
    // an exact order sets its own values.
    void writeNamed(const QString& name, const QString& folder, int variant = 0) {
        BattleBuilder battle = CatalogueBattle();
        battle.playerName(0, "Author_" + name);
        battle.authorFigures().set("xp", int(qHash(name) % 5000) + variant);
        writeReplay(name + ".wotreplay", battle, folder);
    }
    // Row of the replay whose file is name.wotreplay, or -1.
    static int rowOf(const StringGrid& grid, const QString& name) {
        // Starts below the title row. A row with an empty path has an empty base name and so
        // matches no replay.
        for (int r = 1; r < grid.rowCount(); ++r)
            if (QFileInfo(grid.cell(kCataloguePathColumn, r)).baseName() == name) return r;
        return -1;
    }
    // Every complete row's player column names the file its hidden path names.
    static void expectPathsStayWithRows(const StringGrid& grid) {
        for (int r = 1; r < grid.rowCount(); ++r) {
            const QString path = grid.cell(kCataloguePathColumn, r);
            // Broken files and battles without results have no hidden path, so there is nothing to
            // compare them with.
            if (path.isEmpty()) continue;
            EXPECT_EQ(grid.cell(2, r), "Author_" + QFileInfo(path).baseName()) << grid.name().toStdString() << r;
            EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        }
    }
};

TEST_F(CatalogueOperationsTest, MovedReplaysJoinTheFavouritesBottomToTop) {
    scan(4);  // rows 1..4: r4, r3, r2, r1
    // Rows 1 to 3 are r4, r3 and r2. They are moved from the bottom row up, so the favourites read
    // r2, r3, r4.
    page.setSelectedRows(ctl::sg_AllReplays, 1, 3);
    int changesSeen = 0;
    favourites().setChangeListener([&] {
        ++changesSeen;
        // The moment the favourites show a moved replay, the other table no longer does.
        for (int r = 1; r < favourites().rowCount(); ++r)
            EXPECT_EQ(rowOf(all(), QFileInfo(favourites().cell(21, r)).baseName()), -1);
    });
    handlers.bt_AddToFavoritesClick();
    // The listener refers to a local counter and must be gone before the test body ends, as the
    // table lives longer.
    favourites().setChangeListener(nullptr);
    // Without this, a listener that was never called would let the check inside it pass unnoticed.
    EXPECT_GT(changesSeen, 0);

    const QString f = favouritesFolder();
    EXPECT_EQ(paths(favourites()), (QStringList{f + "r2.wotreplay", f + "r3.wotreplay", f + "r4.wotreplay"}));
    EXPECT_EQ(column(favourites(), 2), (QStringList{"Author_r2", "Author_r3", "Author_r4"}));
    EXPECT_EQ(paths(all()), QStringList{replayFolder() + "r1.wotreplay"});
    for (const char* name : {"r2", "r3", "r4"}) {
        EXPECT_TRUE(QFileInfo::exists(f + name + ".wotreplay")) << name;
        EXPECT_FALSE(QFileInfo::exists(replayFolder() + name + ".wotreplay")) << name;
    }
    expectPathsStayWithRows(all());
    expectPathsStayWithRows(favourites());
}

// The favourites folder is named by a localized word; whichever language made
// it, it stays the favourites folder in every language.
TEST_F(CatalogueOperationsTest, FavouritesStayThroughALanguageSwitch) {
    // This replaces the fixture's whole tanks.ini. It names the folder for English and German but
    // has no Russian entry, while the folder made first carries the Russian word.
    writeFile(context.tanksIniPath(),
              "[options]\r\nLanguages=ru,en\r\n[en]\r\nfavs=[Favourites]\\\r\n"
              "[de]\r\nfavs=[Favoriten]\\\r\n");
    FillLanguageSelector(window, "ru,en,de");
    const QString english = replayFolder() + "[Favourites]/";
    const QString german = replayFolder() + "[Favoriten]/";

    // Made in Russian, shown and used in English.
    scan(2, {"f1"});
    LanguagesLoad(context, "en");
    page.bt_RefreshClick();
    EXPECT_EQ(paths(favourites()), QStringList{favouritesFolder() + "f1.wotreplay"});
    // Row 1 is r2, so the Russian folder should gain it beside f1 although English is now the
    // current language.
    page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
    page.bt_AddToFavoritesClick();
    EXPECT_EQ(paths(favourites()),
              (QStringList{favouritesFolder() + "f1.wotreplay", favouritesFolder() + "r2.wotreplay"}));
    EXPECT_FALSE(QFileInfo::exists(english)) << "no second favourites folder";
    page.bt_RefreshClick();
    EXPECT_EQ(favourites().rowCount(), 3);

    // Without any, the current language names the new one, and every language then finds it.
    ASSERT_TRUE(QDir(favouritesFolder()).removeRecursively());
    // The favourites are gone from the disk and the table has not been refreshed; r1 is the one
    // replay left to move.
    LanguagesLoad(context, "de");
    page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
    page.bt_AddToFavoritesClick();
    // Only the last row is checked, because the table may still show rows of the removed folder
    // until the refresh below.
    EXPECT_EQ(paths(favourites()).last(), german + "r1.wotreplay");
    // Russian and English come before German, so the folder must be found when another language is
    // current as well as its own.
    for (const char* lang : {"ru", "en", "de"}) {
        LanguagesLoad(context, lang);
        page.bt_RefreshClick();
        EXPECT_EQ(paths(favourites()), QStringList{german + "r1.wotreplay"}) << lang;
    }
}

TEST_F(CatalogueOperationsTest, AReplayWhoseNameIsNoUtf8IsListedOpenedMovedAndDeleted) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names are UTF-16: no name there is bytes that are no UTF-8";
#endif
    const QByteArray folderBytes = QFile::encodeName(replayFolder());
    BattleBuilder battle = CatalogueBattle();
    battle.playerName(0, "Author_odd");
    // The name is written as raw bytes, because a QString passed through the usual encoding need
    // not give back a byte that is no UTF-8.
    ASSERT_TRUE(WriteByteNamedFile(folderBytes + NameWithByteFF(), battle.file().bytes()));
    writeNamed("r1", replayFolder());
    page.bt_RefreshClick();
    const QString odd = PathFromNative(folderBytes + NameWithByteFF());
    // The list of paths starts at row 1, so index and row differ by one. A missing path gives -1 +
    // 1 = 0, which the next line catches.
    const int row = paths(all()).indexOf(odd) + 1;
    ASSERT_GT(row, 0) << "listed by its real name, as a complete row";
    EXPECT_EQ(all().cell(2, row), "Author_odd");
    EXPECT_TRUE(desktop.messages.isEmpty());

    // The single battle reads it, without asking for a file.
    window.setText(ctl::ReplayPath, odd);
    BattlePage(context).SingleReplayAnalyseClick();
    EXPECT_TRUE(desktop.tones.empty());
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join(" | ").toStdString();
    // A filled map label shows that the battle was really read, not just that no complaint was
    // made.
    EXPECT_FALSE(window.text(ctl::Label_map).isEmpty());

    page.setSelectedRows(ctl::sg_AllReplays, row, row);
    page.bt_AddToFavoritesClick();
    const QByteArray favourite = QFile::encodeName(favouritesFolder()) + NameWithByteFF();
    EXPECT_EQ(paths(favourites()), QStringList{PathFromNative(favourite)});
    // The move has to keep both the odd name and the content, so the bytes are compared under the
    // raw name.
    EXPECT_EQ(ReadByteNamedFile(favourite), battle.file().bytes());
    EXPECT_FALSE(ByteNamedFileExists(folderBytes + NameWithByteFF()));

    selectFavouritesTab();
    page.setSelectedRows(ctl::sg_FavoriteReplays, 1, 1);
    desktop.answers.push_back(Desktop::Answer::Ok);
    page.bt_DeleteSelectedClick();
    EXPECT_EQ(favourites().rowCount(), 1);
    EXPECT_FALSE(ByteNamedFileExists(favourite));
    EXPECT_EQ(ReadByteNamedFile(QFile::encodeName(desktop.trashFolder) + '/' + NameWithByteFF()),
              battle.file().bytes());
}

TEST_F(CatalogueOperationsTest, ANameAlreadyInTheFavouritesChangesNothing) {
    scan(2, {"r2"});  // all: r2, r1; favourites: r2 (another replay of the same name)
    const QByteArray favouriteBytes = [&] {
        QFile file(favouritesFolder() + "r2.wotreplay");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The lambda returns an empty array when the file cannot be opened; an empty one would make
    // the later comparison meaningless.
    ASSERT_FALSE(favouriteBytes.isEmpty());
    writeNamed("r2", replayFolder());  // the one in the folder differs from the favourite
    page.bt_RefreshClick();
    // The texts are taken after the refresh, so a difference below can only come from the move
    // attempt.
    const QStringList allBefore = all().rowTexts(1);
    const QStringList favouritesBefore = favourites().rowTexts(1);
    page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
    page.bt_AddToFavoritesClick();

    EXPECT_EQ(all().rowCount(), 3);
    EXPECT_EQ(all().rowTexts(1), allBefore);
    EXPECT_EQ(favourites().rowCount(), 2);
    EXPECT_EQ(favourites().rowTexts(1), favouritesBefore);
    QFile kept(favouritesFolder() + "r2.wotreplay");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), favouriteBytes);
    EXPECT_TRUE(QFileInfo::exists(replayFolder() + "r2.wotreplay"));
    // Exactly one message is expected. It names the target in the favourites, not the source, and
    // gives the system's text for an existing file.
    EXPECT_EQ(desktop.messages, QStringList{QStringLiteral("Не удалось записать файл \"%1\". %2")
                                                .arg(QDir::toNativeSeparators(favouritesFolder() + "r2.wotreplay"),
                                                     SystemErrorText(EEXIST))});
}

TEST_F(CatalogueOperationsTest, ReplaysThatCannotBeMovedAreToldInTheCurrentLanguage) {
    // QFile::copy does not overwrite, so the fixture's small tanks.ini has to go before the
    // project's own file can take its place.
    QFile::remove(context.tanksIniPath());
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"), context.tanksIniPath()));
    scan(2, {"r1", "r2"});  // both are in the favourites already
    // The language changes after the scan and without a refresh, so the message has to take its
    // text from the language current at the click.
    LanguagesLoad(context, "en");
    page.setSelectedRows(ctl::sg_AllReplays, 1, 2);
    page.bt_AddToFavoritesClick();
    EXPECT_EQ(all().rowCount(), 3);
    // Two failures make one message. It names r1, the bottom row and so the first one tried, and
    // adds the number of files.
    EXPECT_EQ(desktop.messages, QStringList{QStringLiteral("Cannot create file \"%1\". %2 (2 files in all)")
                                                .arg(QDir::toNativeSeparators(favouritesFolder() + "r1.wotreplay"),
                                                     SystemErrorText(EEXIST))});
}

// What the system says when a file stands where a folder is to be made.
#ifdef _WIN32
constexpr int kFileInTheFolderPlace = ENOTDIR;
#else
// On POSIX systems mkdir reports EEXIST for a name that is taken, whether by a file or by a
// folder.
constexpr int kFileInTheFolderPlace = EEXIST;
#endif

TEST_F(CatalogueOperationsTest, AFavouritesFolderThatCannotBeMadeKeepsEverything) {
    scan(1);
    // A file stands where the favourites folder would be.
    writeFile(replayFolder() + "[Избранное]", "not a folder");
    page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
    page.bt_AddToFavoritesClick();
    EXPECT_EQ(paths(all()), QStringList{replayFolder() + "r1.wotreplay"});
    EXPECT_EQ(favourites().rowCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(replayFolder() + "r1.wotreplay"));
    // The path ends with a separator, because it is the folder that could not be made. The replay
    // itself is not named.
    EXPECT_EQ(desktop.messages, QStringList{QStringLiteral("Не удалось записать файл \"%1\". %2")
                                                .arg(QDir::toNativeSeparators(favouritesFolder()),
                                                     SystemErrorText(kFileInTheFolderPlace))})
        << desktop.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(CatalogueOperationsTest, AMoveToFavouritesOnAnotherDiskThatFailsHalfWayKeepsFilesAndRows) {
#ifdef _WIN32
    GTEST_SKIP() << "QFile::link makes a shortcut on Windows, no link to a folder on another disk";
#endif
    // Between two file systems a rename is impossible, so the replay has to be copied and then
    // removed, and a copy can stop half way.
    QTemporaryDir other(QStringLiteral("/dev/shm/vantrel-favourites-XXXXXX"));
    if (!other.isValid() || SameFilesystem(home.path(), other.path()))
        GTEST_SKIP() << "no second file system at /dev/shm to move across";
    scan(2);
    // The link stands where the favourites folder is looked for, so moved replays land on the
    // other file system.
    ASSERT_TRUE(QFile::link(other.path(), replayFolder() + "[Избранное]"));
    page.setSelectedRows(ctl::sg_AllReplays, 1, 2);
    {
        // While this object lives, no file can grow beyond 1024 bytes, so the copy fails with
        // EFBIG. The block ends the limit before the second attempt.
        const FileSizeLimit full(1024);
        page.bt_AddToFavoritesClick();
    }
    EXPECT_EQ(all().rowCount(), 3);
    EXPECT_EQ(favourites().rowCount(), 1);
    // A copy that was cut short must not stay behind: it would look like a replay and would take
    // the name the next attempt needs.
    EXPECT_EQ(FolderEntries(other.path()), QStringList{});
    for (const char* name : {"r1", "r2"}) EXPECT_TRUE(QFileInfo::exists(replayFolder() + name + ".wotreplay"));
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].endsWith(SystemErrorText(EFBIG) + " (всего файлов: 2)"))
        << desktop.messages[0].toStdString();

    // The same click without a new selection now succeeds, which shows that the failed attempt
    // kept both the rows and their selection.
    page.bt_AddToFavoritesClick();
    EXPECT_EQ(FolderEntries(other.path()), QStringList({"r1.wotreplay", "r2.wotreplay"}));
    EXPECT_EQ(all().rowCount(), 1);
    EXPECT_EQ(favourites().rowCount(), 3);
}

TEST_F(CatalogueOperationsTest, AReadOnlyFolderKeepsTheFileAndTheRow) {
#ifdef _WIN32
    GTEST_SKIP() << "skipped: POSIX folder permissions";
#else
    // This is decided at run time, because root may write to a folder whatever its permission bits
    // say.
    if (geteuid() == 0) GTEST_SKIP() << "skipped: running as root, folder permissions do not apply";
#endif
    scan(1);
    // The folder can still be read and entered but not written, so neither the favourites folder
    // can be made in it nor r1 taken out of it.
    QFile::setPermissions(home.filePath("replays"), QFile::ReadOwner | QFile::ExeOwner);
    page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
    page.bt_AddToFavoritesClick();
    // The permission returns before the checks, since the fixture must be able to delete the
    // folder even when one of them fails.
    QFile::setPermissions(home.filePath("replays"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(paths(all()), QStringList{replayFolder() + "r1.wotreplay"});
    EXPECT_EQ(favourites().rowCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(replayFolder() + "r1.wotreplay"));
}

TEST_F(CatalogueOperationsTest, ABattleWithoutResultsGoesToTheFavouritesAnErrorRowStays) {
    scan(2);
    writeFile(replayFolder() + "r3.wotreplay", "broken");  // an error row, at the bottom
    BattleBuilder left = CatalogueBattle();
    left.playerName(0, "Author_r4");
    ASSERT_TRUE(left.fileWithoutResults().writeTo(replayFolder() + "r4.wotreplay"));
    page.bt_RefreshClick();
    // An error row shows its bare file name in this column, while a row without results shows its
    // full path there and leaves the hidden path column empty.
    ASSERT_EQ(column(all(), kCatalogueVersionColumn).last(), "r3.wotreplay");
    const int leftRow = int(column(all(), 2).indexOf("Author_r4")) + 1;
    ASSERT_EQ(all().cell(kCatalogueVersionColumn, leftRow), replayFolder() + "r4.wotreplay") << "without results";
    page.setSelectedRows(ctl::sg_AllReplays, 1, 4);

    selectFavouritesTab();
    // With the favourites tab in front the click moves nothing, although four rows of the other
    // table are selected: 4 and the title row remain.
    page.bt_AddToFavoritesClick();
    EXPECT_EQ(all().rowCount(), 5);

    selectAllTab();
    // The same selection now moves r1, r2 and r4; the broken r3 is passed over without stopping
    // the others.
    page.bt_AddToFavoritesClick();
    EXPECT_EQ(column(all(), kCatalogueVersionColumn), QStringList{"r3.wotreplay"});
    EXPECT_TRUE(QFileInfo::exists(replayFolder() + "r3.wotreplay"));
    // The row without results names its new place where it named its file, and still no path.
    const QString moved = favouritesFolder() + "r4.wotreplay";
    EXPECT_TRUE(QFileInfo::exists(moved));
    EXPECT_TRUE(column(favourites(), kCatalogueVersionColumn).contains(moved));
    // The one empty path belongs to r4, which must not turn into a complete row by being moved.
    EXPECT_EQ(paths(favourites()).count(QString()), 1);
    EXPECT_TRUE(paths(favourites()).contains(favouritesFolder() + "r1.wotreplay"));
    EXPECT_TRUE(paths(favourites()).contains(favouritesFolder() + "r2.wotreplay"));
}

TEST_F(CatalogueOperationsTest, DeletingOnTheFavouritesTabRecyclesItsSelection) {
    scan(2, {"f1", "f2", "f3"});  // favourites: f3, f2, f1
    selectFavouritesTab();
    page.setSelectedRows(ctl::sg_FavoriteReplays, 1, 2);
    // Both tables have a selection, so the test shows that the tab in front decides which one is
    // deleted.
    page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
    desktop.answers.push_back(Desktop::Answer::Ok);
    handlers.bt_DeleteSelectedClick();

    // The question gives the number of replays and then their names from top to bottom, the
    // reverse of the order in which moves go.
    EXPECT_EQ(desktop.messages, QStringList{"Удалить выбранные реплеи 2?\nf3.wotreplay\nf2.wotreplay"});
    EXPECT_EQ(paths(favourites()), QStringList{favouritesFolder() + "f1.wotreplay"});
    EXPECT_EQ(all().rowCount(), 3);
    EXPECT_EQ(desktop.trashed,
              (QStringList{favouritesFolder() + "f3.wotreplay", favouritesFolder() + "f2.wotreplay"}));
    EXPECT_TRUE(QFileInfo::exists(desktop.trashFolder + "/f3.wotreplay"));
    EXPECT_FALSE(QFileInfo::exists(favouritesFolder() + "f3.wotreplay"));
    expectPathsStayWithRows(favourites());
}

TEST_F(CatalogueOperationsTest, ACancelledOrRefusedDeletionKeepsTheRows) {
    scan(2);
    page.setSelectedRows(ctl::sg_AllReplays, 1, 2);
    // Both rows are named in the question and both stay, with no message after the question.
    page.bt_DeleteSelectedClick();  // the fake answers Cancel
    EXPECT_EQ(desktop.messages, QStringList{"Удалить выбранные реплеи 2?\nr2.wotreplay\nr1.wotreplay"});
    EXPECT_EQ(all().rowCount(), 3);

    desktop.trashFolder.clear();  // the trash refuses, and says so
    desktop.answers.push_back(Desktop::Answer::Ok);
    page.bt_DeleteSelectedClick();
    EXPECT_EQ(all().rowCount(), 3);
    EXPECT_TRUE(QFileInfo::exists(replayFolder() + "r1.wotreplay"));
    // The count includes the cancelled question, the second question and the report of the
    // failure, so the report has index 2.
    ASSERT_EQ(desktop.messages.size(), 3);
    EXPECT_EQ(desktop.messages[2], "Не удалось переместить в корзину: 2\nr2.wotreplay\nr1.wotreplay\nno trash")
        << "the names, then the first refusal's reason";
}

TEST_F(CatalogueOperationsTest, OneRowOpensTheBattleARangeOpensASeries) {
    scan(3);  // r3, r2, r1
    writeFile(replayFolder() + "r0.wotreplay", "broken");
    page.bt_RefreshClick();  // r3, r2, r1, r0 (error row)
    // The list tab is put in front first, so a later change of tab can be credited to the click.
    window.setCurrentTab(ctl::AnalyseType, ctl::ts_ReplaysList);

    page.setSelectedRows(ctl::sg_AllReplays, 2, 2);
    handlers.bt_ProcessInVTClick();
    EXPECT_EQ(analysed, QStringList{replayFolder() + "r2.wotreplay"});
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SingleReplay);

    page.setSelectedRows(ctl::sg_AllReplays, 4, 4);  // the error row opens nothing
    page.bt_ProcessInVTClick();
    EXPECT_EQ(analysed.size(), 1);

    // The range is given backwards and means rows 1 to 4. The series gets its paths from the
    // bottom row up without the broken r0, hence r1, r2, r3.
    page.setSelectedRows(ctl::sg_AllReplays, 4, 1);
    page.bt_ProcessInVTClick();
    ASSERT_EQ(seriesRuns.size(), 1u);
    const QString f = replayFolder();
    EXPECT_EQ(seriesRuns[0], (QStringList{f + "r1.wotreplay", f + "r2.wotreplay", f + "r3.wotreplay"}));
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SeriesReplays);
}

TEST_F(CatalogueOperationsTest, ARangeWithoutCompleteRowsStartsNoSeries) {
    writeFile(replayFolder() + "a.wotreplay", "broken");
    writeFile(replayFolder() + "b.wotreplay", "broken");
    page.bt_RefreshClick();
    window.setCurrentTab(ctl::AnalyseType, ctl::ts_ReplaysList);
    page.setSelectedRows(ctl::sg_AllReplays, 1, 2);
    page.bt_ProcessInVTClick();
    EXPECT_TRUE(seriesRuns.empty());
    // With two broken files there is nothing to run, and the user stays on the list instead of
    // facing an empty series.
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::ts_ReplaysList);
}

TEST_F(CatalogueOperationsTest, DoubleClickOpensTheRowUnderThePointer) {
    scan(1);
    writeFile(replayFolder() + "r0.wotreplay", "broken");
    page.bt_RefreshClick();  // r1, r0
    // This older path must not be used when the error row is opened; the empty text expected below
    // proves that it was replaced.
    window.setText(ctl::ReplayPath, "earlier");
    // A cell is given as column and row. Title row 0, no cell at all, and row 5 of a table that
    // ends at row 2 open nothing.
    handlers.ReplaysListDblClick(all(), GridCell{3, 0});
    handlers.ReplaysListDblClick(all(), std::nullopt);
    handlers.ReplaysListDblClick(all(), GridCell{3, 5});
    EXPECT_TRUE(analysed.isEmpty());
    handlers.ReplaysListDblClick(all(), GridCell{3, 1});
    handlers.ReplaysListDblClick(all(), GridCell{0, 2});
    // The error row hands over its empty path: the analysis asks for a file.
    EXPECT_EQ(analysed, (QStringList{replayFolder() + "r1.wotreplay", ""}));
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SingleReplay);
}

TEST_F(CatalogueOperationsTest, TitleClicksShareOneSortState) {
    scan(3);
    // Dates differ by file so column 0 orders them: r1 oldest.
    for (int i = 1; i <= 3; ++i) {
        BattleBuilder battle = CatalogueBattle();
        battle.playerName(0, QString("Author_r%1").arg(i));
        // The replay holds day, month, year, while the table shows the year first, so the order of
        // the texts is also the order in time.
        battle.start().set("dateTime", QString("0%1.01.2020 10:00:00").arg(i));
        writeReplay(QString("r%1.wotreplay").arg(i), battle);
    }
    page.bt_RefreshClick();
    page.ResetSortState();
    auto dates = [&](const StringGrid& g) { return column(g, 0); };

    // After the reset, the first click on the date column gives ascending order and the second
    // turns it round.
    handlers.ReplaysListFixedCellClick(all(), 0, 0);
    EXPECT_EQ(dates(all()), (QStringList{"2020.01.01 10:00:00", "2020.01.02 10:00:00", "2020.01.03 10:00:00"}));
    handlers.ReplaysListFixedCellClick(all(), 0, 0);
    EXPECT_EQ(dates(all()), (QStringList{"2020.01.03 10:00:00", "2020.01.02 10:00:00", "2020.01.01 10:00:00"}));
    expectPathsStayWithRows(all());

    // Another column starts descending; integers compare by value.
    handlers.ReplaysListFixedCellClick(all(), 9, 0);
    QStringList xps = column(all(), 9);
    // The strict comparison accepts equal neighbours. Comparing as text would put 900 above 1000.
    EXPECT_TRUE(std::is_sorted(xps.begin(), xps.end(),
                               [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); }));
    expectPathsStayWithRows(all());

    // The state is shared: column 9 clicked again on the other table flips to ascending.
    handlers.ReplaysListFixedCellClick(favourites(), 9, 0);
    EXPECT_EQ(page.sortState().column, 9);
    EXPECT_FALSE(page.sortState().descending);
}

TEST_F(CatalogueOperationsTest, NewestFirstThenTheLastSortHoldsThroughRefreshNewFilesAndMoves) {
    auto write = [&](const QString& name, const char* date, int xp) {
        BattleBuilder battle = CatalogueBattle();
        battle.playerName(0, "Author_" + name);
        battle.start().set("dateTime", QString::fromLatin1(date));
        battle.authorFigures().set("xp", xp);
        writeReplay(name + ".wotreplay", battle);
    };
    // By file name r3 would stand on top; by time r1 is the newest.
    write("r1", "03.01.2020 10:00:00", 300);
    write("r2", "01.01.2020 10:00:00", 100);
    write("r3", "02.01.2020 10:00:00", 200);
    page.bt_RefreshClick();
    auto players = [&](const StringGrid& g) { return column(g, 2); };
    EXPECT_EQ(players(all()), (QStringList{"Author_r1", "Author_r3", "Author_r2"}));
    // A mark is a column and whether it is descending: without a click, the dates are sorted
    // newest first.
    EXPECT_EQ(all().sortMark(), (StringGrid::SortMark{0, true}));

    handlers.ReplaysListFixedCellClick(all(), 9, 0);  // experience, descending
    handlers.ReplaysListFixedCellClick(all(), 9, 0);  // ascending
    const QStringList byExperience = {"Author_r2", "Author_r3", "Author_r1"};
    EXPECT_EQ(players(all()), byExperience);
    page.bt_RefreshClick();
    EXPECT_EQ(players(all()), byExperience);
    EXPECT_EQ(all().sortMark(), (StringGrid::SortMark{9, false}));

    write("r4", "04.01.2020 10:00:00", 250);
    // The time is passed in, so a second goes by without waiting. After the two calls r4 must be
    // listed without a refresh, and its 250 puts it between 200 and 300.
    page.FollowReplayFolder(FolderFollower::Clock::time_point(std::chrono::milliseconds(0)));
    page.FollowReplayFolder(FolderFollower::Clock::time_point(std::chrono::milliseconds(1000)));
    EXPECT_EQ(players(all()), (QStringList{"Author_r2", "Author_r3", "Author_r4", "Author_r1"}));
    EXPECT_EQ(all().sortMark(), (StringGrid::SortMark{9, false}));

    page.setSelectedRows(ctl::sg_AllReplays, 3, 4);  // r4 and r1
    page.bt_AddToFavoritesClick();
    // Moving from the bottom up alone would put r1 first. r4 with 250 before r1 with 300 shows
    // that the ascending sort was applied to the favourites too.
    EXPECT_EQ(players(favourites()), (QStringList{"Author_r4", "Author_r1"}));
    EXPECT_EQ(favourites().sortMark(), (StringGrid::SortMark{9, false}));
}

TEST_F(CatalogueOperationsTest, PathsStayWithTheirRowsThroughSortsAndDeletions) {
    scan(6);
    handlers.ReplaysListFixedCellClick(all(), 9, 0);
    expectPathsStayWithRows(all());
    // Two of six rows go, which leaves four and the title row. Which replays they are depends on
    // the sort, so the test compares paths with players instead of naming files.
    page.setSelectedRows(ctl::sg_AllReplays, 2, 3);
    desktop.answers.push_back(Desktop::Answer::Ok);
    page.bt_DeleteSelectedClick();
    EXPECT_EQ(all().rowCount(), 5);
    expectPathsStayWithRows(all());
    handlers.ReplaysListFixedCellClick(all(), 2, 0);
    expectPathsStayWithRows(all());
    page.setSelectedRows(ctl::sg_AllReplays, 1, 2);
    page.bt_AddToFavoritesClick();
    expectPathsStayWithRows(all());
    expectPathsStayWithRows(favourites());
    // Moving keeps the total: 3 rows with titles on one side and 3 on the other make 6, the same
    // as 5 and an empty table's 1 before.
    EXPECT_EQ(all().rowCount() + favourites().rowCount(), 5 + 1);
}

TEST_F(CatalogueOperationsTest, ThePathColumnStaysHiddenThroughScansAndMoves) {
    scan(2);
    page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
    page.bt_AddToFavoritesClick();
    for (StringGrid* grid : {&all(), &favourites()}) {
        // A width of 0 is what hides the path. The version column is checked as well, so that
        // hiding one column does not shrink the other.
        EXPECT_EQ(grid->columnWidth(kCataloguePathColumn), 0) << grid->name().toStdString();
        EXPECT_GT(grid->columnWidth(kCatalogueVersionColumn), 50) << grid->name().toStdString();
    }
}

TEST_F(CatalogueOperationsTest, ASelectionBeyondTheRowsIsClipped) {
    scan(2, {"f1"});
    // A table starts with its first data row selected.
    EXPECT_EQ(page.selectedRows(favourites()), std::vector<int>{1});
    // The ends are put in order and then cut to the table: 10 to 1 becomes 1 to 10, and of these
    // rows 1 and 2 exist.
    page.setSelectedRows(ctl::sg_AllReplays, 10, 1);
    EXPECT_EQ(page.selectedRows(all()), (std::vector<int>{1, 2}));
    // Rows beyond the table select nothing.
    page.setSelectedRows(ctl::sg_AllReplays, 3, 4);
    EXPECT_TRUE(page.selectedRows(all()).empty());
    // The answer would confirm a deletion if a question came, so the unchanged rows and the empty
    // messages show that none was asked.
    desktop.answers.push_back(Desktop::Answer::Ok);
    page.bt_DeleteSelectedClick();
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(all().rowCount(), 3);
}

}  // namespace
}  // namespace vantrel::testing
