// The catalogue refresh in the real main window, shown on the offscreen
// platform, against the headless scan of the same 5,000 replays
// (BM_CatalogueScan5000/workers:0): what the shown window adds to a scan.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/after_first_paint.h"
#include "app/qt_desktop.h"
#include "app/vantrel_src.h"
#include "catalogue_folder.h"
#include "shared_replay_links.h"
#include "model/control_names.h"
#include "window/vantrel_model.h"

namespace {

using namespace vantrel;

void BM_CatalogueRefreshShown5000(benchmark::State& state) {
    const bench::ReplayFolder& replays = bench::replays();
    WindowState window;
    QtDesktop desktop(window);
    VantrelModel model(window, desktop, replays.programDir);
    TVantrelForm form(model.context(), model.handlers());
    desktop.setWindow(&form);
    form.show();
    window.setText(ctl::ed_AllReplaysFolder, replays.folder);
    window.setCurrentTab(ctl::AnalyseType, ctl::ts_ReplaysList);
    QApplication::processEvents();
    model.handlers().bt_RefreshClick();  // warms the cache
    for (auto _ : state) {
        model.handlers().bt_RefreshClick();
        QApplication::processEvents();  // the last rows reach the screen
        benchmark::DoNotOptimize(window.grid(ctl::sg_AllReplays).rowCount());
    }
    state.counters["rows"] = double(window.grid(ctl::sg_AllReplays).rowCount() - 1);
}
BENCHMARK(BM_CatalogueRefreshShown5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace {

// The time of the window's first paint.
class FirstPaint : public QObject {
public:
    std::optional<std::chrono::steady_clock::time_point> at;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !at) at = std::chrono::steady_clock::now();
        return false;
    }
};

// Start to first paint of the shown window as the program starts it (the
// start-up scan on, its folder holding that many real replays), against a
// folder without replays: the scan waits for the window.
void BM_WindowFirstPaint(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir empty;
    const QString folder = count > 0 ? bench::SharedReplayLinks(count) : empty.path() + u'/';
    if (folder.isEmpty()) {
        state.SkipWithError("the shared replays are not there");
        return;
    }
    QTemporaryDir programDir;
    QFile ini(programDir.filePath(QStringLiteral("tanks.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write("[options]\r\nLangLast=ru\r\nAutoProcessReplays=-1\r\nAllReplaysFolder=" + folder.toUtf8() + "\r\n");
    ini.close();
    // The program's objects, destroyed outside the clock.
    struct Program {
        explicit Program(const QString& programDir) : model(window, desktop, programDir) {}
        WindowState window;
        QtDesktop desktop{window};
        VantrelModel model;
        std::unique_ptr<TVantrelForm> form;
    };
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto program = std::make_unique<Program>(programDir.path());
        std::function<void()> startUpScan;
        program->model.catalogue().setStartUpScanPoster(
            [&](std::function<void()> scan) { startUpScan = std::move(scan); });
        program->form = std::make_unique<TVantrelForm>(program->model.context(), program->model.handlers());
        TVantrelForm& form = *program->form;
        program->desktop.setWindow(&form);
        FirstPaint paint;
        form.installEventFilter(&paint);
        form.show();
        if (startUpScan) RunAfterFirstPaint(form, std::move(startUpScan));
        // The scan runs from the event loop once the window has painted: the
        // clock stops at the paint, and the scan is let through before the next start.
        while (!paint.at) QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(std::chrono::duration<double>(*paint.at - start).count());
        form.removeEventFilter(&paint);
        QApplication::processEvents();
        program->form.reset();
        program.reset();
    }
}
BENCHMARK(BM_WindowFirstPaint)->Arg(0)->Arg(50000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
