// The catalogue's filter box and the followed replay folder in the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <sys/stat.h>

#include "app/grid_widget.h"
#include "app/replay_folder_watch.h"
#include "base/native_files.h"
#include "catalogue/catalogue_row.h"
#include "shell_fixture.h"
#include "support/byte_named_file.h"
#include "support/catalogue_battle.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

class CatalogueFindFollowTest : public ::testing::Test, public ShellFixture {
protected:
    CatalogueFindFollowTest() {
        folder = programDir.filePath("replays") + "/";
        QDir().mkpath(folder);
        writeReplay("a.wotreplay", "Himmelsdorf");
        writeReplay("b.wotreplay", "Malinovka");
        writeReplay("c.wotreplay", "Himmelsdorf");
        form();  // start-up reads the folder of tanks.ini
        window.setText(ctl::ed_AllReplaysFolder, folder);
        model().handlers().bt_RefreshClick();
    }
    void writeReplay(const QString& name, const QString& map) {
        BattleBuilder battle = CatalogueBattle();
        battle.start().set("mapDisplayName", map);
        battle.start().set("mapName", map);  // no code of the map table: the name stays
        battle.playerName(0, "Author_" + name.left(1));
        ASSERT_TRUE(battle.file().writeTo(folder + name));
    }
    StringGrid& all() { return window.grid(ctl::sg_AllReplays); }
    QStringList column(int c) {
        QStringList texts;
        for (int r = 1; r < all().rowCount(); ++r) texts.append(all().cell(c, r));
        return texts;
    }
    QLineEdit* filterField() { return form().findChild<QLineEdit*>(ctl::ed_ReplaysFilter); }
    QString countText() { return form().findChild<QLabel*>(ctl::Label_ReplaysCount)->text(); }

    // Lets the event loop run until done() holds or the time is up.
    static bool waitUntil(const std::function<bool()>& done, int milliseconds) {
        QElapsedTimer waited;
        waited.start();
        // The condition is tested before the first wait, so one that already holds returns at
        // once. Each pass runs the event loop for about 50 ms, which lets timers and folder
        // notifications arrive.
        while (!done() && waited.elapsed() < milliseconds) {
            QEventLoop loop;
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // Asked once more, so a condition that came true during the last pass still counts.
        return done();
    }
    static void press(QWidget* widget, Qt::Key key, const QString& text = QString()) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &down);
    }

    QString folder;
};

TEST_F(CatalogueFindFollowTest, TypingFiltersBothTabsAndEscShowsEveryRowAgain) {
    QLineEdit* field = filterField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(form().findChild<QLabel*>(ctl::Label_ReplaysFilter)->text(), "Найти:");
    EXPECT_EQ(countText(), "Реплеев: 3");
    // The key codes of the letters A to Z equal their Unicode values, which makes the cast valid.
    // Capitals are typed on purpose: "HIMM" has to match "Himmelsdorf" regardless of case.
    for (const QChar letter : QString("HIMM")) press(field, Qt::Key(letter.unicode()), letter);
    EXPECT_EQ(window.text(ctl::ed_ReplaysFilter), "HIMM");
    // The title row counts as well: two matches and one title make 3, and all three replays make 4
    // after Esc.
    EXPECT_EQ(all().rowCount(), 3);
    EXPECT_EQ(all().cell(1, 1), "Himmelsdorf");
    EXPECT_EQ(all().cell(1, 2), "Himmelsdorf");
    EXPECT_EQ(countText(), "2 из 3");
    // The other tab shows its own count under the same filter.
    form().findChild<QTabWidget*>(ctl::pc_ReplaysList)->setCurrentIndex(1);
    EXPECT_EQ(countText(), "0 из 0");
    form().findChild<QTabWidget*>(ctl::pc_ReplaysList)->setCurrentIndex(0);

    press(field, Qt::Key_Escape);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(window.text(ctl::ed_ReplaysFilter).isEmpty());
    EXPECT_EQ(all().rowCount(), 4);
    EXPECT_EQ(countText(), "Реплеев: 3");
}

TEST_F(CatalogueFindFollowTest, RowsPickedInTheWidgetStayPickedThroughASort) {
    GridWidget* grid = form().gridWidget(ctl::sg_AllReplays);
    grid->selectRows(1, 2);  // c, b
    EXPECT_EQ(model().catalogue().selectedRows(all()), (std::vector<int>{1, 2}));
    // Sorted by player ascending, the picked replays move and stay picked.
    model().catalogue().ResetSortState();
    model().handlers().ReplaysListFixedCellClick(all(), 2, 0);
    model().handlers().ReplaysListFixedCellClick(all(), 2, 0);
    EXPECT_EQ(all().cell(2, 1), "Author_a");
    EXPECT_EQ(model().catalogue().selectedRows(all()), (std::vector<int>{2, 3}));
}

TEST_F(CatalogueFindFollowTest, AReplayCopiedIntoTheFolderJoinsWhileTheWindowIsOpen) {
    // Created after the refresh, so the three replays are already known and only d is new to the
    // catalogue.
    ReplayFolderWatch watch(model().catalogue(), window);
    writeReplay("d.wotreplay", "Prokhorovka");
    // The 15 seconds are an upper limit, not a delay. The wait must succeed before row 1 is read,
    // since until then that row still shows an older replay.
    ASSERT_TRUE(waitUntil([&] { return all().rowCount() == 5; }, 15000));
    EXPECT_EQ(all().cell(1, 1), "Prokhorovka");
    EXPECT_TRUE(model().catalogue().isNewReplay(all(), 1));
    // Four replays less one, plus the title row, gives 4 rows.
    QFile::remove(folder + "a.wotreplay");
    EXPECT_TRUE(waitUntil([&] { return all().rowCount() == 4; }, 15000));
}

TEST_F(CatalogueFindFollowTest, AReplayWrittenWithLongPausesEndsAsAFullRow) {
    ReplayFolderWatch watch(model().catalogue(), window);
    BattleBuilder battle = CatalogueBattle();
    battle.playerName(0, "Author_d");
    const QByteArray bytes = battle.file().bytes();
    const int cut = int(bytes.indexOf("personal")) + 40;
    QFile file(folder + "d.wotreplay");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.left(cut)), cut);
    file.flush();
    // After a pause longer than the settling time it joins as an error row ...
    ASSERT_TRUE(waitUntil([&] { return all().rowCount() == 5; }, 15000));
    EXPECT_TRUE(column(kCatalogueVersionColumn).contains("d.wotreplay"));  // an error row names its file
    EXPECT_FALSE(column(2).contains("Author_d"));
    waitUntil([] { return false; }, 1500);
    // ... and the rest, written into the same file (no change of the folder), makes it whole.
    ASSERT_EQ(file.write(bytes.mid(cut)), bytes.size() - cut);
    file.close();
    EXPECT_TRUE(waitUntil([&] { return column(kCataloguePathColumn).contains(folder + "d.wotreplay"); }, 15000));
    EXPECT_TRUE(column(2).contains("Author_d"));
    EXPECT_EQ(all().rowCount(), 5);
}

// The old watch goes with a folder moved away, and ends with a removed one:
// either way the folder made again under the name is watched anew.
class FolderMadeAgainTest : public CatalogueFindFollowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FolderMadeAgainTest, IsFollowedAgain) {
    ReplayFolderWatch watch(model().catalogue(), window);
    if (QString(GetParam()) == "moved away")
        ASSERT_TRUE(QDir().rename(folder, programDir.filePath("away")));
    else
        ASSERT_TRUE(QDir(folder).removeRecursively());
    waitUntil([] { return false; }, 800);  // the watch hears of it
    EXPECT_EQ(all().rowCount(), 4);        // a folder gone for a while takes no row away
    ASSERT_TRUE(QDir().mkpath(folder));
    writeReplay("e.wotreplay", "Prokhorovka");
    // The new folder's replay joins; the old folder's rows, not in it, leave.
    ASSERT_TRUE(waitUntil([&] { return all().rowCount() == 2; }, 15000)) << all().rowCount();
    EXPECT_EQ(all().cell(1, 1), "Prokhorovka");
    // And it is watched: a replay written later joins too.
    writeReplay("f.wotreplay", "Malinovka");
    EXPECT_TRUE(waitUntil([&] { return all().rowCount() == 3; }, 15000));
}

INSTANTIATE_TEST_SUITE_P(Folder, FolderMadeAgainTest, ::testing::Values("moved away", "removed"),
                         [](const auto& info) {
                             return std::string(info.param[0] == 'm' ? "MovedAway" : "Removed");
                         });

TEST_F(CatalogueFindFollowTest, AFolderWhoseNameIsNoUtf8IsFollowedToo) {
    const QByteArray named = QFile::encodeName(programDir.path()) + "/replays-\xff";
    ASSERT_EQ(::mkdir(named.constData(), 0700), 0);
    const QString byteFolder = PathFromNative(named) + u'/';
    window.setText(ctl::ed_AllReplaysFolder, byteFolder);
    model().handlers().bt_RefreshClick();
    ASSERT_EQ(all().rowCount(), 1);
    ReplayFolderWatch watch(model().catalogue(), window);
    BattleBuilder battle = CatalogueBattle();
    battle.playerName(0, "Author_x");
    ASSERT_TRUE(WriteByteNamedFile(named + "/" + NameWithByteFF(), battle.file().bytes()));
    ASSERT_TRUE(waitUntil([&] { return all().rowCount() == 2; }, 15000));
    EXPECT_EQ(all().cell(2, 1), "Author_x");
    EXPECT_EQ(all().cell(kCataloguePathColumn, 1), byteFolder + PathFromNative(NameWithByteFF()));
    RemoveFolderTree(named);
}

}  // namespace
}  // namespace vantrel::testing
