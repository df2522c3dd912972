// Replays that appear in or leave the scanned folder while the window is open,
// with the clock given by the test.
#include <QFileInfo>

#include "catalogue_fixture.h"
#include "support/catalogue_battle.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

using namespace std::chrono_literals;

class FollowReplayFolderTest : public CatalogueFixture {
protected:
    FollowReplayFolderTest() {
        writeNamed("r1", replayFolder());
        writeNamed("r2", replayFolder());
        page.bt_RefreshClick();  // r2, r1
    }
    void writeNamed(const QString& name, const QString& folder, const QString& suffix = ".wotreplay") {
        BattleBuilder battle = CatalogueBattle();
        battle.playerName(0, "Author_" + name);
        writeReplay(name + suffix, battle, folder);
    }
    bool followAt(std::chrono::milliseconds at) {
        return page.FollowReplayFolder(FolderFollower::Clock::time_point(at));
    }
    // The row of the replay folder's file: by its path, or by its name in an error row.
    int rowOf(const QString& name) {
        for (int r = 1; r < all().rowCount(); ++r)
            if (all().cell(kCataloguePathColumn, r) == replayFolder() + name ||
                all().cell(kCatalogueVersionColumn, r) == name)
                return r;
        return -1;
    }
    static QStringList names(const StringGrid& grid) {
        QStringList names;
        for (int r = 1; r < grid.rowCount(); ++r) names.append(grid.cell(2, r));
        return names;
    }
};

TEST_F(FollowReplayFolderTest, ANewReplayJoinsAtTheTopMarkedNewUntilOpened) {
    writeNamed("r3", replayFolder());
    EXPECT_FALSE(followAt(0ms));  // a replay copied in whole joins at the first look
    EXPECT_EQ(names(all()), (QStringList{"Author_r3", "Author_r2", "Author_r1"}));
    EXPECT_EQ(all().cell(kCataloguePathColumn, 1), replayFolder() + "r3.wotreplay");
    EXPECT_EQ(all().rowTexts(1).size(), kCatalogueColumns);
    EXPECT_TRUE(window.text(ctl::StatusBar).isEmpty());
    EXPECT_EQ(window.text(ctl::Label_ReplaysCount), "Реплеев: 3");
    EXPECT_TRUE(page.isNewReplay(all(), 1));
    EXPECT_FALSE(page.isNewReplay(all(), 2));
    // The mark goes with the row through a sort, and ends when the replay is opened.
    handlers.ReplaysListFixedCellClick(all(), 2, 0);  // player descending: r3 stays on top
    handlers.ReplaysListFixedCellClick(all(), 2, 0);  // ascending: r3 at the bottom
    EXPECT_TRUE(page.isNewReplay(all(), 3));
    handlers.ReplaysListDblClick(all(), GridCell{0, 3});
    EXPECT_EQ(analysed, QStringList{replayFolder() + "r3.wotreplay"});
    EXPECT_FALSE(page.isNewReplay(all(), 3));
}

TEST_F(FollowReplayFolderTest, AMirTankovReplayJoinsButNotItsBattleInProgress) {
    writeNamed("temp", replayFolder(), ".mtreplay");
    writeNamed("r3", replayFolder(), ".mtreplay");
    EXPECT_FALSE(followAt(0ms));
    EXPECT_EQ(names(all()), (QStringList{"Author_r3", "Author_r2", "Author_r1"}));
    EXPECT_EQ(all().cell(kCataloguePathColumn, 1), replayFolder() + "r3.mtreplay");
}

// Records the painting of one cell.
class RecordingCanvas : public Canvas {
public:
    // The fills are kept in the order they are made, which the tests rely on: the bar has to be
    // painted after the tint, or the tint would cover it.
    void fillRect(const CellRect& rect, const Rgb& colour) override { fills.push_back({rect, colour}); }
    void setTextColour(const Rgb&) override {}
    Rgb textColour() const override { return {}; }
    void textOut(int x, int, const QString&) override { textX.push_back(x); }
    std::vector<std::pair<CellRect, Rgb>> fills;
    std::vector<int> textX;
};

TEST_F(FollowReplayFolderTest, ANewRowIsTintedWithABarBeforeItsFirstText) {
    writeNamed("r3", replayFolder());
    followAt(0ms);
    page.setSelectedRows(ctl::sg_AllReplays, 2, 2);
    const CellRect rect{10, 20, 60, 37};
    const Rgb tint{214, 232, 255}, bar{0, 120, 215}, white{255, 255, 255};
    const struct {
        int column, row;
        std::vector<std::pair<CellRect, Rgb>> fills;
        int textX;
    } cases[] = {
        {0, 1, {{{9, 20, 61, 37}, tint}, {{9, 20, 13, 37}, bar}}, 15},
        {4, 1, {{{9, 20, 61, 37}, tint}}, 9},  // the empty column is tinted too
        {0, 3, {{{9, 20, 61, 37}, white}}, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.column << "," << c.row);
        RecordingCanvas canvas;
        page.ReplaysListOnDrawCell(all(), c.column, c.row, rect, canvas);
        EXPECT_EQ(canvas.fills, c.fills);
        EXPECT_EQ(canvas.textX, std::vector<int>{c.textX});
    }
}

TEST_F(FollowReplayFolderTest, AReplayStillBeingWrittenWaitsAndIsReadAgainWheneverItGrows) {
    BattleBuilder battle = CatalogueBattle();
    battle.playerName(0, "Author_r3");
    const QByteArray bytes = battle.file().bytes();
    const QString path = replayFolder() + "r3.wotreplay";
    // The start record and part of the results, as the game leaves it between two writes.
    const QByteArray cut = bytes.left(bytes.indexOf("personal") + 40);
    // Both ways of looking again: the folder's change, and the slow look at unfinished rows
    // (a write to an existing file changes no folder).
    const struct {
        const char* name;
        std::function<bool(CataloguePage&, FolderFollower::Clock::time_point)> lookAgain;
    } looks[] = {
        {"folder change", [](CataloguePage& p, auto at) { return p.FollowReplayFolder(at); }},
        {"slow look", [](CataloguePage& p, auto at) { return p.RecheckUnfinishedReplays(at); }},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        page.bt_RefreshClick();
        writeFile(path, bytes.left(200));
        EXPECT_TRUE(followAt(0ms));  // read: not complete, it waits
        EXPECT_EQ(all().rowCount(), 3);
        writeFile(path, cut);
        EXPECT_TRUE(followAt(900ms));  // it grew: read again, still not complete, the wait starts again
        EXPECT_EQ(all().rowCount(), 3);
        // A pause longer than the settling time: the row joins as it is.
        EXPECT_FALSE(followAt(1900ms));
        ASSERT_EQ(all().rowCount(), 4);
        ASSERT_GT(rowOf("r3.wotreplay"), 0);
        EXPECT_EQ(all().cell(2, rowOf("r3.wotreplay")), "Ошибка");
        // The game writes the rest: the row is read again and is complete.
        writeFile(path, bytes);
        EXPECT_FALSE(look.lookAgain(page, FolderFollower::Clock::time_point(6000ms)));
        ASSERT_EQ(all().rowCount(), 4);
        const int row = rowOf("r3.wotreplay");
        ASSERT_GT(row, 0);
        EXPECT_EQ(all().cell(2, row), "Author_r3");
        EXPECT_EQ(all().cell(kCataloguePathColumn, row), path);  // a complete row
        EXPECT_TRUE(page.isNewReplay(all(), row));
        // Complete now: the slow look leaves it alone.
        EXPECT_FALSE(page.RecheckUnfinishedReplays(FolderFollower::Clock::time_point(9000ms)));
        EXPECT_TRUE(desktop.messages.isEmpty());
        QFile::remove(path);
    }
}

TEST_F(FollowReplayFolderTest, AnUnfinishedReplayOfTheScanIsReadAgainWhenItGrows) {
    BattleBuilder battle = CatalogueBattle();
    battle.playerName(0, "Author_r3");
    const QByteArray bytes = battle.file().bytes();
    const QString path = replayFolder() + "r3.wotreplay";
    writeFile(path, bytes.left(bytes.indexOf("personal") + 40));
    page.bt_RefreshClick();  // r3 (not complete), r2, r1
    ASSERT_EQ(all().rowCount(), 4);
    ASSERT_GT(rowOf("r3.wotreplay"), 0);
    EXPECT_TRUE(all().cell(kCataloguePathColumn, rowOf("r3.wotreplay")).isEmpty());
    EXPECT_FALSE(page.RecheckUnfinishedReplays(FolderFollower::Clock::time_point(0ms)));  // unchanged
    writeFile(path, bytes);
    EXPECT_FALSE(page.RecheckUnfinishedReplays(FolderFollower::Clock::time_point(2000ms)));
    EXPECT_EQ(all().rowCount(), 4);
    ASSERT_GT(rowOf("r3.wotreplay"), 0);
    EXPECT_EQ(all().cell(2, rowOf("r3.wotreplay")), "Author_r3");
}

TEST_F(FollowReplayFolderTest, AReplayRewrittenInPlaceIsReadAgainByTheLookAtEveryRow) {
    BattleBuilder other = CatalogueBattle();
    other.playerName(0, "Author_other");
    writeFile(replayFolder() + "r1.wotreplay", other.file().bytes());  // no change of the folder
    // Its row was complete: only the look at every row's file sees it.
    EXPECT_FALSE(page.RecheckUnfinishedReplays(FolderFollower::Clock::time_point(2000ms)));
    EXPECT_EQ(names(all()), (QStringList{"Author_r2", "Author_r1"}));
    EXPECT_FALSE(page.RecheckEveryReplay(FolderFollower::Clock::time_point(4000ms)));
    EXPECT_EQ(names(all()), (QStringList{"Author_r2", "Author_other"}));
    EXPECT_FALSE(page.isNewReplay(all(), 2));  // the same replay file, not a new one
}

TEST_F(FollowReplayFolderTest, AReplayWithoutResultsMovedToTheFavouritesIsStillLookedAtThere) {
    BattleBuilder battle = CatalogueBattle();
    battle.playerName(0, "Author_r3");
    ASSERT_TRUE(battle.fileWithoutResults().writeTo(replayFolder() + "r3.wotreplay"));
    page.bt_RefreshClick();
    const int row = int(names(all()).indexOf("Author_r3")) + 1;
    ASSERT_GT(row, 0);
    page.setSelectedRows(ctl::sg_AllReplays, row, row);
    page.bt_AddToFavoritesClick();
    const QString moved = favouritesFolder() + "r3.wotreplay";
    ASSERT_TRUE(QFileInfo::exists(moved));
    ASSERT_EQ(paths(favourites()), QStringList{QString()});
    // Its results arrive later: a write to the file, which changes no folder.
    writeFile(moved, battle.file().bytes());
    EXPECT_FALSE(page.RecheckUnfinishedReplays(FolderFollower::Clock::time_point(2000ms)));
    EXPECT_EQ(paths(favourites()), QStringList{moved});
    EXPECT_EQ(names(favourites()), QStringList{"Author_r3"});
}

TEST_F(FollowReplayFolderTest, FilesThatDisappearLeaveAndFavouritesAreFollowedToo) {
    QFile::remove(replayFolder() + "r2.wotreplay");
    writeNamed("f1", favouritesFolder());
    EXPECT_FALSE(followAt(0ms));  // r2 leaves, f1 joins
    EXPECT_EQ(names(all()), QStringList{"Author_r1"});
    EXPECT_EQ(names(favourites()), QStringList{"Author_f1"});
    EXPECT_EQ(page.followedFolders(), (QStringList{replayFolder(), favouritesFolder()}));
    // A replay moved to the favourites by the page is neither lost nor doubled.
    page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
    page.bt_AddToFavoritesClick();
    EXPECT_FALSE(followAt(5000ms));
    EXPECT_EQ(all().rowCount(), 1);
    EXPECT_EQ(names(favourites()), (QStringList{"Author_f1", "Author_r1"}));
}

TEST_F(FollowReplayFolderTest, ANewReplayThatTheFilterHidesIsCountedNotShown) {
    window.setText(ctl::ed_ReplaysFilter, "Author_r1");
    handlers.ed_ReplaysFilterChange();
    EXPECT_EQ(window.text(ctl::Label_ReplaysCount), "1 из 2");
    writeNamed("r3", replayFolder());
    followAt(0ms);
    EXPECT_EQ(names(all()), QStringList{"Author_r1"});
    EXPECT_EQ(window.text(ctl::Label_ReplaysCount), "1 из 3");
    window.setText(ctl::ed_ReplaysFilter, "");
    handlers.ed_ReplaysFilterChange();
    EXPECT_EQ(names(all()), (QStringList{"Author_r3", "Author_r2", "Author_r1"}));
}

// A missing folder is not taken for a folder whose files were all deleted: the title and both rows
// stay. When it returns, its files are neither added again nor marked new.
TEST_F(FollowReplayFolderTest, AFolderThatIsGoneForAMomentKeepsItsRows) {
    const QString away = home.filePath("away");
    ASSERT_TRUE(QDir().rename(home.filePath("replays"), away));
    EXPECT_FALSE(followAt(0ms));
    EXPECT_EQ(all().rowCount(), 3);
    ASSERT_TRUE(QDir().rename(away, home.filePath("replays")));
    EXPECT_FALSE(followAt(5000ms));
    EXPECT_EQ(names(all()), (QStringList{"Author_r2", "Author_r1"}));
    EXPECT_FALSE(page.isNewReplay(all(), 1));
}

TEST_F(FollowReplayFolderTest, ManyNewReplaysJoinInOneLookNewestFirstWithProgress) {
    const QByteArray bytes = CatalogueBattle().file().bytes();
    for (int i = 0; i < 250; ++i)
        writeFile(replayFolder() + QString("n%1.wotreplay").arg(i, 3, 10, QChar('0')), bytes);
    QFile::remove(replayFolder() + "r1.wotreplay");
    int shownWithProgress = 0;
    desktop.onProcessEvents = [&] { shownWithProgress += window.visible(ctl::SeriesProgress) ? 1 : 0; };
    EXPECT_FALSE(followAt(0ms));
    EXPECT_GT(shownWithProgress, 0);  // the window answered, the progress on show
    EXPECT_FALSE(window.visible(ctl::SeriesProgress));
    ASSERT_EQ(all().rowCount(), 1 + 1 + 250);
    EXPECT_EQ(QFileInfo(all().cell(kCataloguePathColumn, 1)).fileName(), "n249.wotreplay");
    EXPECT_EQ(QFileInfo(all().cell(kCataloguePathColumn, 250)).fileName(), "n000.wotreplay");
    EXPECT_EQ(names(all()).last(), "Author_r2");
    EXPECT_EQ(window.text(ctl::Label_ReplaysCount), "Реплеев: 251");
    // Nothing changed since: the next look reads nothing.
    int reads = 0;
    desktop.onProcessEvents = [&] { ++reads; };
    EXPECT_FALSE(followAt(500ms));
    EXPECT_EQ(reads, 0);
}

// Even at 5000 ms the file does not join, because it is the scan that sets the folders to follow.
TEST_F(CatalogueFixture, NothingIsFollowedBeforeAScan) {
    writeReplay("r1.wotreplay");
    EXPECT_FALSE(page.FollowReplayFolder(FolderFollower::Clock::time_point(5000ms)));
    EXPECT_TRUE(page.followedFolders().isEmpty());
    EXPECT_TRUE(all().cell(kCataloguePathColumn, 1).isEmpty());
}

}  // namespace
}  // namespace vantrel::testing
