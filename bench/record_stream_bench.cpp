// The replay's record decoded (deciphered and inflated; then its timeline
// built) against zlib's inflate of the same compressed bytes alone. Meant:
// the decoding within 2 times the bare inflate.
#include "record/battle_timeline.h"
#include "record/record_stream.h"
#include "support/real_replays.h"
#include "support/record_builder.h"
#include "support/replay_builder.h"

#include <QFile>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <random>
#include <zlib.h>

namespace {

using namespace vantrel;
using testing::RecordBuilder;

// A record the size of a seven-minute battle (about 5 MB inflated, 1.5 MB
// compressed, like the real ones): positions and method calls of thirty
// vehicles, with bytes about as compressible as the game's.
struct BenchRecord {
    // The fixed seed gives every run of the program the same bytes, so its figures can be compared
    // from run to run.
    BenchRecord() {
        std::mt19937 random(28);
        RecordBuilder record;
        record.avatar(1);
        // The ids 100 to 129 are used again by the packets and by the request below; the three
        // have to agree.
        for (quint32 v = 0; v < 30; ++v) record.entity(100 + v, 6);
        record.period(30, 1, 65, 3);
        float clock = 0;
        int packets = 0;
        // The size is checked before each packet, so the stream ends at 5 MiB or slightly above
        // it.
        while (record.stream().size() < 5 * 1024 * 1024) {
            clock += 0.01F;
            const quint32 vehicle = 100 + random() % 30;
            // About one pass in a hundred writes a health change in place of a packet; it doesn't
            // advance the packet count.
            if (random() % 100 == 0) {
                record.health(clock, vehicle, 3, int(random() % 1000), 1000, 100 + random() % 30);
                continue;
            }
            QByteArray payload(int(20 + random() % 40), '\0');
            // Every eighth byte is 0 to 63. Of the others, one in six is drawn from 0 to 15 and
            // the rest are zero, so about 27 in 32 of them are zero.
            for (qsizetype i = 0; i < payload.size(); ++i)
                payload[i] = char(i % 8 == 0 ? random() % 64 : random() % 6 == 0 ? random() % 16 : 0);
            record.packet(packets++ % 3 == 0 ? 0x0a : 0x07, clock, payload);
        }
        stream = record.stream();
        // Kept beside the finished file so that the bare inflate gets the same compressed bytes
        // without the deciphering.
        compressed = RecordBuilder::compressed(stream);
        file =
            testing::ReplayFileBuilder()
                .block("{\"a\": 1}")
                .binary(RecordBuilder::recordBytes(compressed, quint32(stream.size()), quint32(compressed.size())))
                .bytes();
        request.version = GameVersion{{1, 19, 0, 0}};
        // The author is the first vehicle; 100 to 114 are allies and 115 to 129 enemies.
        request.author = 100;
        for (quint32 v = 0; v < 30; ++v)
            request.vehicles.push_back({100 + v, v < 15 ? VehicleSide::Ally : VehicleSide::Enemy, 1000});
    }
    QByteArray stream, compressed, file;
    TimelineRequest request;
};

const BenchRecord& benchRecord() {
    static const BenchRecord record;
    return record;
}

void BM_DecodeRecordStream(benchmark::State& state) {
    const BenchRecord& r = benchRecord();
    for (auto _ : state) {
        const RecordStream stream = DecodeRecordStream(r.file);
        if (!std::holds_alternative<QByteArray>(stream)) state.SkipWithError("the record did not decode");
        benchmark::DoNotOptimize(&stream);
    }
    // Counts inflated bytes, as the timeline and the bare inflate do, so the three throughputs
    // compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * r.stream.size());
    state.counters["compressed_MB"] = double(r.compressed.size()) / 1e6;
}
BENCHMARK(BM_DecodeRecordStream)->Unit(benchmark::kMillisecond);

void BM_RecordTimeline(benchmark::State& state) {
    const BenchRecord& r = benchRecord();
    for (auto _ : state) {
        // The record is decoded again in every pass, so this time holds decoding and timeline
        // together; the timeline's own share is the difference from BM_DecodeRecordStream.
        const RecordStream stream = DecodeRecordStream(r.file);
        const BattleTimeline timeline = BuildBattleTimeline(std::get<QByteArray>(stream), r.request);
        benchmark::DoNotOptimize(timeline.events.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * r.stream.size());
}
BENCHMARK(BM_RecordTimeline)->Unit(benchmark::kMillisecond);

// zlib's inflate of the compressed bytes alone, the baseline of both ratios.
void inflateBare(benchmark::State& state, const QByteArray& compressed, qsizetype inflated) {
    // Allocated once, outside the clock, and as large as the whole inflated stream, because zlib
    // writes no further than the size it is given.
    QByteArray out(inflated, Qt::Uninitialized);
    for (auto _ : state) {
        // uncompress2 overwrites both sizes with what it wrote and consumed, so they are set again
        // for each pass.
        uLongf size = uLongf(out.size());
        uLong in = uLong(compressed.size());
        uncompress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                    &in);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_InflateRecordBare(benchmark::State& state) {
    const BenchRecord& r = benchRecord();
    inflateBare(state, r.compressed, r.stream.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * r.stream.size());
}
BENCHMARK(BM_InflateRecordBare)->Unit(benchmark::kMillisecond);

// The same on the largest real replay of the shared folder, when it is there.
struct RealRecord {
    // Largest means the longest inflated stream, not the longest file. Files that can't be opened
    // or decoded are passed over, and of two equal ones the first stays. With none left, file
    // remains empty, which the benchmarks take as their sign to skip.
    RealRecord() {
        for (const QString& path : testing::RealReplayFiles()) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = f.readAll();
            const RecordStream stream = DecodeRecordStream(bytes);
            if (!std::holds_alternative<QByteArray>(stream) || std::get<QByteArray>(stream).size() <= inflated)
                continue;
            file = bytes;
            inflated = std::get<QByteArray>(stream).size();
        }
        if (file.isEmpty()) return;
        // The compressed bytes as the reader deciphers them: behind the blocks and the two sizes.
        qsizetype at = 8;
        // The block count stands at offset 4, and each block is a four-byte length with its body.
        // With a single block of 8 bytes, at moves from 8 to 20; the two sizes then lie at 20 and
        // 24, and the record starts at 28.
        for (quint32 n = qFromLittleEndian<quint32>(file.constData() + 4); n > 0; --n)
            at += 4 + qsizetype(qFromLittleEndian<quint32>(file.constData() + at));
        const auto size = qsizetype(qFromLittleEndian<quint32>(file.constData() + at + 4));
        // A copy, since deciphering works in place and file must stay enciphered for the decoder.
        QByteArray enciphered = file.mid(at + 8);
        DecipherRecord(enciphered);
        compressed = enciphered.left(size);
    }
    QByteArray file, compressed;
    qsizetype inflated = 0;
};

const RealRecord& realRecord() {
    static const RealRecord record;
    return record;
}

void BM_DecodeRealRecord(benchmark::State& state) {
    const RealRecord& r = realRecord();
    // The loop body doesn't run after the skip, so the empty file never reaches the decoder.
    if (r.file.isEmpty()) state.SkipWithError("no shared real replays");
    for (auto _ : state) {
        const RecordStream stream = DecodeRecordStream(r.file);
        benchmark::DoNotOptimize(&stream);
    }
    state.counters["compressed_MB"] = double(r.compressed.size()) / 1e6;
}
BENCHMARK(BM_DecodeRealRecord)->Unit(benchmark::kMillisecond);

void BM_InflateRealRecordBare(benchmark::State& state) {
    const RealRecord& r = realRecord();
    if (r.file.isEmpty()) state.SkipWithError("no shared real replays");
    // After a skip this gets empty bytes and a size of 0, and its loop makes no pass.
    inflateBare(state, r.compressed, r.inflated);
}
BENCHMARK(BM_InflateRealRecordBare)->Unit(benchmark::kMillisecond);

}  // namespace
