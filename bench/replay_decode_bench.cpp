// The decoding sequence against a bare RapidJSON parse of the same four
// blocks; the ratio of the two is the figure that matters (absolute times
// drift on shared machines).
#include "refdata/ini_store.h"
#include "replay/replay_decoding.h"
#include "base/notices.h"
#include "support/replay_builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <rapidjson/reader.h>

namespace {

using namespace vantrel;

// A realistic battle: 15 against 15, every tank known to tanks.ini.
struct BenchReplay {
    BenchReplay() {
        const testing::BattleBuilder battle;
        blocks = battle.blockTexts();
        QFile ini(dir.filePath("tanks.ini"));
        ini.open(QIODevice::WriteOnly);
        // One section a nation: a repeated section header would hide the
        // tanks under it.
        std::map<QByteArray, QByteArray> sections;
        for (const auto& v : battle.vehicles()) {
            const QStringList parts = v.vehicleType.split(u':');
            sections[parts[0].toUtf8()] += parts[1].toUtf8() + "=Tank " + parts[1].toUtf8() + "\r\n";
        }
        QByteArray text;
        for (const auto& [nation, lines] : sections) text += "[" + nation + "]\r\n" + lines;
        ini.write(text);
        ini.close();
        store.emplace(dir.filePath("tanks.ini"));
    }
    qint64 bytes() const {
        qint64 total = 0;
        for (const QByteArray& block : blocks) total += block.size();
        return total;
    }
    QTemporaryDir dir;
    ReplayBlocks blocks;
    std::optional<IniStore> store;
};

const BenchReplay& benchReplay() {
    static const BenchReplay replay;
    return replay;
}

void BM_DecodeReplay(benchmark::State& state) {
    const BenchReplay& replay = benchReplay();
    Notices notices;
    for (auto _ : state) {
        DecodedBattle battle = DecodeReplay(replay.blocks, *replay.store, notices);
        benchmark::DoNotOptimize(battle.rows.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * replay.bytes());
}
BENCHMARK(BM_DecodeReplay);

void BM_ParseBlocksBare(benchmark::State& state) {
    const BenchReplay& replay = benchReplay();
    for (auto _ : state) {
        for (const QByteArray& block : replay.blocks) {
            // The stream reads up to a NUL, which QByteArray keeps behind its data.
            rapidjson::StringStream stream(block.constData());
            // This handler accepts each event and discards it, so no document is built.
            rapidjson::BaseReaderHandler<> handler;
            rapidjson::Reader reader;
            // With this flag numbers are passed on as text, which leaves their conversion out of
            // the reference time.
            benchmark::DoNotOptimize(reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, handler));
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * replay.bytes());
}
BENCHMARK(BM_ParseBlocksBare);

}  // namespace
