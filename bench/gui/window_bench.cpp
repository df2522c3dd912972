// The catalogue refresh in the real main window, shown on the offscreen
// platform, against the headless scan of the same 5,000 replays
// (BM_CatalogueScan5000/workers:0): what the shown window adds to a scan.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/qt_desktop.h"
#include "app/vantrel_src.h"
#include "catalogue_folder.h"
#include "model/control_names.h"
#include "window/vantrel_model.h"

namespace {

using namespace vantrel;

QApplication& application() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vantrel-bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void BM_CatalogueRefreshShown5000(benchmark::State& state) {
    application();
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
