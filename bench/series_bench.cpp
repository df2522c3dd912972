// A series run of 300 realistic replay files through the window's model, the
// tank-name store and the files, against reading and decoding the same files
// alone: the run's cost per replay over the reference is the figure that
// matters (absolute times drift on shared machines).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/app_context.h"
#include "model/handlers.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "refdata/ini_store.h"
#include "model/language_load.h"
#include "replay/replay_blocks.h"
#include "replay/replay_decoding.h"
#include "series/series_page.h"
#include "base/notices.h"
#include "support/fake_desktop.h"
#include "support/replay_builder.h"
#include "model/control_names.h"

namespace {

using namespace vantrel;

constexpr int kReplays = 300;

// 300 battles of one company: the same fifteen allies, varying figures and
// outcomes, every tank known to tanks.ini beside the program.
struct SeriesFiles {
    SeriesFiles() {
        QByteArray ini;
        testing::BattleBuilder sample;
        for (const auto& v : sample.vehicles()) {
            const QStringList parts = v.vehicleType.split(u':');
            ini += "[" + parts[0].toUtf8() + "]\r\n" + parts[1].toUtf8() + "=Tank " + parts[1].toUtf8() + "\r\n";
        }
        QFile file(QDir(dir.path()).filePath("tanks.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(ini);
        file.close();
        for (int i = 0; i < kReplays; ++i) {
            testing::BattleBuilder battle;
            battle.winnerTeam(i % 3 == 0 ? 2 : 1);
            for (int v = 0; v < 15; ++v) {
                battle.resultEntry(v).set("xp", 300 + (i * 37 + v * 101) % 1500);
                battle.resultEntry(v).set("damageDealt", 200 + (i * 53 + v * 211) % 4000);
            }
            const QString path =
                QDir(dir.path()).filePath(QStringLiteral("replays/%1.wotreplay").arg(i, 4, 10, QLatin1Char('0')));
            QDir().mkpath(QFileInfo(path).path());
            battle.file().writeTo(path);
            paths.append(path);
        }
    }
    QTemporaryDir dir;
    QStringList paths;
};

const SeriesFiles& seriesFiles() {
    static const SeriesFiles files;
    return files;
}

void BM_SeriesRun300(benchmark::State& state) {
    const SeriesFiles& files = seriesFiles();
    WindowState window;
    testing::FakeDesktop desktop;
    AppContext context{window, desktop, files.dir.path()};
    CreateWindowControls(window);
    LanguagesLoad(context, QStringLiteral("ru"));
    window.setChecked(ctl::MultiAdditional, true);
    Handlers handlers;
    SeriesPage page(context);
    page.registerHandlers(handlers);
    ListControl& list = window.list(ctl::Label_replaysList);
    for (const QString& path : files.paths) list.add(path);
    for (auto _ : state) {
        page.SeriesAnalysisButtonClick();
        benchmark::DoNotOptimize(window.grid(ctl::SeriesGridExp).rowCount());
    }
    if (!desktop.messages.isEmpty() || window.grid(ctl::SeriesGridExp).rowCount() != 18)
        state.SkipWithError("the run did not analyse every replay");
    state.SetItemsProcessed(int64_t(state.iterations()) * kReplays);
}
BENCHMARK(BM_SeriesRun300)->Unit(benchmark::kMillisecond);

// The reference: each file read and decoded, the store opened once.
void BM_SeriesReadAndDecode300(benchmark::State& state) {
    const SeriesFiles& files = seriesFiles();
    Notices notices;
    for (auto _ : state) {
        const IniStore store(QDir(files.dir.path()).filePath("tanks.ini"));
        for (const QString& path : files.paths) {
            const auto blocks = ReadReplayBlocks(path, notices);
            DecodedBattle battle = DecodeReplay(*blocks, store, notices);
            benchmark::DoNotOptimize(battle.rows.data());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kReplays);
}
BENCHMARK(BM_SeriesReadAndDecode300)->Unit(benchmark::kMillisecond);

}  // namespace
