/*
 * Tests the window against handlers and state that each test sets up itself, in both directions:
 * changes of the state must show in the widgets, and clicks, keys, picks and drops must reach the
 * state and the bound handler. Handlers are plain functions that note their calls in a string
 * list, so order and arguments can be compared exactly. Most of them are assigned before form() is
 * called, which matters for FormCreate above all, as it runs when the window starts. Events are
 * sent directly to the widget and are handled before the send returns, so results can be checked
 * at once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolTip>
#include <QUrl>

#include "app/grid_widget.h"
#include "base/conversion_error.h"
#include "window_fixture.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

using testing::WindowFixture;

class MainWindowTest : public ::testing::Test, public WindowFixture {};

TEST_F(MainWindowTest, ResizeSplitsTheTeamTables) {
    // The widths fit (width - 52) / 2 with a half rounded to the even neighbour: 869 gives 408.5
    // and so 408, 871 gives 409.5 and so 410, 873 gives 410.5 and so 410 again. Rounding halves up
    // would break the first and the last of these.
    const struct { int width, teamWidth; } cases[] = {{869, 408}, {870, 409}, {871, 410}, {873, 410}, {1200, 574}};
    TVantrelForm& f = form();
    f.show();
    // The rule works on the window's outer size, frame included.
    const QSize frame = f.frameGeometry().size() - f.size();
    // The first case, 869, is therefore the narrowest the window can get.
    EXPECT_EQ(f.minimumSize() + frame, QSize(869, 510));
    for (const auto& c : cases) {
        // resize() sets the size without the frame, so the frame's width is taken off to reach the
        // outer width of the case.
        f.resize(c.width - frame.width(), 600);
        QApplication::processEvents();
        // If the window did not get the width asked for, the checks below would compare against
        // the wrong case, so the test stops here.
        ASSERT_EQ(f.frameGeometry().width(), c.width);
        const GridWidget* allies = f.gridWidget(ctl::AlliesGrid);
        const GridWidget* enemies = f.gridWidget(ctl::EnemiesGrid);
        EXPECT_EQ(allies->width(), c.teamWidth) << c.width;
        EXPECT_EQ(enemies->width(), c.teamWidth) << c.width;
        // The second table starts 7 pixels after the first one ends: at width 869 that is 408 + 7
        // = 415. Its label has to line up with it.
        EXPECT_EQ(enemies->x(), c.teamWidth + 7) << c.width;
        EXPECT_EQ(find<QLabel>(ctl::Label_exp_enemies_pure)->x(), c.teamWidth + 7) << c.width;
    }
}

TEST_F(MainWindowTest, ControlsShowAndWriteBackTheirState) {
    TVantrelForm& f = form();
    window.setText(ctl::Label_map, "Прохоровка");
    EXPECT_EQ(find<QLabel>(ctl::Label_map)->text(), "Прохоровка");
    // For a tab page the text is the caption of its tab, which belongs to the tab widget and is
    // found through the page's index.
    window.setText(ctl::MultiExp, "Опыт");
    auto* multi = find<QTabWidget>(ctl::Multi);
    EXPECT_EQ(multi->tabText(multi->indexOf(find<QWidget>(ctl::MultiExp))), "Опыт");
    window.setText(ctl::StatusBar, "Текущий реплей: 1");
    EXPECT_EQ(f.statusBar()->currentMessage(), "Текущий реплей: 1");

    // The click goes from widget to state, the setChecked below from state to widget.
    auto* check = find<QCheckBox>(ctl::MultiGroupPlayers);
    check->click();
    EXPECT_TRUE(window.checked(ctl::MultiGroupPlayers));
    window.setChecked(ctl::MultiGroupPlayers, false);
    EXPECT_FALSE(check->isChecked());

    auto* path = find<QLineEdit>(ctl::ReplayPath);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(path, &key);
    EXPECT_EQ(window.text(ctl::ReplayPath), "a");

    auto* tabs = find<QTabWidget>(ctl::AnalyseType);
    window.setCurrentTab(ctl::AnalyseType, ctl::Options);
    EXPECT_EQ(tabs->currentWidget()->objectName(), ctl::Options);
    // The same pair for tabs: above the state moved the widget, here the widget has to move the
    // state.
    tabs->setCurrentIndex(tabs->indexOf(find<QWidget>(ctl::SeriesReplays)));
    EXPECT_EQ(window.currentTab(ctl::AnalyseType), ctl::SeriesReplays);
}

TEST_F(MainWindowTest, VisibilityAndEnabledStateFollowTheModelExceptForHiddenControls) {
    TVantrelForm& f = form();
    f.show();
    auto* list = find<QListWidget>(ctl::Label_replaysList);
    EXPECT_FALSE(list->isVisibleTo(&f));
    window.list(ctl::Label_replaysList).add("/r/a.wotreplay");
    // The line before changes the state's list directly; this call announces the change so that
    // the widget is filled again.
    window.listChanged(ctl::Label_replaysList);
    window.setVisible(ctl::Label_replaysList, true);
    // isVisible() also needs the page around the list to be shown, so its tab is made current
    // first.
    window.setCurrentTab(ctl::AnalyseType, ctl::SeriesReplays);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "/r/a.wotreplay");

    // The state asks for a visible button, yet it has to stay hidden: for such controls the
    // window's own choice outranks the model.
    window.setVisible(ctl::SingleReplayAnalyse, true);
    EXPECT_FALSE(find<QPushButton>(ctl::SingleReplayAnalyse)->isVisibleTo(&f));
    EXPECT_FALSE(find<QWidget>(ctl::gp_options_remote_export)->isVisibleTo(&f));
    EXPECT_FALSE(find<QLabel>(ctl::Label_common_win)->isVisibleTo(&f));
    window.setEnabled(ctl::bt_Refresh, false);
    EXPECT_FALSE(find<QPushButton>(ctl::bt_Refresh)->isEnabled());
}

TEST_F(MainWindowTest, ButtonsAndTableEventsReachTheirHandlers) {
    QStringList calls;
    // Pointers to members let one loop replace several handlers. ViewReplayClick is bound here but
    // nothing below triggers it, so its name must be missing from the calls.
    const std::pair<const char*, Handlers::Action Handlers::*> actions[] = {
        {"OpenReplayClick", &Handlers::OpenReplayClick},
        {"SeriesAnalysisButtonClick", &Handlers::SeriesAnalysisButtonClick},
        {"bt_DeleteSelectedClick", &Handlers::bt_DeleteSelectedClick},
        {"bt_UpdateTankNamesClick", &Handlers::bt_UpdateTankNamesClick},
        {"ViewReplayClick", &Handlers::ViewReplayClick},
    };
    for (const auto& [name, action] : actions) handlers.*action = [&calls, name] { calls.append(name); };
    // The text is read when the handler runs, so "change:en" proves that the state was updated
    // before the call.
    handlers.cb_language_selectorChange = [&] {
        calls.append("change:" + window.text(ctl::cb_language_selector));
    };
    handlers.SingleGridsFixedCellClick = [&](StringGrid& sender, int column, int row) {
        calls.append(QStringLiteral("title:%1:%2:%3").arg(sender.name()).arg(column).arg(row));
    };
    // Set before the window is built, which has to take the two items over.
    window.list(ctl::cb_language_selector).setItems({"ru", "en"});
    TVantrelForm& f = form();
    f.show();
    for (const Control button :
         {ctl::OpenReplay, ctl::SeriesAnalysisButton, ctl::bt_DeleteSelected, ctl::bt_UpdateTankNames})
        find<QPushButton>(button)->click();

    auto* selector = find<QComboBox>(ctl::cb_language_selector);
    ASSERT_EQ(selector->count(), 2);
    selector->setCurrentIndex(1);
    // Qt emits activated only when a user picks an item, not for setCurrentIndex, so the test
    // emits it itself.
    emit selector->activated(1);

    GridWidget* enemies = f.gridWidget(ctl::EnemiesGrid);
    const CellRect title = enemies->grid().cellRect(6, 0);
    // The middle of title 6 keeps the point away from the column's borders, where a press could
    // mean something else than a click.
    const QPoint at((title.left + title.right) / 2, 5);
    // A click needs both events. On the release the left button is still the cause, but no button
    // is held any more.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, enemies->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(enemies->viewport(), &event);
    }
    EXPECT_EQ(calls, (QStringList{"OpenReplayClick", "SeriesAnalysisButtonClick", "bt_DeleteSelectedClick",
                                  "bt_UpdateTankNamesClick", "change:en", "title:EnemiesGrid:6:0"}));
}

// A pick of a new item in each drop-down list runs that list's own handler,
// once the state holds the picked item; the item already shown runs none.
TEST_F(MainWindowTest, AListPickRunsItsOwnHandler) {
    QStringList calls;
    const struct {
        ComboBoxId list;
        Handlers::Action Handlers::*handler;
    } lists[] = {
        {ctl::cb_language_selector, &Handlers::cb_language_selectorChange},
        {ctl::cb_StatsGrouping, &Handlers::cb_StatsGroupingChange},
        {ctl::cb_StatsRange, &Handlers::cb_StatsRangeChange},
    };
    for (const auto& [list, handler] : lists) {
        window.list(list).setItems({"first", "second"});
        window.setText(list, "first");
        // The list is captured by value because the handler is called long after this round of the
        // loop is over.
        handlers.*handler = [&calls, this, list] { calls.append(list.text() + u':' + window.text(list)); };
    }
    form().show();
    for (const auto& [list, handler] : lists) {
        auto* combo = find<QComboBox>(list);
        ASSERT_EQ(combo->count(), 2) << list;
        // "first" is already shown, so this pick must be ignored; only the next one counts. Six
        // signals in all therefore leave three calls.
        emit combo->activated(0);
        combo->setCurrentIndex(1);
        emit combo->activated(1);
    }
    EXPECT_EQ(calls,
              (QStringList{"cb_language_selector:second", "cb_StatsGrouping:second", "cb_StatsRange:second"}));
}

TEST_F(MainWindowTest, CatalogueSelectionsReachTheirHandler) {
    QStringList selections;
    handlers.ReplaysListSelectionChange = [&](StringGrid& sender, int top, int bottom) {
        selections.append(QStringLiteral("%1:%2-%3").arg(sender.name()).arg(top).arg(bottom));
    };
    // Selecting through the table itself must give the handler the same first and last row, along
    // with the table they belong to.
    form().gridWidget(ctl::sg_FavoriteReplays)->selectRows(2, 5);
    EXPECT_EQ(selections, QStringList{"sg_FavoriteReplays:2-5"});
}

TEST_F(MainWindowTest, TitlesAndButtonsShowTheirToolTips) {
    // Set before the window exists, so the tips have to be picked up when it is built; the second
    // setToolTip on the button covers a change while it is shown.
    window.setToolTip(ctl::bt_Refresh, "Read the folder again");
    window.setColumnToolTip(ctl::sg_AllReplays, 8, "Mastery badge");
    form().show();
    EXPECT_EQ(find<QPushButton>(ctl::bt_Refresh)->toolTip(), "Read the folder again");
    window.setToolTip(ctl::bt_Refresh, "Прочитать папку заново");  // a language switch
    EXPECT_EQ(find<QPushButton>(ctl::bt_Refresh)->toolTip(), "Прочитать папку заново");

    GridWidget* table = form().gridWidget(ctl::sg_AllReplays);
    // Whether the table showed a tip for the cell (it shows what the title's tip says).
    auto tipShownAt = [&](int column, int row) {
        const CellRect cell = table->viewRect(column, row);
        const QPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &help);
        // Qt events start out accepted, so false means that the table turned this one down and had
        // no tip to show.
        return help.isAccepted();
    };
    // Adds data rows, so that cell (8, 1) exists right under the title that has a tip.
    window.grid(ctl::sg_AllReplays).setRowCount(3);
    EXPECT_FALSE(tipShownAt(2, 0)) << "a title without a tip";
    EXPECT_FALSE(tipShownAt(8, 1)) << "a data cell tells nothing";
    // Checked last, so that the tip text read next is the one this call has shown.
    EXPECT_TRUE(tipShownAt(8, 0));
    EXPECT_EQ(QToolTip::text(), "Mastery badge");
}

TEST_F(MainWindowTest, AConversionErrorInAHandlerBecomesAMessage) {
    // The exception must not leave the click: the window has to catch it and turn the text "12a"
    // into a message for the user.
    handlers.bt_RefreshClick = [] { throw ConversionError("12a"); };
    form();
    find<QPushButton>(ctl::bt_Refresh)->click();
    EXPECT_EQ(desktop.messages, QStringList{"'12a' is not a valid number"});
}

TEST_F(MainWindowTest, DroppedFilesGoToTheDropCommand) {
    TVantrelForm& f = form();
    f.show();
    // Sends the enter event and then the drop, as a real drag does. The data lives on the stack,
    // which is enough because both sends finish before the lambda returns.
    auto drop = [&](const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths) urls.append(QUrl::fromLocalFile(p));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f, &event);
    };
    // Given as b before a, while the list is expected to begin with a: the dropped paths are
    // sorted. Several files lead to the series page.
    drop({"/r/b.wotreplay", "/r/a.wotreplay"});
    auto* list = find<QListWidget>(ctl::Label_replaysList);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "/r/a.wotreplay");
    EXPECT_EQ(find<QTabWidget>(ctl::AnalyseType)->currentWidget()->objectName(), ctl::SeriesReplays);

    // One file alone is opened at once, its path is shown and the single replay page comes to the
    // front.
    drop({"/r/c.wotreplay"});
    EXPECT_EQ(pages.opened, QStringList{"/r/c.wotreplay"});
    EXPECT_EQ(find<QLineEdit>(ctl::ReplayPath)->text(), "/r/c.wotreplay");
    EXPECT_EQ(find<QTabWidget>(ctl::AnalyseType)->currentWidget()->objectName(), ctl::SingleReplay);
}

TEST_F(MainWindowTest, StartAndCloseRunTheirHandlers) {
    QStringList calls;
    // Bound before form(), or the start would be over before anyone could note it.
    handlers.FormCreate = [&] { calls.append("create"); };
    handlers.FormClose = [&] { calls.append("close"); };
    form().show();
    EXPECT_EQ(calls, QStringList{"create"});
    form().close();
    // The whole list is compared, so a second start or a second close would fail the test as well.
    EXPECT_EQ(calls, (QStringList{"create", "close"}));
}

}  // namespace
}  // namespace vantrel
