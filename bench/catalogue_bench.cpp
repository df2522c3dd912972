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
#include "model/handlers.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "refdata/language_load.h"
#include "replay/replay_blocks.h"
#include "support/catalogue_battle.h"
#include "support/fake_desktop.h"

namespace {

using namespace vantrel;
using namespace vantrel::testing;

constexpr int kReplays = 5000;

// 5,000 replays of 15 against 15 with every author figure, differing by
// author, date, map and outcome, each followed by 32 KiB of recording whose
// random bytes hold line breaks as real recordings do.
struct ReplayFolder {
    QTemporaryDir home;
    QString folder, programDir;
    std::vector<std::pair<QString, qint64>> leadingBytes;  // path, bytes the block reader takes

    ReplayFolder() {
        folder = home.filePath("replays/");
        programDir = home.filePath("program");
        QDir().mkpath(folder);
        QDir().mkpath(programDir);
        QFile ini(programDir + "/tanks.ini");
        ini.open(QIODevice::WriteOnly);
        QByteArray names = "[options]\r\nLangLast=ru\r\n[germany]\r\n";
        for (int i = 0; i < 1000; ++i)
            names += "G" + QByteArray::number(i) + "_Tank=Tank " + QByteArray::number(i) + "\r\n";
        names += "G89_Leopard1=Leopard 1\r\n";
        ini.write(names);
        ini.close();

        QRandomGenerator random(20240519);
        const char* maps[] = {"Ruinberg", "Himmelsdorf", "Prokhorovka", "Malinovka", "Mines"};
        for (int i = 0; i < kReplays; ++i) {
            BattleBuilder battle = CatalogueBattle();
            battle.playerName(0, QString("Author%1").arg(i % 40));
            battle.start().set("dateTime", QString("%1.%2.2023 %3:%4:05")
                                               .arg(1 + i % 28, 2, 10, QChar('0'))
                                               .arg(1 + i % 12, 2, 10, QChar('0'))
                                               .arg(i % 24, 2, 10, QChar('0'))
                                               .arg(i % 60, 2, 10, QChar('0')));
            battle.start().set("mapDisplayName", maps[i % 5]);
            battle.winnerTeam(1 + i % 2);
            battle.authorFigures().set("xp", 300 + i % 2000);
            QByteArray recording(32 * 1024, '\0');
            for (auto& byte : recording) byte = char(random.bounded(256));
            ReplayFileBuilder file = battle.file();
            file.binary(recording);
            const QString path =
                folder + QString("2023%1_%2.wotreplay").arg(i, 5, 10, QChar('0')).arg(maps[i % 5]);
            file.writeTo(path);

            QFile f(path);
            f.open(QIODevice::ReadOnly);
            ReadReplayBlocks(f);
            leadingBytes.emplace_back(path, f.pos());
        }
    }
};

ReplayFolder& replays() {
    static ReplayFolder folder;
    return folder;
}

// The window and the page as the application holds them.
struct CatalogueWindow {
    WindowState window;
    FakeDesktop desktop;
    AppContext context{window, desktop, replays().programDir};
    Handlers handlers;
    CataloguePage page{context, handlers};

    CatalogueWindow() {
        CreateWindowControls(window);
        LanguagesLoad(context, QStringLiteral("ru"));
        window.setText(QStringLiteral("ed_AllReplaysFolder"), replays().folder);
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
        benchmark::DoNotOptimize(w.window.grid(QStringLiteral("sg_AllReplays")).rowCount());
    }
    state.counters["rows"] = double(w.window.grid(QStringLiteral("sg_AllReplays")).rowCount() - 1);
}
BENCHMARK(BM_CatalogueScan5000)->Arg(0)->Arg(1)->ArgName("workers")->Unit(benchmark::kMillisecond)->UseRealTime();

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
