// 10,000 replays copied into the followed folder of the real main window
// (shown on the offscreen platform, its folder watch running): the time from
// the copy's end until every one has joined the catalogue, against a full
// scan of the same folder by the same window's refresh (BM_FollowCopiedBatch
// reports both and their ratio, meant to stay within 2).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/qt_desktop.h"
#include "app/replay_folder_watch.h"
#include "app/vantrel_src.h"
#include "catalogue_folder.h"
#include "model/control_names.h"
#include "window/vantrel_model.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

constexpr int kCopies = 2;  // each of the 5,000 replays under two names

// Copies every replay of the bench folder kCopies times into the target as a
// copying program does: each file made under its own name, then written.
void CopyReplays(const QString& target, std::atomic<bool>& done, Clock::time_point& end) {
    const auto& files = bench::replays().leadingBytes;
    for (int copy = 0; copy < kCopies; ++copy) {
        for (const auto& source : files) {
            QFile in(source.first);
            if (!in.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = in.readAll();
            QFile out(target + QString::number(copy) + u'_' + QFileInfo(source.first).fileName());
            if (out.open(QIODevice::WriteOnly)) out.write(bytes);
        }
    }
    end = Clock::now();
    done = true;
}

void WaitUntil(const std::function<bool()>& done) {
    while (!done()) QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

void BM_FollowCopiedBatch10000(benchmark::State& state) {
    const int expected = kCopies * int(bench::replays().leadingBytes.size());
    WindowState window;
    QtDesktop desktop(window);
    VantrelModel model(window, desktop, bench::replays().programDir);
    TVantrelForm form(model.context(), model.handlers());
    desktop.setWindow(&form);
    form.show();
    window.setCurrentTab(ctl::AnalyseType, ctl::ts_ReplaysList);
    ReplayFolderWatch watch(model.catalogue(), window);
    const StringGrid& all = window.grid(ctl::sg_AllReplays);
    double scans = 0, joins = 0, copies = 0, stall = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("replays")) + u'/';
        QDir().mkpath(folder);
        window.setText(ctl::ed_AllReplaysFolder, folder);
        model.handlers().bt_RefreshClick();  // followed, empty
        QApplication::processEvents();

        std::atomic<bool> copied = false;
        Clock::time_point copyEnd;
        // The longest the window went without answering its timer, while the batch arrived.
        QTimer beat;
        Clock::time_point lastBeat = Clock::now();
        beat.callOnTimeout([&] {
            stall = std::max(stall, std::chrono::duration<double>(Clock::now() - lastBeat).count());
            lastBeat = Clock::now();
        });
        beat.start(10);
        const auto copyStart = Clock::now();
        std::thread copier(CopyReplays, folder, std::ref(copied), std::ref(copyEnd));
        WaitUntil([&] { return copied.load(); });
        copier.join();
        WaitUntil([&] { return all.rowCount() - 1 == expected; });
        const double join = std::chrono::duration<double>(Clock::now() - copyEnd).count();
        state.SetIterationTime(join);
        beat.stop();
        copies += std::chrono::duration<double>(copyEnd - copyStart).count();

        // The same folder scanned whole, the files as warm as the follow found them.
        const auto scanStart = Clock::now();
        model.handlers().bt_RefreshClick();
        QApplication::processEvents();
        scans += std::chrono::duration<double>(Clock::now() - scanStart).count();
        joins += join;
        benchmark::DoNotOptimize(all.rowCount());
    }
    const double n = double(state.iterations());
    state.counters["rows"] = double(all.rowCount() - 1);
    state.counters["full_scan_ms"] = 1000 * scans / n;
    state.counters["join_after_copy_ms"] = 1000 * joins / n;
    state.counters["join_per_scan"] = joins / scans;
    state.counters["copy_ms"] = 1000 * copies / n;
    state.counters["longest_stall_ms"] = 1000 * stall;
}
BENCHMARK(BM_FollowCopiedBatch10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
