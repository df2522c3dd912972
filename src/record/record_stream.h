#pragma once

#include "record/record_failure.h"

#include <QByteArray>
#include <QString>
#include <variant>

class QIODevice;

namespace vantrel {

// The recorded battle behind a replay's blocks: a little-endian inflated size
// and compressed size, then the compressed stream, enciphered with Blowfish
// (ECB, each deciphered block XORed with the plain block before it).
// The result is the inflated packet stream.
using RecordStream = std::variant<QByteArray, RecordFailure>;

// The largest inflated stream accepted. Real battles inflate to a few
// megabytes; a declared size beyond this is a hostile or broken file, and
// refusing it bounds the memory a replay can make us take.
inline constexpr quint32 kMaxRecordBytes = 64u * 1024u * 1024u;

// Reads the stream of the replay file at path (opened read-only, closed on
// return); a file that cannot be opened gives NoRecord.
RecordStream ReadRecordStream(const QString& path);
// The same from an open device positioned at the replay's first byte.
RecordStream ReadRecordStream(QIODevice& device);
// The same from the replay's bytes in memory.
RecordStream DecodeRecordStream(QByteArrayView replayBytes);

// The two steps on their own: the enciphered bytes deciphered in place
// (a whole number of 8-byte blocks), and the compressed bytes inflated to
// exactly inflatedSize bytes.
void DecipherRecord(QByteArray& bytes);
RecordStream InflateRecord(QByteArrayView compressed, quint32 inflatedSize);

}  // namespace vantrel
