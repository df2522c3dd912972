/*
 * Splits the inflated stream into packets and picks entity method calls out of their payloads.
 * RecordPacketWalk::next() advances one position through the stream, and a packet's payload can
 * then go to ReadEntityMethodCall. Both hand out views into the caller's bytes, so the stream has
 * to outlive each packet and call.
 */
#include "record/record_packets.h"

#include <QtEndian>
#include <cstring>

namespace vantrel {

namespace {
constexpr qsizetype kPacketHead = 12;
constexpr qsizetype kMethodHead = 12;

// A read past the end of a damaged record gives 0 instead of the bytes beyond it.
template <typename T>
T recordNumber(QByteArrayView bytes, qsizetype at) {
    if (at < 0 || at > bytes.size() - qsizetype(sizeof(T))) return 0;
    return qFromLittleEndian<T>(bytes.data() + at);
}

}  // namespace

quint32 RecordU32(QByteArrayView bytes, qsizetype at) { return recordNumber<quint32>(bytes, at); }
quint16 RecordU16(QByteArrayView bytes, qsizetype at) { return recordNumber<quint16>(bytes, at); }
qint16 RecordI16(QByteArrayView bytes, qsizetype at) { return recordNumber<qint16>(bytes, at); }

std::optional<RecordPacket> RecordPacketWalk::next() {
    // Ending exactly on a packet boundary is a normal end and leaves broken_ unset; once set, it
    // stops every later call.
    if (broken_ || pos_ == stream_.size()) return std::nullopt;
    const qsizetype left = stream_.size() - pos_;
    if (left < kPacketHead) {
        broken_ = true;
        return std::nullopt;
    }
    const quint32 length = RecordU32(stream_, pos_);
    // Checked before the cast and the slice. With 20 bytes left, a length of 8 fits exactly and 9
    // breaks the walk.
    if (qint64(length) > qint64(left - kPacketHead)) {
        broken_ = true;
        return std::nullopt;
    }
    RecordPacket packet;
    packet.type = RecordU32(stream_, pos_ + 4);
    const quint32 clockBits = RecordU32(stream_, pos_ + 8);
    std::memcpy(&packet.clock, &clockBits, sizeof packet.clock);
    packet.payload = stream_.sliced(pos_ + kPacketHead, qsizetype(length));
    pos_ += kPacketHead + qsizetype(length);
    return packet;
}

std::optional<EntityMethodCall> ReadEntityMethodCall(QByteArrayView payload) {
    if (payload.size() < kMethodHead) return std::nullopt;
    const quint32 length = RecordU32(payload, 8);
    // Bytes after the declared arguments are tolerated and left out.
    if (qint64(length) > qint64(payload.size() - kMethodHead)) return std::nullopt;
    return EntityMethodCall{RecordU32(payload, 0), RecordU32(payload, 4),
                            payload.sliced(kMethodHead, qsizetype(length))};
}

}  // namespace vantrel
