/*
 * Connects the window's events to the single battle tab and runs the analysis of one replay. The
 * ways to start it all put a path into the ReplayPath label and end in SingleReplayAnalyseClick,
 * which fills shown_, draws it, sorts the tables and reports the time. shown_ outlives the click,
 * even after a failure, so that Redraw can repeat the labels and tank names without reading the
 * replay again. The table handlers work on the grids' current contents instead.
 */
#include "single/battle_page.h"

#include <QFileInfo>
#include <QUrl>
#include <chrono>

#include "base/conversion_error.h"
#include "base/native_files.h"
#include "model/control_names.h"
#include "model/elapsed_text.h"
#include "model/portal_holders.h"
#include "refdata/ini_store.h"
#include "refdata/tank_names.h"
#include "replay/replay_decode_failure.h"
#include "single/battle_analysis.h"
#include "single/battle_drawing.h"
#include "single/single_analysis_error.h"
#include "single/single_failure_message.h"
#include "single/team_tables.h"
#include "tables/grid_sort.h"

namespace vantrel {

// The handlers capture this, so the page must stay alive, at the same address, for as long as they
// can be called.
void BattlePage::registerHandlers(Handlers& handlers) {
    handlers.SingleReplayAnalyseClick = [this] { SingleReplayAnalyseClick(); };
    handlers.OpenReplayClick = [this] { OpenReplayClick(); };
    handlers.ViewReplayClick = [this] { ViewReplayClick(); };
    handlers.SingleGridsDrawCell = SingleGridsDrawCell;
    // Sorting throws ConversionError on a cell that is no number; catching it here turns that into
    // a message instead of letting it leave the event handler.
    handlers.SingleGridsFixedCellClick = [this](StringGrid&, int column, int) {
        try {
            SingleGridsFixedCellClick(column);
        } catch (const ConversionError& error) {
            context_.desktop.showMessage(error.message(), Desktop::Buttons::Ok);
        }
    };
    // One method serves both tables, because the clicked grid arrives as an argument.
    handlers.AlliesGridDblClick = std::bind_front(&BattlePage::TeamGridDblClick, this);
    handlers.EnemiesGridDblClick = std::bind_front(&BattlePage::TeamGridDblClick, this);
}

void BattlePage::SingleReplayAnalyseClick() {
    const auto started = std::chrono::steady_clock::now();
    WindowState& window = context_.window;
    Desktop& desktop = context_.desktop;
    window.setCurrentTab(ctl::AnalyseType, ctl::SingleReplay);
    // Read again only when the file changed since the last analysis.
    const IniStore& store = context_.tanksIniForReading();

    // The dialog appears only when the label names no regular file. Cancelling it returns before
    // shown_ is replaced, so the battle on display stays.
    if (!IsRegularFile(window.text(ctl::ReplayPath))) {
        const auto picked = desktop.chooseReplayFile();
        if (!picked) {
            desktop.tone(400, 200);
            return;
        }
        window.setText(ctl::ReplayPath, *picked);
    }
    const QString path = window.text(ctl::ReplayPath);

    // Starts from an empty battle and drops the old one. AnalyseBattle writes straight into it, so
    // what was read before an exception is still there to draw.
    shown_.emplace();
    const auto draw = [&] { DrawSingleBattle(window, *shown_, context_.currentLanguage); };
    // Draws before showing the message, so the tab already displays what could be read while the
    // message is open.
    const auto fail = [&](const SingleAnalysisError& error) {
        draw();
        desktop.showMessage(SingleFailureMessage(window, path, error), Desktop::Buttons::Ok);
    };
    // Declared outside the try block because the ReplayDecodeFailure branch asks whether a notice
    // was already recorded.
    Notices notices;
    try {
        const bool stoppedWithMessage =
            !AnalyseBattle(desktop, window, notices, TankNamesFor(context_, store), path, *shown_, draw);
        draw();
        if (stoppedWithMessage) return;
        // Sorting follows the last draw, which would reset the order, and stays inside the try so
        // that a bad experience figure is reported by the ConversionError branch.
        if (shown_->finished) SortTeamTablesByExperience(window);
    } catch (const SingleAnalysisError& error) {
        fail(error);
        return;
    } catch (const ConversionError& error) {
        fail(SingleAnalysisError::notANumber(QString(), error.text()));
        return;
    } catch (const ReplayDecodeFailure&) {
        // The decoder's own message, when it showed one, already says why.
        if (notices.empty())
            fail(SingleAnalysisError::undecodable());
        else
            draw();
        return;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    // The seconds are captured by value, as elapsed ends with this method, and the words are a
    // parameter, so the text can be built from whatever state is passed in.
    context_.statusReport.show(
        window, [seconds = elapsed.count()](const WindowState& words) { return ElapsedTimeText(words, seconds); });
}

// A path that is no regular file leads to the file dialog, as with the button.
void BattlePage::OpenAsSingleBattle(const QString& path) {
    context_.window.setText(ctl::ReplayPath, path);
    SingleReplayAnalyseClick();
}

// Avoids DrawSingleBattle, which would put the rows back in the record's order and lose the user's
// sorting.
void BattlePage::Redraw() {
    if (!shown_) return;
    DrawBattleLabels(context_.window, *shown_, context_.currentLanguage);
    if (shown_->teams)
        RenameTeamTanks(context_.window, *shown_->teams, TankNamesFor(context_, context_.tanksIniForReading()));
}

void BattlePage::OpenReplayClick() {
    const auto picked = context_.desktop.chooseReplayFile();
    if (!picked) return;
    context_.window.setText(ctl::ReplayPath, *picked);
    SingleReplayAnalyseClick();
}

void BattlePage::ViewReplayClick() {
    const QString path = context_.window.text(ctl::ReplayPath);
    if (QFileInfo(path).isFile()) context_.desktop.open(path);
}

// Sorts both tables by the same column, whichever header was clicked; a ConversionError passes to
// the handler set in registerHandlers.
void BattlePage::SingleGridsFixedCellClick(int column) {
    if (!TeamColumnSortable(column)) return;
    SortByNumber(context_.window.grid(ctl::AlliesGrid), column);
    SortByNumber(context_.window.grid(ctl::EnemiesGrid), column);
}

// Clicks outside a data row, or in a column other than name and clan, do nothing.
void BattlePage::TeamGridDblClick(const StringGrid& grid, std::optional<GridCell> cell) {
    if (!cell || cell->row < grid.fixedRows() || cell->row >= grid.rowCount()) return;
    const bool name = cell->column == kTeamNameColumn;
    if (!name && cell->column != kTeamClanColumn) return;
    // The name column leads to the player's page by account id, the clan column to the clan's page
    // by clan id; an id of 0 opens nothing.
    const QString id = grid.cell(name ? kTeamAccountIdColumn : kTeamClanIdColumn, cell->row);
    if (id == QLatin1String("0")) return;
    // The account id is passed along with the stored region even when the clan cell was clicked.
    const QString region =
        BattleRegion(context_.window.text(kBattleRegionHolder), grid.cell(kTeamAccountIdColumn, cell->row));
    const PortalBases portals = RegionPortalBases(region, IniStore(context_.tanksIniPath()), context_.window);
    // Percent encoding yields plain ASCII, so the Latin-1 conversion loses nothing.
    context_.desktop.open((name ? portals.player : portals.clan) +
                          QString::fromLatin1(QUrl::toPercentEncoding(id)));
}

}  // namespace vantrel
