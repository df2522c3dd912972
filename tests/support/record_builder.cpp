/*
 * Assembles the recorded part of a replay in memory. The packet helpers lay out their arguments as
 * little-endian bytes and end in packet, which appends to stream_ and returns the builder for
 * chaining. recordBytes then compresses that stream, enciphers the result and puts two size fields
 * in front. The static steps can also be called alone, so a test can pair a compressed stream with
 * sizes that do not match it.
 */
#include "support/record_builder.h"

#include <QtEndian>
#include <cstring>
#include <gcrypt.h>
#include <stdexcept>
#include <zlib.h>

namespace vantrel::testing {

namespace {

QByteArray u32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray i16(int value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(qint16(value), bytes.data());
    return bytes;
}

constexpr unsigned char kKey[16] = {0xDE, 0x72, 0xBE, 0xA0, 0xDE, 0x04, 0xBE, 0xB1,
                                    0xDE, 0xFE, 0xBE, 0xEF, 0xDE, 0xAD, 0xBE, 0xEF};

}  // namespace

// The header is 12 bytes: payload size, type and clock. The size counts the payload alone, so an
// empty payload writes 0. The float goes through its bit pattern, because a cast to quint32 would
// cut 1.5 to 1.
RecordBuilder& RecordBuilder::packet(quint32 type, float clock, QByteArray payload) {
    quint32 clockBits = 0;
    std::memcpy(&clockBits, &clock, sizeof clockBits);
    stream_ += u32(quint32(payload.size())) + u32(type) + u32(clockBits) + payload;
    return *this;
}

RecordBuilder& RecordBuilder::avatar(quint32 entity) { return packet(0x00, 0, u32(entity) + QByteArray(8, '\0')); }

RecordBuilder& RecordBuilder::entity(quint32 entity, quint16 type) {
    return packet(0x05, 0, u32(entity) + u32(type) + QByteArray(10, '\0'));
}

RecordBuilder& RecordBuilder::methodCall(float clock, quint32 entity, quint32 method, QByteArray arguments) {
    return packet(0x08, clock, u32(entity) + u32(method) + u32(quint32(arguments.size())) + arguments);
}

RecordBuilder& RecordBuilder::period(float clock, quint32 avatar, quint32 method, int period) {
    // A protocol-2 pickle of (period, end time, length, info), compressed.
    QByteArray pickle("\x80\x02(K", 4);
    // The opcode K before it takes one unsigned byte, so period must lie in 0 to 255.
    pickle += char(period);
    pickle += QByteArray("G@\x8c\x80\x00\x00\x00\x00\x00K\x1e]q\x01t.", 16);
    const QByteArray packed = compressed(pickle);
    // The length goes into a single byte, so the packed pickle has to stay under 256 bytes.
    return methodCall(clock, avatar, method, QByteArray(1, '\x03') + char(packed.size()) + packed);
}

RecordBuilder& RecordBuilder::health(float clock, quint32 vehicle, quint32 method, int newHealth, int oldHealth,
                                     quint32 attacker, bool extraByte) {
    QByteArray arguments = i16(newHealth) + i16(oldHealth) + u32(attacker) + QByteArray(1, '\0');
    if (extraByte) arguments += '\0';
    return methodCall(clock, vehicle, method, arguments);
}

RecordBuilder& RecordBuilder::healthNew(float clock, quint32 vehicle, quint32 method, int newHealth,
                                        quint32 attacker) {
    return methodCall(clock, vehicle, method, i16(newHealth) + u32(attacker) + QByteArray(1, '\0'));
}

QByteArray RecordBuilder::compressed(const QByteArray& stream) {
    uLongf size = compressBound(uLong(stream.size()));
    QByteArray out(qsizetype(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(stream.constData()),
                  uLong(stream.size()), 6) != Z_OK)
        throw std::runtime_error("zlib refused to compress");
    // compress2 has replaced the worst-case bound in size with the real length; without the cut
    // the spare zeros would count as stream.
    out.resize(qsizetype(size));
    return out;
}

QByteArray RecordBuilder::enciphered(QByteArray plain) {
    // Blowfish works on 8-byte blocks, so zeros fill up the last one: 13 bytes gain 3, 16 gain
    // none.
    plain.append(QByteArray((8 - plain.size() % 8) % 8, '\0'));
    auto* data = reinterpret_cast<unsigned char*>(plain.data());
    // XOR each plain block with the plain block before it, from the end, so
    // that every step still sees the original block before it.
    for (qsizetype i = plain.size() - 1; i >= 8; --i) data[i] ^= data[i - 8];
    // libgcrypt wants this call before its other functions.
    gcry_check_version(nullptr);
    gcry_cipher_hd_t handle = nullptr;
    if (gcry_cipher_open(&handle, GCRY_CIPHER_BLOWFISH, GCRY_CIPHER_MODE_ECB, 0) != 0 ||
        gcry_cipher_setkey(handle, kKey, sizeof kKey) != 0 ||
        gcry_cipher_encrypt(handle, data, std::size_t(plain.size()), nullptr, 0) != 0)
        throw std::runtime_error("libgcrypt refused Blowfish");
    gcry_cipher_close(handle);
    return plain;
}

QByteArray RecordBuilder::recordBytes(const QByteArray& compressedBytes, quint32 inflatedSize,
                                      quint32 compressedSize) {
    return u32(inflatedSize) + u32(compressedSize) + enciphered(compressedBytes);
}

QByteArray RecordBuilder::recordBytes() const {
    const QByteArray packed = compressed(stream_);
    // The size passed is the one before padding: 13 packed bytes are written as a size of 13
    // followed by 16 enciphered bytes.
    return recordBytes(packed, quint32(stream_.size()), quint32(packed.size()));
}

}  // namespace vantrel::testing
