// The record reader and the timeline on arbitrary bytes. The first byte
// chooses: 0 reads the rest as a replay file (deciphered, inflated, then
// walked), any other reads it as an inflated stream, so the packet walk is
// reached without the fuzzer having to find a valid zlib stream.
#include "record/battle_timeline.h"
#include "record/record_stream.h"

#include <cstdint>
#include <cstdlib>

namespace {

vantrel::TimelineRequest request() {
    using namespace vantrel;
    TimelineRequest r;
    r.version = GameVersion{{1, 19, 0, 0}};
    r.author = 100;
    r.vehicles = {{100, VehicleSide::Ally, 1000}, {101, VehicleSide::Ally, 1000}, {200, VehicleSide::Enemy, 1000}};
    r.results = DamageFigures{500, 400};
    return r;
}

void checkTimeline(QByteArrayView stream, const vantrel::TimelineRequest& r) {
    const vantrel::BattleTimeline t = vantrel::BuildBattleTimeline(stream, r);
    if (t.state == vantrel::TimelineState::None && !t.failure) std::abort();
    // Every event comes from a packet of at least 12 + 12 + 7 bytes.
    if (qsizetype(t.events.size()) > stream.size() / 31 * 2) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    vantrel::TimelineRequest r = request();
    if (data[0] == 0) {
        const vantrel::RecordStream stream = vantrel::DecodeRecordStream(rest);
        if (const auto* bytes = std::get_if<QByteArray>(&stream)) {
            if (quint32(bytes->size()) > vantrel::kMaxRecordBytes) std::abort();
            checkTimeline(*bytes, r);
        }
        return 0;
    }
    // Unknown versions go through the learning from the results.
    if (data[0] == 1) r.version = std::nullopt;
    checkTimeline(rest, r);
    return 0;
}
