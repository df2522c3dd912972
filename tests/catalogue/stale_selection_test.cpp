// A selection is the replays the user picked: after a rescan, a title-click
// sort, a filter change or a deletion, Delete removes those files or none.
#include <QFileInfo>
#include <cerrno>
#include <functional>

#include "catalogue_fixture.h"
#include "support/catalogue_battle.h"
#include "model/control_names.h"
#include "base/file_failure.h"

namespace vantrel::testing {
namespace {

class StaleSelectionTest : public CatalogueFixture {
protected:
    // r1 .. r5 with experience 100 .. 500; the scan shows r5 on top.
    void scanFive() {
        for (int i = 1; i <= 5; ++i) writeNumbered(i);
        page.bt_RefreshClick();
    }
    void writeNumbered(int i) {
        BattleBuilder battle = CatalogueBattle();
        battle.playerName(0, QString("Author_r%1").arg(i));
        battle.authorFigures().set("xp", 100 * i);
        battle.start().set("mapDisplayName", i % 2 ? "Himmelsdorf" : "Malinovka");
        battle.start().set("mapName", i % 2 ? "Himmelsdorf" : "Malinovka");  // no code of the map table
        writeReplay(QString("r%1.wotreplay").arg(i), battle);
    }
    // Answers OK and deletes; the names of the files sent to the trash.
    QStringList deleteSelected() {
        desktop.answers.push_back(Desktop::Answer::Ok);
        page.bt_DeleteSelectedClick();
        QStringList names;
        for (const QString& path : desktop.trashed) names.append(QFileInfo(path).fileName());
        return names;
    }
};

TEST_F(StaleSelectionTest, DeleteRemovesTheReplaysPickedWhateverHappenedToTheRows) {
    const struct {
        const char* what;
        std::function<void()> change;
        QStringList trashed;
        const char* question;
    } cases[] = {
        {"a new replay on top, then Refresh",
         [this] {
             writeNumbered(9);
             page.bt_RefreshClick();
         },
         {"r5.wotreplay", "r4.wotreplay"},
         "Удалить выбранные реплеи 2?\nr5.wotreplay\nr4.wotreplay"},
        {"a title-click sort, ascending by experience",
         [this] {
             handlers.ReplaysListFixedCellClick(all(), 9, 0);
             handlers.ReplaysListFixedCellClick(all(), 9, 0);
         },
         {"r4.wotreplay", "r5.wotreplay"},
         "Удалить выбранные реплеи 2?\nr4.wotreplay\nr5.wotreplay"},
        {"a filter that hides r4",
         [this] {
             window.setText(ctl::ed_ReplaysFilter, "himmelsdorf");
             handlers.ed_ReplaysFilterChange();
         },
         {"r5.wotreplay"},
         "Удалить выбранные реплеи 1?\nr5.wotreplay"},
        {"a file of the replay folder gone and followed",
         [this] {
             QFile::remove(replayFolder() + "r5.wotreplay");
             page.FollowReplayFolder({});
         },
         {"r4.wotreplay"},
         "Удалить выбранные реплеи 1?\nr4.wotreplay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : QDir(replayFolder()).entryList(QDir::Files))
            QFile::remove(replayFolder() + name);
        QDir(desktop.trashFolder).removeRecursively();
        desktop.trashed.clear();
        desktop.messages.clear();
        window.setText(ctl::ed_ReplaysFilter, "");
        handlers.ed_ReplaysFilterChange();
        // The sort of the case before would outlive the scan.
        page.ResetSortState();
        scanFive();
        page.setSelectedRows(ctl::sg_AllReplays, 1, 2);  // r5 and r4
        c.change();
        EXPECT_EQ(deleteSelected(), c.trashed);
        EXPECT_EQ(desktop.messages, QStringList{c.question});
        for (const QString& name : c.trashed) EXPECT_FALSE(QFileInfo::exists(replayFolder() + name));
        EXPECT_TRUE(QFileInfo::exists(replayFolder() + "r3.wotreplay"));
        EXPECT_TRUE(QFileInfo::exists(replayFolder() + "r1.wotreplay"));
    }
}

TEST_F(StaleSelectionTest, AClickWhileAScanRewritesTheTablePicksNothing) {
    scanFive();
    // Sorted by experience ascending, row 1 is r1; the rescan writes r5 there.
    page.ResetSortState();
    handlers.ReplaysListFixedCellClick(all(), 9, 0);
    handlers.ReplaysListFixedCellClick(all(), 9, 0);
    page.setSelectedRows(ctl::sg_AllReplays, 4, 5);  // r4, r5
    int clicks = 0;
    desktop.onProcessEvents = [&] {
        if (clicks++ == 2) page.setSelectedRows(ctl::sg_AllReplays, 1, 1);
    };
    page.bt_RefreshClick();
    desktop.onProcessEvents = nullptr;
    ASSERT_GT(clicks, 2);
    // The click replaced the pick but met no replay: nothing is picked, Delete asks nothing.
    EXPECT_TRUE(page.selectedRows(all()).empty());
    EXPECT_TRUE(deleteSelected().isEmpty());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// The selection must end with the deletion. If it were kept as row numbers, a second Delete would
// take r3 and r2, which have moved up into rows 1 and 2.
TEST_F(StaleSelectionTest, AfterADeletionNothingIsSelected) {
    scanFive();
    page.setSelectedRows(ctl::sg_AllReplays, 1, 2);
    EXPECT_EQ(deleteSelected(), (QStringList{"r5.wotreplay", "r4.wotreplay"}));
    // Rows 1 and 2 now show r3 and r2: they were not picked.
    EXPECT_TRUE(page.selectedRows(all()).empty());
    desktop.messages.clear();
    page.bt_DeleteSelectedClick();
    EXPECT_TRUE(desktop.messages.isEmpty());
    // Still the two files of the first deletion.
    EXPECT_EQ(desktop.trashed.size(), 2);
}

TEST_F(StaleSelectionTest, ErrorAndOldVersionRowsAreDeletedToo) {
    writeFile(replayFolder() + "broken.wotreplay", "no replay");
    BattleBuilder old = CatalogueBattle();
    old.version("0, 8, 9, 0", "").flatPersonal();
    writeReplay("old.wotreplay", old);
    page.bt_RefreshClick();  // old, broken
    ASSERT_EQ(all().rowCount(), 3);
    // Such a row shows no path in its path cell, so the deletion has to know the file by other
    // means.
    ASSERT_TRUE(all().cell(kCataloguePathColumn, 1).isEmpty());
    page.setSelectedRows(ctl::sg_AllReplays, 1, 2);
    EXPECT_EQ(deleteSelected(), (QStringList{"old.wotreplay", "broken.wotreplay"}));
    // Only the title row is left.
    EXPECT_EQ(all().rowCount(), 1);
}

// Five names are written out and the rest is counted: 7 less 5 leaves 2. No answer is queued, so
// the question counts as cancelled and all seven rows stay.
TEST_F(StaleSelectionTest, TheQuestionNamesTheFirstFilesAndCountsTheRest) {
    for (int i = 1; i <= 7; ++i) writeNumbered(i);
    page.bt_RefreshClick();
    page.setSelectedRows(ctl::sg_AllReplays, 1, 7);
    page.bt_DeleteSelectedClick();  // cancelled
    EXPECT_EQ(desktop.messages, QStringList{"Удалить выбранные реплеи 7?\nr7.wotreplay\nr6.wotreplay\n"
                                            "r5.wotreplay\nr4.wotreplay\nr3.wotreplay\nи ещё 2"});
    EXPECT_EQ(all().rowCount(), 8);
}

TEST_F(StaleSelectionTest, AMoveToTheTrashThatFailsIsReportedAndItsRowStays) {
    scanFive();
    page.setSelectedRows(ctl::sg_AllReplays, 1, 2);
    // r4 vanished behind the catalogue's back: its move fails, r5's succeeds.
    QFile::remove(replayFolder() + "r4.wotreplay");
    EXPECT_EQ(deleteSelected(), QStringList{"r5.wotreplay"});
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_EQ(desktop.messages[1],
              "Не удалось переместить в корзину: 1\nr4.wotreplay\n" + SystemErrorText(ENOENT));
    EXPECT_EQ(all().rowCount(), 5);
    EXPECT_EQ(QFileInfo(all().cell(kCataloguePathColumn, 1)).fileName(), "r4.wotreplay");
}

}  // namespace
}  // namespace vantrel::testing
