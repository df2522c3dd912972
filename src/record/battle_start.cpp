#include "record/battle_timeline.h"
#include "record/record_packets.h"

#include <zlib.h>

namespace vantrel {

namespace {

constexpr char kArenaPeriodUpdate = 3;
constexpr char kBattlePeriod = 3;

// The arguments of an arena update: u8 kind, u8 length, that many bytes of
// zlib data holding a pickle (protocol 2) whose tuple starts with the period.
bool isBattlePeriodUpdate(QByteArrayView arguments) {
    if (arguments.size() < 2 || arguments[0] != kArenaPeriodUpdate) return false;
    const qsizetype length = quint8(arguments[1]);
    if (length == 0xff || length > arguments.size() - 2) return false;
    // Only the pickle's head is needed: protocol 2, mark, one-byte int.
    unsigned char head[5];
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(arguments.data() + 2));
    stream.avail_in = uInt(length);
    stream.next_out = head;
    stream.avail_out = sizeof head;
    inflate(&stream, Z_SYNC_FLUSH);
    const bool full = stream.avail_out == 0;
    inflateEnd(&stream);
    return full && head[0] == 0x80 && head[1] == 0x02 && head[2] == '(' && head[3] == 'K' &&
           head[4] == kBattlePeriod;
}

}  // namespace

std::optional<float> BattleStartClock(QByteArrayView stream) {
    RecordPacketWalk walk(stream);
    std::optional<quint32> avatar;
    while (const std::optional<RecordPacket> packet = walk.next()) {
        if (packet->type == kPacketBasePlayerCreate && packet->payload.size() >= 4 && !avatar)
            avatar = RecordU32(packet->payload, 0);
        if (packet->type != kPacketEntityMethod || !avatar) continue;
        const std::optional<EntityMethodCall> call = ReadEntityMethodCall(packet->payload);
        if (call && call->entity == *avatar && isBattlePeriodUpdate(call->arguments)) return packet->clock;
    }
    return std::nullopt;
}

}  // namespace vantrel
