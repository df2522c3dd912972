/*
 * Runs one analysis of the listed replays when the button is clicked. The click takes the list as
 * it stands, orders it by battle time, empties the tables and results_, then reads the replays one
 * by one through a SeriesRun; a LongOperation follows each of them and can end the loop early.
 * What was read is then completed, totalled, laid out and drawn. running_, results_ and orders_
 * outlive the call: running_ bars a second run, and orders_ has to be emptied together with
 * results_.
 */
#include <chrono>

#include "model/desktop.h"
#include "model/elapsed_text.h"
#include "model/file_failure_texts.h"
#include "model/long_operation.h"
#include "model/window_state.h"
#include "refdata/ini_store.h"
#include "model/portal_holders.h"
#include "refdata/tank_names.h"
#include "series/additional_finalize.h"
#include "series/battle_order.h"
#include "series/series_analysis.h"
#include "series/series_page.h"
#include "series/series_texts.h"
#include "single/zero_labels.h"
#include "tables/grid_operations.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

using namespace series_controls;

constexpr auto kProgress = ctl::SeriesProgress;

// Holds the run's lock and gives the window back its button and hides the
// progress, however the run ends.
class RunLock {
public:
    RunLock(bool& running, WindowState& window) : running_(running), window_(window) {
        running_ = true;
        window_.setEnabled(kRunButton, false);
    }
    // The click handler holds the lock to its end, so the button comes back only after the sheets
    // are drawn and the unreadable files are reported.
    ~RunLock() {
        window_.setVisible(kProgress, false);
        window_.setEnabled(kRunButton, true);
        running_ = false;
    }
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

private:
    bool& running_;
    WindowState& window_;
};

// The time the run took, then where the replays it set aside went.
QString runStatusText(const WindowState& window, double seconds, const MovedReplays& moved) {
    QString text = ElapsedTimeText(window, seconds);
    if (!moved.empty()) text += u' ' + moved.statusText(window.text(series_holders::kMovedReplays));
    return text;
}

void prepareTables(WindowState& window, const SeriesGrids& grids, int replays) {
    for (StringGrid* grid : grids) {
        StringGrid::Batch batch(*grid);
        // Dropping the battle columns first leaves no title of an earlier run
        // in a column whose battle fails.
        grid->setColumnCount(2);
        // Name, tank and one column per replay: 10 replays give 12 columns. The total and average
        // columns come with the final drawing, which makes it 14 if all 10 battles are in the
        // results.
        grid->setColumnCount(replays + 2);
        grid->setRowCount(18);
        ClearGridData(*grid);
    }
    ClearGridData(window.grid(kSummaryGrid));
    // Row 0 stays, since ReadSeriesWords takes the enemies' titles from it.
    window.grid(kEnemiesGrid).setRowCount(1);
}

}  // namespace

void SeriesPage::SeriesAnalysisButtonClick() {
    if (running_) return;
    WindowState& window = context_.window;
    // The list as it stands when the run starts; files dropped meanwhile wait for the next run.
    const QStringList listed = window.list(kReplayList).items();
    if (listed.isEmpty()) {
        context_.desktop.showMessage(window.text(series_holders::kDragAndDrop));
        return;
    }
    RunLock lock(running_, window);
    const QStringList replays = InBattleTimeOrder(listed);
    window.setVisible(kReplayList, false);
    // The battle tab keeps what it shows.
    ZeroAuthorValueLabels(window);

    const int count = int(replays.size());
    const SeriesGrids grids(window);
    prepareTables(window, grids, count);
    window.setText(kSeriesPlayerSearchHolder, QString());
    results_ = SeriesResults{};
    results_.groupPlayers = window.checked(kGroupPlayers);
    results_.additional = window.checked(kAdditional);
    // orderOf checks an order only by its length, so one left from an earlier run with as many
    // players would shuffle the new rows.
    orders_ = SeriesOrders{};
    sortHintEmptied_ = false;
    seriesChanged();

    ProgressState& progress = window.progress();
    progress.minimum = 0;
    progress.maximum = count - 1;
    progress.position = 0;
    window.progressChanged();
    window.setVisible(kProgress, true);

    const auto started = std::chrono::steady_clock::now();
    int done = 0;
    UnreadableFiles unreadable;
    MovedReplays moved;
    {
        const IniStore store(context_.tanksIniPath());
        const TankNames names = TankNamesFor(context_, store);
        SeriesRun run(window, context_.desktop, names, results_, words());
        // The callback reads replays[done - 1], so it may run only once done has been raised; that
        // is why ++done stands before itemDone().
        LongOperation operation(window, context_.desktop, [&] {
            window.setText(kStatusBar, window.text(series_holders::kCurrentReplay) + u' ' + replays[done - 1]);
            progress.position = done - 1;
            window.progressChanged();
        });
        while (done < count) {
            SeriesAnalysis(run, replays[done]);
            ++done;
            if (!operation.itemDone()) break;
        }
        unreadable = run.unreadable;
        moved = run.moved;
        if (!run.failedMoves.empty())
            context_.desktop.showMessage(FileFailuresMessage(run.failedMoves, FileFailureTextsOf(window)));
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    // seconds and moved are captured by value and the window comes in as an argument, so the text
    // can be built again after this method has returned.
    context_.statusReport.show(window, [seconds = elapsed.count(), moved](const WindowState& words) {
        return runStatusText(words, seconds, moved);
    });

    // A stopped run is finished over the battles it read.
    AdditionalFinalize(window, results_.author);
    ComputeTotals(results_);
    // Read only now, unlike the two options above, so a change made during the run still counts.
    results_.totalsInFront = window.checked(kToBegin);
    seriesChanged();
    DrawSeriesSheets(window, LayOutSeries(results_, orders_, words(), false), false);
    unreadable.report(window, context_.desktop);
}

}  // namespace vantrel
