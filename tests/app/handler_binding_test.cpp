/*
 * Checks two links between the window and the code behind it: whether the listed event handlers
 * are bound, and whether the names its widgets carry are known controls. Both tests ask the
 * fixture for the window first and then only look, so no event is sent and no handler runs. Misses
 * are gathered in a string list that is tested once at the end, which lets one failing run name
 * them all. The first test knows just the handlers in its table, while the second finds its
 * widgets by walking the window.
 */
#include <gtest/gtest.h>

#include <QTabBar>
#include <utility>

#include "shell_fixture.h"

namespace vantrel {
namespace {

class ProgramHandlerBindingTest : public ::testing::Test, public testing::ShellFixture {};

// Every event the window binds goes to a handler the program's model (or the
// window itself) has bound: an empty one would make its event do nothing.
TEST_F(ProgramHandlerBindingTest, EveryEventOfTheWindowHasItsHandler) {
    // Called for its effect alone, before the handlers are read from the model.
    form();
    const Handlers& h = model().handlers();
    // Each row pairs a name written by hand with the bound state taken at this moment; a handler
    // without a row here is not looked at, so a new one needs its own row.
    const std::pair<const char*, bool> bound[] = {
        {"FormCreate", bool(h.FormCreate)},
        {"FormClose", bool(h.FormClose)},
        {"AboutClick", bool(h.AboutClick)},
        {"AboutLanguageLoad", bool(h.AboutLanguageLoad)},
        {"cb_language_selectorChange", bool(h.cb_language_selectorChange)},
        {"bt_UpdateTankNamesClick", bool(h.bt_UpdateTankNamesClick)},
        {"bt_SaveChartClick", bool(h.bt_SaveChartClick)},
        {"HTMLExportClick", bool(h.HTMLExportClick)},
        {"XlsExportClick", bool(h.XlsExportClick)},
        {"SingleReplayAnalyseClick", bool(h.SingleReplayAnalyseClick)},
        {"OpenReplayClick", bool(h.OpenReplayClick)},
        {"ViewReplayClick", bool(h.ViewReplayClick)},
        {"SingleGridsDrawCell", bool(h.SingleGridsDrawCell)},
        {"SingleGridsFixedCellClick", bool(h.SingleGridsFixedCellClick)},
        {"AlliesGridDblClick", bool(h.AlliesGridDblClick)},
        {"EnemiesGridDblClick", bool(h.EnemiesGridDblClick)},
        {"SeriesAnalysisButtonClick", bool(h.SeriesAnalysisButtonClick)},
        {"SeriesGridFixedCellClick", bool(h.SeriesGridFixedCellClick)},
        {"SeriesGridSummaryFixedCellClick", bool(h.SeriesGridSummaryFixedCellClick)},
        {"SeriesGridExpDrawCell", bool(h.SeriesGridExpDrawCell)},
        {"SeriesGridShotsDrawCell", bool(h.SeriesGridShotsDrawCell)},
        {"SeriesGridsMouseWheelDown", bool(h.SeriesGridsMouseWheelDown)},
        {"SeriesGridsMouseWheelUp", bool(h.SeriesGridsMouseWheelUp)},
        {"SeriesGridExpDblClick", bool(h.SeriesGridExpDblClick)},
        {"bt_SelectFolderClick", bool(h.bt_SelectFolderClick)},
        {"bt_RefreshClick", bool(h.bt_RefreshClick)},
        {"ed_AllReplaysFolderDblClick", bool(h.ed_AllReplaysFolderDblClick)},
        {"bt_AddToFavoritesClick", bool(h.bt_AddToFavoritesClick)},
        {"bt_DeleteSelectedClick", bool(h.bt_DeleteSelectedClick)},
        {"bt_ProcessInVTClick", bool(h.bt_ProcessInVTClick)},
        {"ed_ReplaysFilterChange", bool(h.ed_ReplaysFilterChange)},
        {"ed_ApplicationIdChange", bool(h.ed_ApplicationIdChange)},
        {"pc_ReplaysListChange", bool(h.pc_ReplaysListChange)},
        {"ReplaysListDblClick", bool(h.ReplaysListDblClick)},
        {"ReplaysListFixedCellClick", bool(h.ReplaysListFixedCellClick)},
        {"ReplaysListSelectionChange", bool(h.ReplaysListSelectionChange)},
        {"ReplaysListRowPick", bool(h.ReplaysListRowPick)},
        {"ReplaysListOnDrawCell", bool(h.ReplaysListOnDrawCell)},
    };
    // With FormClose and AboutClick empty, the failure would read "FormClose, AboutClick" instead
    // of stopping at the first of them.
    QStringList missing;
    for (const auto& [name, isBound] : bound)
        if (!isBound) missing.append(name);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

// The binder shows the state only of widgets whose name is a control's, so a
// widget named outside the table would silently show nothing.
TEST_F(ProgramHandlerBindingTest, EveryNamedWidgetOfTheWindowIsAControl) {
    QStringList unknown;
    // The search goes down through all levels of children, so widgets deep inside pages are
    // covered too, but not the form itself.
    for (const QWidget* widget : form().findChildren<QWidget*>()) {
        // The scroll buttons of a tab bar are Qt's own.
        if (qobject_cast<const QTabBar*>(widget->parentWidget())) continue;
        const QString name = widget->objectName();
        // Two kinds of name are let through without a lookup: empty ones, which cannot refer to a
        // control, and those with Qt's own "qt_" prefix.
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")) && !Control::find(name))
            unknown.append(name);
    }
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace vantrel
