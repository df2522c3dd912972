// A series run of 2,000 battles of thirty new players each in the real main
// window, shown on the offscreen platform, with the charts tab current against
// the same run with the experience table's tab current: what showing the
// charts adds to a run (meant: at most a fifth). Its players have one battle
// each, so by default the charts leave them all out; the third case charts
// all 60,000.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <optional>

#include "app/series_chart_widget.h"
#include "app/vantrel_src.h"
#include "app/qt_desktop.h"
#include "model/control_names.h"
#include "support/random_battles.h"
#include "window/vantrel_model.h"

namespace {

using namespace vantrel;

constexpr int kBattles = 2000;

// Written once, outside the clock.
const QStringList& randomBattles() {
    static QTemporaryDir folder;
    static const QStringList paths = [] {
        if (!testing::WriteRandomBattles(folder.path(), kBattles)) return QStringList();
        QStringList files;
        for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("*.wotreplay")}, QDir::Files))
            files.append(QDir(folder.path()).filePath(name));
        return files;
    }();
    return paths;
}

void BM_SeriesShown2000(benchmark::State& state, PageId tab, std::optional<int> minimumBattles) {
    const QStringList& replays = randomBattles();
    if (replays.size() != kBattles) {
        state.SkipWithError("the battles could not be written");
        return;
    }
    QTemporaryDir programDir;
    WindowState window;
    QtDesktop desktop(window);
    VantrelModel model(window, desktop, programDir.path());
    TVantrelForm form(model.context(), model.handlers());
    form.chartWidget()->setSource([&](ChartFigure sortBy) { return model.series().chart(sortBy); });
    form.chartWidget()->setMinimumBattles(minimumBattles);
    desktop.setWindow(&form);
    form.resize(1200, 800);
    form.show();
    window.setCurrentTab(ctl::AnalyseType, ctl::SeriesReplays);
    window.setCurrentTab(ctl::Multi, tab);
    QApplication::processEvents();
    for (auto _ : state) {
        ListControl& list = window.list(ctl::Label_replaysList);
        list.clear();
        for (const QString& path : replays) list.add(path);
        model.handlers().SeriesAnalysisButtonClick();
        QApplication::processEvents();  // the tables and the chart reach the screen
        benchmark::DoNotOptimize(model.series().results().battles.size());
    }
    state.counters["battles"] = double(model.series().results().battles.size());
}
BENCHMARK_CAPTURE(BM_SeriesShown2000, charts, ctl::MultiCharts, std::nullopt)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SeriesShown2000, charts_everyone, ctl::MultiCharts, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SeriesShown2000, exp, ctl::MultiExp, std::nullopt)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
