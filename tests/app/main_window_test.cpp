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
#include <QUrl>

#include "app/grid_widget.h"
#include "base/conversion_error.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

using testing::WindowFixture;

class MainWindowTest : public ::testing::Test, public WindowFixture {};

TEST_F(MainWindowTest, ResizeSplitsTheTeamTables) {
    const struct {
        int width, teamWidth;
    } cases[] = {{869, 408}, {870, 409}, {871, 410}, {873, 410}, {1200, 574}};
    TVantrelForm& f = form();
    f.show();
    // The rule works on the window's outer size, frame included.
    const QSize frame = f.frameGeometry().size() - f.size();
    EXPECT_EQ(f.minimumSize() + frame, QSize(869, 510));
    for (const auto& c : cases) {
        f.resize(c.width - frame.width(), 600);
        QApplication::processEvents();
        ASSERT_EQ(f.frameGeometry().width(), c.width);
        const GridWidget* allies = f.gridWidget("AlliesGrid");
        const GridWidget* enemies = f.gridWidget("EnemiesGrid");
        EXPECT_EQ(allies->width(), c.teamWidth) << c.width;
        EXPECT_EQ(enemies->width(), c.teamWidth) << c.width;
        EXPECT_EQ(enemies->x(), c.teamWidth + 7) << c.width;
        EXPECT_EQ(find<QLabel>("Label_exp_enemies_pure")->x(), c.teamWidth + 7) << c.width;
    }
}

TEST_F(MainWindowTest, ControlsShowAndWriteBackTheirState) {
    TVantrelForm& f = form();
    window.setText("Label_map", "Прохоровка");
    EXPECT_EQ(find<QLabel>("Label_map")->text(), "Прохоровка");
    window.setText("MultiExp", "Опыт");
    auto* multi = find<QTabWidget>("Multi");
    EXPECT_EQ(multi->tabText(multi->indexOf(find<QWidget>("MultiExp"))), "Опыт");
    window.setText("StatusBar", "Текущий реплей: 1");
    EXPECT_EQ(f.statusBar()->currentMessage(), "Текущий реплей: 1");

    auto* check = find<QCheckBox>("MultiGroupPlayers");
    check->click();
    EXPECT_TRUE(window.checked("MultiGroupPlayers"));
    window.setChecked("MultiGroupPlayers", false);
    EXPECT_FALSE(check->isChecked());

    auto* path = find<QLineEdit>("ReplayPath");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(path, &key);
    EXPECT_EQ(window.text("ReplayPath"), "a");

    auto* tabs = find<QTabWidget>("AnalyseType");
    window.setCurrentTab("AnalyseType", "Options");
    EXPECT_EQ(tabs->currentWidget()->objectName(), "Options");
    tabs->setCurrentIndex(tabs->indexOf(find<QWidget>("SeriesReplays")));
    EXPECT_EQ(window.currentTab("AnalyseType"), "SeriesReplays");
}

TEST_F(MainWindowTest, VisibilityAndEnabledStateFollowTheModelExceptForHiddenControls) {
    TVantrelForm& f = form();
    f.show();
    auto* list = find<QListWidget>("Label_replaysList");
    EXPECT_FALSE(list->isVisibleTo(&f));
    window.list("Label_replaysList").add("/r/a.wotreplay");
    window.listChanged("Label_replaysList");
    window.setVisible("Label_replaysList", true);
    window.setCurrentTab("AnalyseType", "SeriesReplays");
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "/r/a.wotreplay");

    window.setVisible("SingleReplayAnalyse", true);
    EXPECT_FALSE(find<QPushButton>("SingleReplayAnalyse")->isVisibleTo(&f));
    EXPECT_FALSE(find<QWidget>("gp_options_remote_export")->isVisibleTo(&f));
    EXPECT_FALSE(find<QLabel>("Label_common_win")->isVisibleTo(&f));
    window.setEnabled("bt_Refresh", false);
    EXPECT_FALSE(find<QPushButton>("bt_Refresh")->isEnabled());
}

TEST_F(MainWindowTest, ButtonsAndTableEventsReachTheHandlersOfTheirNames) {
    QStringList calls;
    for (const char* name : {"OpenReplayClick", "SeriesAnalysisButtonClick", "bt_DeleteSelectedClick",
                             "bt_UpdateTankNamesClick", "ViewReplayClick"})
        handlers.set(name, [&calls, name] { calls.append(name); });
    handlers.set("cb_language_selectorChange",
                 [&] { calls.append("change:" + window.text("cb_language_selector")); });
    handlers.setCellClick("SingleGridsFixedCellClick", [&](StringGrid& sender, int column, int row) {
        calls.append(QStringLiteral("title:%1:%2:%3").arg(sender.name()).arg(column).arg(row));
    });
    window.list("cb_language_selector").setItems({"ru", "en"});
    TVantrelForm& f = form();
    f.show();
    for (const char* button :
         {"OpenReplay", "SeriesAnalysisButton", "bt_DeleteSelected", "bt_UpdateTankNames"})
        find<QPushButton>(button)->click();

    auto* selector = find<QComboBox>("cb_language_selector");
    ASSERT_EQ(selector->count(), 2);
    selector->setCurrentIndex(1);
    emit selector->activated(1);

    GridWidget* enemies = f.gridWidget("EnemiesGrid");
    const CellRect title = enemies->grid().cellRect(6, 0);
    const QPoint at((title.left + title.right) / 2, 5);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, enemies->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(enemies->viewport(), &event);
    }
    EXPECT_EQ(calls, (QStringList{"OpenReplayClick", "SeriesAnalysisButtonClick", "bt_DeleteSelectedClick",
                                  "bt_UpdateTankNamesClick", "change:en", "title:EnemiesGrid:6:0"}));
}

TEST_F(MainWindowTest, CatalogueSelectionsReachTheirHandler) {
    QStringList selections;
    handlers.setRowsSelected("ReplaysListSelectionChange", [&](StringGrid& sender, int top, int bottom) {
        selections.append(QStringLiteral("%1:%2-%3").arg(sender.name()).arg(top).arg(bottom));
    });
    form().gridWidget("sg_FavoriteReplays")->selectRows(2, 5);
    EXPECT_EQ(selections, QStringList{"sg_FavoriteReplays:2-5"});
}

TEST_F(MainWindowTest, AConversionErrorInAHandlerBecomesAMessage) {
    handlers.set("bt_RefreshClick", [] { throw ConversionError("12a"); });
    form();
    find<QPushButton>("bt_Refresh")->click();
    EXPECT_EQ(desktop.messages, QStringList{"'12a' is not a valid number"});
}

TEST_F(MainWindowTest, DroppedFilesGoToTheDropCommand) {
    QStringList analysed;
    handlers.set("SingleReplayAnalyseClick", [&] { analysed.append(window.text("ReplayPath")); });
    TVantrelForm& f = form();
    f.show();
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
    drop({"/r/b.wotreplay", "/r/a.wotreplay"});
    auto* list = find<QListWidget>("Label_replaysList");
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "/r/a.wotreplay");
    EXPECT_EQ(find<QTabWidget>("AnalyseType")->currentWidget()->objectName(), "SeriesReplays");

    drop({"/r/c.wotreplay"});
    EXPECT_EQ(analysed, QStringList{"/r/c.wotreplay"});
    EXPECT_EQ(find<QLineEdit>("ReplayPath")->text(), "/r/c.wotreplay");
    EXPECT_EQ(find<QTabWidget>("AnalyseType")->currentWidget()->objectName(), "SingleReplay");
}

TEST_F(MainWindowTest, StartAndCloseRunTheirHandlers) {
    QStringList calls;
    handlers.set("FormCreate", [&] { calls.append("create"); });
    handlers.set("FormClose", [&] { calls.append("close"); });
    form().show();
    EXPECT_EQ(calls, QStringList{"create"});
    form().close();
    EXPECT_EQ(calls, (QStringList{"create", "close"}));
}

}  // namespace
}  // namespace vantrel
