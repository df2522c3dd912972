#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace vantrel {

// One packet of the inflated stream: u32 payload length, u32 type, f32 clock
// (seconds since the recording started), the payload.
struct RecordPacket {
    quint32 type = 0;
    float clock = 0;
    QByteArrayView payload;
};

// The packet types read here.
inline constexpr quint32 kPacketBasePlayerCreate = 0x00;
inline constexpr quint32 kPacketEntityCreate = 0x05;
inline constexpr quint32 kPacketEntityMethod = 0x08;

// Walks the packets of a stream in order. A packet whose length reaches past
// the end of the stream ends the walk as broken.
class RecordPacketWalk {
public:
    explicit RecordPacketWalk(QByteArrayView stream) : stream_(stream) {}
    // The next packet, or nothing at the end (or at a broken packet).
    std::optional<RecordPacket> next();
    bool broken() const { return broken_; }

private:
    QByteArrayView stream_;
    qsizetype pos_ = 0;
    bool broken_ = false;
};

// An entity method call (packet type 0x08): u32 entity, u32 method index,
// u32 argument length, the arguments.
struct EntityMethodCall {
    quint32 entity = 0;
    quint32 method = 0;
    QByteArrayView arguments;
};
// Nothing when the payload is shorter than its own argument length says.
std::optional<EntityMethodCall> ReadEntityMethodCall(QByteArrayView payload);

// Little-endian readers; a read past the end gives 0.
quint32 RecordU32(QByteArrayView bytes, qsizetype at);
quint16 RecordU16(QByteArrayView bytes, qsizetype at);
qint16 RecordI16(QByteArrayView bytes, qsizetype at);

}  // namespace vantrel
