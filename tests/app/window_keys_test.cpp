/*
 * Sends key events straight to widgets of the window and checks which commands they start, then
 * passes command-line arguments through ReplayArguments and dropPaths and checks which page opens.
 * For the key tests the fixture swaps the window's handlers for recorders that write into one
 * list, so a test compares the commands run, their order and their arguments as plain strings. The
 * focus is set on a widget before keys are sent, because the same key means different things in a
 * table and in a text field. The command-line tests use another fixture and read tabs, grids and
 * messages instead.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/command_line.h"
#include "app/grid_widget.h"
#include "base/native_files.h"
#include "shell_fixture.h"
#include "support/replay_builder.h"
#include "window_fixture.h"
#include "model/control_names.h"
#include "support/file_bytes.h"

namespace vantrel {
namespace {

using testing::WindowFixture;

// Both events are delivered before this returns, so the caller can check the result on its next
// line. The events carry no text, so they act as command or editing keys and type nothing. Qt
// passes a key press that a widget ignores on to its parents, which lets a key sent to a child
// reach the window.
void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &up);
}

class WindowKeysTest : public ::testing::Test, public WindowFixture {
protected:
    WindowKeysTest() {
        // Pairs each handler's name with a pointer to that member, so the text recorded in the
        // list cannot drift from the handler that was replaced.
        const std::pair<const char*, Handlers::Action Handlers::*> actions[] = {
            {"OpenReplayClick", &Handlers::OpenReplayClick},
            {"bt_RefreshClick", &Handlers::bt_RefreshClick},
            {"bt_DeleteSelectedClick", &Handlers::bt_DeleteSelectedClick},
            {"bt_ProcessInVTClick", &Handlers::bt_ProcessInVTClick},
            {"FormClose", &Handlers::FormClose},
        };
        for (const auto& [name, action] : actions) handlers.*action = [this, name] { calls.append(name); };
        // The path is read from the field when the handler runs, so the recorded text is what the
        // window held at that moment.
        handlers.SingleReplayAnalyseClick = [this] { calls.append("analyse:" + window.text(ctl::ReplayPath)); };
        handlers.ReplaysListSelectionChange = [this](StringGrid& sender, int top, int bottom) {
            calls.append(QStringLiteral("select:%1:%2-%3").arg(sender.name()).arg(top).arg(bottom));
        };
        // Six rows with row 0 outside the selection leave rows 1 to 5, which is why Ctrl+A is
        // expected to report "1-5".
        window.grid(ctl::sg_AllReplays).setRowCount(6);
        form().show();
        // Qt gives a widget the keyboard focus only in the active window, so without this the
        // setFocus calls and the hasFocus check in the tests would fail.
        QApplication::setActiveWindow(&form());
    }
    QStringList calls;
};

TEST_F(WindowKeysTest, WindowKeysRunTheirCommandsFromAnyTab) {
    window.setCurrentTab(ctl::AnalyseType, ctl::Options);
    QWidget* focus = find<QWidget>(ctl::cb_language_selector);
    focus->setFocus();
    press(focus, Qt::Key_O, Qt::ControlModifier);
    press(focus, Qt::Key_F5);
    EXPECT_EQ(calls, (QStringList{"OpenReplayClick", "bt_RefreshClick"}));
    // Ctrl+Q comes last because it closes the form that received the earlier keys.
    press(focus, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(calls.last(), "FormClose");
    EXPECT_FALSE(form().isVisible());
}

TEST_F(WindowKeysTest, EnterInThePathFieldAnalysesTheTypedPath) {
    auto* path = find<QLineEdit>(ctl::ReplayPath);
    path->setFocus();
    // Key code 0 with a text makes the line edit insert the character as if typed, whatever the
    // keyboard layout.
    for (QChar c : QStringLiteral("/r/a.wotreplay")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(path, &key);
    }
    press(path, Qt::Key_Return);
    EXPECT_EQ(calls, QStringList{"analyse:/r/a.wotreplay"});
}

TEST_F(WindowKeysTest, CatalogueKeysWorkInItsTablesOnly) {
    window.setCurrentTab(ctl::AnalyseType, ctl::ts_ReplaysList);
    GridWidget* table = form().gridWidget(ctl::sg_AllReplays);
    table->setFocus();
    press(table, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(calls, QStringList{"select:sg_AllReplays:1-5"});
    EXPECT_EQ(table->selectedRows(), (std::pair{1, 5}));
    // Qt reports the main Return key and the keypad's Enter as two different keys, so both are
    // tried and two entries are expected.
    press(table, Qt::Key_Return);
    press(table, Qt::Key_Enter);
    press(table, Qt::Key_Delete);
    EXPECT_EQ(calls.mid(1), (QStringList{"bt_ProcessInVTClick", "bt_ProcessInVTClick", "bt_DeleteSelectedClick"}));

    // In the folder field Delete and Enter keep their usual meaning.
    calls.clear();
    auto* folder = find<QLineEdit>(ctl::ed_AllReplaysFolder);
    folder->setFocus();
    press(folder, Qt::Key_Delete);
    press(folder, Qt::Key_Return);
    press(folder, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(calls.isEmpty()) << calls.join(",").toStdString();
}

TEST_F(WindowKeysTest, CtrlFGoesToTheFilterBoxWhereDeleteAndCtrlAEditTheText) {
    window.setCurrentTab(ctl::AnalyseType, ctl::Options);
    QWidget* focus = find<QWidget>(ctl::cb_language_selector);
    focus->setFocus();
    press(focus, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::ts_ReplaysList);
    auto* filter = find<QLineEdit>(ctl::ed_ReplaysFilter);
    EXPECT_TRUE(filter->hasFocus());
    // setText leaves the cursor at the end, where Delete alone would remove nothing from "mines".
    // The box ends up empty only if Ctrl+A selected the text first, and the empty call list shows
    // that neither key reached the table's commands.
    filter->setText("mines");
    press(filter, Qt::Key_A, Qt::ControlModifier);
    press(filter, Qt::Key_Delete);
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_TRUE(calls.isEmpty()) << calls.join(",").toStdString();
}

TEST_F(WindowKeysTest, EscEmptiesTheFilterBoxBeforeItStopsALongOperation) {
    window.setCurrentTab(ctl::AnalyseType, ctl::ts_ReplaysList);
    auto* filter = find<QLineEdit>(ctl::ed_ReplaysFilter);
    filter->setFocus();
    filter->setText("mines");
    // A running operation gives Esc two possible meanings; the first press must clear the text
    // without asking for a cancel.
    window.setBusy(true);
    press(filter, Qt::Key_Escape);
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_FALSE(window.cancelRequested());
    press(filter, Qt::Key_Escape);  // an empty box leaves Esc to the window
    EXPECT_TRUE(window.cancelRequested());
    window.setBusy(false);
}

TEST(CommandLine, ArgumentsBecomeAbsoluteLocalPaths) {
    // The first argument is the program's own name and yields no path. Relative names are resolved
    // against the given folder, so "../c.wotreplay" from /home/p becomes /home/c.wotreplay. A file
    // address is decoded, turning %20 into a blank, and an empty argument is dropped.
    const struct {
        QStringList arguments;
        QStringList paths;
    } cases[] = {
        {{"vantrel"}, {}},
        {{"vantrel", "/r/a.wotreplay"}, {"/r/a.wotreplay"}},
        {{"vantrel", "b.wotreplay", "../c.wotreplay"}, {"/home/p/b.wotreplay", "/home/c.wotreplay"}},
        {{"vantrel", "file:///r/with%20blank.wotreplay", ""}, {"/r/with blank.wotreplay"}},
        // A name that is no UTF-8 keeps its bytes, given as a path or as an address.
        {{"vantrel", PathFromNative("/r/a\xff.wotreplay"), "file:///r/b%FF.wotreplay"},
         {PathFromNative("/r/a\xff.wotreplay"), PathFromNative("/r/b\xff.wotreplay")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplayArguments(c.arguments, "/home/p"), c.paths) << c.arguments.join(' ').toStdString();
}

class CommandLineShell : public ::testing::Test, public testing::ShellFixture {};

TEST_F(CommandLineShell, OneReplayOpensAsABattleSeveralFillTheSeriesList) {
    const QString replay = QStringLiteral(
        VANTREL_SHARED_DIR "/replays/dacite__wot-replay-test-dataset/1-1_5_0_0-04_himmelsdorf-EU-full.wotreplay");
    if (!QFileInfo::exists(replay)) GTEST_SKIP() << "no real replay at " << replay.toStdString();
    TVantrelForm& f = form();
    f.show();
    window.setCurrentTab(ctl::AnalyseType, ctl::Options);
    f.dropPaths(ReplayArguments({"vantrel", replay}, "/"));
    EXPECT_EQ(f.findChild<QTabWidget*>(ctl::AnalyseType)->currentWidget()->objectName(), ctl::SingleReplay);
    const StringGrid& allies = window.grid(ctl::AlliesGrid);
    // One heading row and 15 players; the loop below then checks column 1 of rows 1 to 15.
    ASSERT_EQ(allies.rowCount(), 16);
    for (int r = 1; r < 16; ++r) EXPECT_FALSE(allies.cell(1, r).isEmpty()) << r;
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('|').toStdString();

    // Two paths go to the series list instead of being opened. They are given as b, a and the list
    // starts with a, so the order of the arguments is not kept.
    f.dropPaths(ReplayArguments({"vantrel", "/r/b.wotreplay", "/r/a.wotreplay"}, "/"));
    EXPECT_EQ(f.findChild<QTabWidget*>(ctl::AnalyseType)->currentWidget()->objectName(), ctl::SeriesReplays);
    auto* list = f.findChild<QListWidget*>(ctl::Label_replaysList);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "/r/a.wotreplay");
}

TEST_F(CommandLineShell, AMirTankovReplayOpensAsABattle) {
    QTemporaryDir replays;
    const QString replay = replays.filePath("20260210_2104_intunion-Iu10_Strela_M_06_ensk.mtreplay");
    ASSERT_TRUE(vantrel::testing::writeBytes(
        replay,
        testing::BattleBuilder(15).version("1.41.0.0", "Мир\u00a0танков v.1.41.0.0 #1187").file().bytes()));
    TVantrelForm& f = form();
    f.show();
    window.setCurrentTab(ctl::AnalyseType, ctl::Options);
    f.dropPaths(ReplayArguments({"vantrel", replay}, "/"));
    EXPECT_EQ(f.findChild<QTabWidget*>(ctl::AnalyseType)->currentWidget()->objectName(), ctl::SingleReplay);
    EXPECT_EQ(window.text(ctl::Label_replayVersionXml), "Мир\u00a0танков v.1.41.0.0 #1187");
    EXPECT_FALSE(window.grid(ctl::AlliesGrid).cell(1, 15).isEmpty());
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('|').toStdString();
}

}  // namespace
}  // namespace vantrel
