// The catalogue scan against the bare reading of the same bytes: the scan is
// meant to be limited by reading, not by decoding.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "catalogue/catalogue_page.h"
#include "model/app_context.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "model/language_load.h"
#include "replay/replay_blocks.h"
#include "catalogue_folder.h"
#include "shared_replay_links.h"
#include "support/fake_desktop.h"
#include "model/control_names.h"

namespace {

using namespace vantrel;
using namespace vantrel::testing;
using vantrel::bench::replays;

// The window and the page as the application holds them.
struct CatalogueWindow {
    WindowState window;
    FakeDesktop desktop;
    AppContext context{window, desktop, replays().programDir};
    CataloguePage page{context};

    CatalogueWindow() {
        CreateWindowControls(window);
        LanguagesLoad(context, QStringLiteral("ru"));
        window.setText(ctl::ed_AllReplaysFolder, replays().folder);
    }
};

// Without an argument the scan uses the application's worker count; with one,
// that many workers, so the figure does not hang on the cores left free.
void BM_CatalogueScan5000(benchmark::State& state) {
    CatalogueWindow w;
    if (state.range(0) > 0) w.page.setScanWorkers(int(state.range(0)));
    w.page.ProcessReplays();  // warms the cache
    for (auto _ : state) {
        w.page.ProcessReplays();
        benchmark::DoNotOptimize(w.window.grid(ctl::sg_AllReplays).rowCount());
    }
    state.counters["rows"] = double(w.window.grid(ctl::sg_AllReplays).rowCount() - 1);
}
BENCHMARK(BM_CatalogueScan5000)->Arg(0)->Arg(1)->ArgName("workers")->Unit(benchmark::kMillisecond)->UseRealTime();

// A language switch words the 5,000 rows again from what they kept, against
// the scan it replaces: no file is read.
void BM_RewordCatalogue5000(benchmark::State& state) {
    CatalogueWindow w;
    w.page.ProcessReplays();
    bool english = false;
    for (auto _ : state) {
        english = !english;
        w.context.currentLanguage = english ? QStringLiteral("en") : QStringLiteral("ru");
        LanguagesLoad(w.context, w.context.currentLanguage);
        w.page.RewordRows();
        benchmark::DoNotOptimize(w.window.grid(ctl::sg_AllReplays).cell(6, 1));
    }
    state.counters["rows"] = double(w.window.grid(ctl::sg_AllReplays).rowCount() - 1);
}
BENCHMARK(BM_RewordCatalogue5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadLeadingBytes5000(benchmark::State& state) {
    const auto& files = replays().leadingBytes;
    QByteArray buffer;
    auto readAll = [&] {
        qint64 total = 0;
        for (const auto& [path, bytes] : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            buffer.resize(bytes);
            total += file.read(buffer.data(), bytes);
        }
        return total;
    };
    const qint64 total = readAll();  // warms the cache
    for (auto _ : state) benchmark::DoNotOptimize(readAll());
    state.counters["bytes_per_file"] = double(total) / double(files.size());
}
BENCHMARK(BM_ReadLeadingBytes5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace {
void BM_ReadReplayBlocks5000(benchmark::State& state) {
    const auto& files = replays().leadingBytes;
    auto readAll = [&] {
        qint64 total = 0;
        for (const auto& [path, bytes] : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            const auto blocks = ReadReplayBlocks(file);
            total += blocks ? (*blocks)[1].size() : 0;
        }
        return total;
    };
    readAll();
    for (auto _ : state) benchmark::DoNotOptimize(readAll());
}
BENCHMARK(BM_ReadReplayBlocks5000)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

namespace {
// A look at the followed folder after a change that added nothing: the
// listing with sizes against the rows held, no row read.
void BM_FollowUnchangedFolder5000(benchmark::State& state) {
    CatalogueWindow w;
    w.page.ProcessReplays();
    w.page.FollowReplayFolder(FolderFollower::Clock::now());
    for (auto _ : state) benchmark::DoNotOptimize(w.page.FollowReplayFolder(FolderFollower::Clock::now()));
}
BENCHMARK(BM_FollowUnchangedFolder5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The least the same look needs: the folder's replay files with their sizes.
void BM_ListFolderWithSizes5000(benchmark::State& state) {
    for (auto _ : state) {
        qint64 total = 0;
        const QFileInfoList files =
            QDir(replays().folder).entryInfoList({QStringLiteral("*.wotreplay")}, QDir::Files);
        for (const QFileInfo& file : files) total += file.size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ListFolderWithSizes5000)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

namespace {
// The scan of 50,000 real replays (hard links of the shared ones), wall time,
// the folder warm in the page cache.
void BM_CatalogueScanShared50000(benchmark::State& state) {
    const QString folder = bench::SharedReplayLinks(50000);
    if (folder.isEmpty()) {
        state.SkipWithError("the shared replays are not there");
        return;
    }
    CatalogueWindow w;
    w.window.setText(ctl::ed_AllReplaysFolder, folder);
    w.page.ProcessReplays();  // warms the cache
    for (auto _ : state) {
        w.page.ProcessReplays();
        benchmark::DoNotOptimize(w.window.grid(ctl::sg_AllReplays).rowCount());
    }
    state.counters["rows"] = double(w.window.grid(ctl::sg_AllReplays).rowCount() - 1);
}
BENCHMARK(BM_CatalogueScanShared50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}  // namespace
