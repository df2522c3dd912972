#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vantrel::testing {

// A replay's recorded battle as the game writes it: packets, inflated size,
// compressed size, the zlib stream enciphered with the record's Blowfish
// chain. Packets are written in the order they are added.
class RecordBuilder {
public:
    RecordBuilder& packet(quint32 type, float clock, QByteArray payload);
    // The player's avatar (base player create) and an entity of a type.
    RecordBuilder& avatar(quint32 entity);
    RecordBuilder& entity(quint32 entity, quint16 type);
    RecordBuilder& methodCall(float clock, quint32 entity, quint32 method, QByteArray arguments);
    // The arena's period update, sent to the avatar.
    RecordBuilder& period(float clock, quint32 avatar, quint32 method, int period);
    // A health change in the layout with old health (9 bytes, or 10 with extra).
    RecordBuilder& health(float clock, quint32 vehicle, quint32 method, int newHealth, int oldHealth,
                          quint32 attacker, bool extraByte = false);
    // A health change in the layout without old health (7 bytes).
    RecordBuilder& healthNew(float clock, quint32 vehicle, quint32 method, int newHealth, quint32 attacker);

    // The inflated stream.
    const QByteArray& stream() const { return stream_; }
    // What follows the blocks in a replay file.
    QByteArray recordBytes() const;
    // The same with the sizes given (the compressed bytes as they are).
    static QByteArray recordBytes(const QByteArray& compressed, quint32 inflatedSize, quint32 compressedSize);
    static QByteArray compressed(const QByteArray& stream);
    // The record's cipher run forwards: every plain block XORed with the one before, then enciphered.
    static QByteArray enciphered(QByteArray plain);

private:
    QByteArray stream_;
};

}  // namespace vantrel::testing
