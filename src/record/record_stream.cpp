/*
 * Turns a replay file into its inflated packet stream, or into the reason it has none. The path
 * and in-memory overloads only supply a device; the device overload checks the signature, skips
 * the blocks, validates the declared sizes, then deciphers and inflates. Sizes are checked before
 * the read they govern, so a damaged header cannot cause a huge allocation.
 */
#include "record/record_stream.h"

#include "base/native_files.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <optional>

namespace vantrel {

namespace {

constexpr char kSignature[4] = {'\x12', '\x32', '\x34', '\x11'};
constexpr qint64 kCipherBlock = 8;
// Deflate cannot expand more than about 1032 to 1: a declared size beyond
// that is no stream zlib wrote, refused before anything is allocated.
constexpr qint64 kMaxInflateRatio = 1032;

std::optional<quint32> readU32(QIODevice& device) {
    char bytes[4];
    if (device.read(bytes, 4) != 4) return std::nullopt;
    return qFromLittleEndian<quint32>(bytes);
}

}  // namespace

RecordStream ReadRecordStream(QIODevice& device) {
    char signature[4];
    if (device.read(signature, 4) != 4 || QByteArrayView(signature, 4) != QByteArrayView(kSignature, 4))
        return RecordFailure::NotAReplay;
    const std::optional<quint32> blockCount = readU32(device);
    if (!blockCount) return RecordFailure::Truncated;
    const qint64 size = device.size();
    // Every block costs at least its length field, so the count is bounded by the file.
    for (quint32 i = 0; i < *blockCount; ++i) {
        const std::optional<quint32> length = readU32(device);
        if (!length) return RecordFailure::Truncated;
        // pos() is already past the length field here, so the block is measured against the bytes
        // that really follow it.
        if (qint64(*length) > size - device.pos()) return RecordFailure::Truncated;
        if (!device.seek(device.pos() + qint64(*length))) return RecordFailure::Truncated;
    }
    // Nothing at all after the blocks means no record; one to seven bytes, too few for both sizes,
    // count as truncated below.
    if (device.pos() == size) return RecordFailure::NoRecord;
    const std::optional<quint32> inflatedSize = readU32(device);
    const std::optional<quint32> compressedSize = readU32(device);
    if (!inflatedSize || !compressedSize) return RecordFailure::Truncated;
    if (*inflatedSize > kMaxRecordBytes || *compressedSize > kMaxRecordBytes) return RecordFailure::TooLarge;
    if (*compressedSize == 0 || qint64(*inflatedSize) > qint64(*compressedSize) * kMaxInflateRatio)
        return RecordFailure::Corrupt;
    // The cipher works on whole blocks, so the size is rounded up: 13 compressed bytes occupy 16.
    // The padding is deciphered too, then cut off by first() before inflating.
    const qint64 enciphered = (qint64(*compressedSize) + kCipherBlock - 1) / kCipherBlock * kCipherBlock;
    if (enciphered > size - device.pos()) return RecordFailure::Truncated;
    QByteArray bytes = device.read(enciphered);
    if (bytes.size() != enciphered) return RecordFailure::Truncated;
    DecipherRecord(bytes);
    return InflateRecord(QByteArrayView(bytes).first(*compressedSize), *inflatedSize);
}

RecordStream ReadRecordStream(const QString& path) {
    QFile file;
    if (!OpenRegularFile(file, path)) return RecordFailure::NoRecord;
    return ReadRecordStream(file);
}

RecordStream DecodeRecordStream(QByteArrayView replayBytes) {
    // Wraps the caller's bytes without copying; they need to stay valid only until this returns,
    // since the result owns its own data.
    QByteArray bytes = QByteArray::fromRawData(replayBytes.data(), replayBytes.size());
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return ReadRecordStream(device);
}

}  // namespace vantrel
