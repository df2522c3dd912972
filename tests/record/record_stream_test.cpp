// The record reader on built and hostile files: a clear failure for each way
// a file can be cut or spoilt, and nothing allocated for sizes no file holds.
#include "record/record_stream.h"
#include "support/record_builder.h"
#include "support/replay_builder.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::RecordBuilder;
using testing::ReplayFileBuilder;

// A longer stream for the spoiling cases: 200 health packets at clocks 0 to 199, their two values
// falling from 1000 and 1001 to 801 and 802.
QByteArray someStream() {
    RecordBuilder record;
    record.avatar(7).entity(100, 6);
    for (int i = 0; i < 200; ++i) record.health(float(i), 100, 2, 1000 - i, 1001 - i, 7);
    return record.stream();
}

// The single block is well formed, so whatever failure comes back is due to the bytes placed after
// it.
QByteArray replayWith(const QByteArray& afterBlocks) {
    return ReplayFileBuilder().block("{\"a\": 1}").binary(afterBlocks).bytes();
}

// Little-endian whatever the host's byte order, for size fields written by hand.
QByteArray u32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

TEST(RecordStream, ReadsTheStreamTheGameWrote) {
    RecordBuilder record;
    record.avatar(7).entity(100, 6).health(1.5F, 100, 2, 900, 1000, 7);
    const RecordStream stream = DecodeRecordStream(replayWith(record.recordBytes()));
    ASSERT_TRUE(std::holds_alternative<QByteArray>(stream));
    EXPECT_EQ(std::get<QByteArray>(stream), record.stream());
}

// One good record supplies the parts, and each case then spoils a part of the file, so that the
// expected failure has a single cause.
TEST(RecordStream, EveryWayAFileIsSpoiltHasItsFailure) {
    const QByteArray stream = someStream();
    const QByteArray packed = RecordBuilder::compressed(stream);
    // The true sizes. The record declares the inflated size first and the compressed size second,
    // and both are passed apart from the bytes so that a case can misstate just one.
    const auto inflated = quint32(stream.size());
    const auto compressed = quint32(packed.size());
    const QByteArray whole = replayWith(RecordBuilder::recordBytes(packed, inflated, compressed));
    QByteArray flipped = packed;
    // XOR with a value other than zero is sure to change the byte, which storing a fixed value
    // would not be. The declared sizes stay true, so they cannot give the damage away.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);

    // The size cases stand on both sides of the limit: kMaxRecordBytes + 1 is TooLarge by its
    // number alone, while kMaxRecordBytes itself is allowed and fails as Corrupt, since 16
    // compressed bytes cannot inflate that far. Bytes missing against the declared compressed size
    // are Truncated, as when 40 are cut from the end. An inflated size wrong by one in either
    // direction is Corrupt.
    const struct Case {
        const char* name;
        QByteArray file;
        RecordFailure failure;
    } cases[] = {
        {"no signature", QByteArray("PK\x03\x04 not a replay", 18), RecordFailure::NotAReplay},
        {"empty file", QByteArray(), RecordFailure::NotAReplay},
        {"signature only", ReplayFileBuilder::defaultSignature(), RecordFailure::Truncated},
        {"blocks and nothing after", ReplayFileBuilder().block("{\"a\": 1}").binary({}).bytes(),
         RecordFailure::NoRecord},
        {"a block longer than the file", ReplayFileBuilder().block("{}", 1u << 30).binary({}).bytes(),
         RecordFailure::Truncated},
        {"a block count beyond the blocks", ReplayFileBuilder().blockCount(1000).block("{}").binary({}).bytes(),
         RecordFailure::Truncated},
        {"sizes cut off", replayWith(u32(inflated).left(3)), RecordFailure::Truncated},
        {"stream cut short", whole.left(whole.size() - 40), RecordFailure::Truncated},
        {"inflated size beyond any battle",
         replayWith(RecordBuilder::recordBytes(packed, kMaxRecordBytes + 1, compressed)), RecordFailure::TooLarge},
        {"compressed size beyond any battle", replayWith(u32(inflated) + u32(0xffffffffu) + QByteArray(64, 'x')),
         RecordFailure::TooLarge},
        {"inflated size no zlib stream reaches",
         replayWith(RecordBuilder::recordBytes(packed.left(16), kMaxRecordBytes, 16)), RecordFailure::Corrupt},
        {"zero compressed bytes", replayWith(RecordBuilder::recordBytes({}, 0, 0)), RecordFailure::Corrupt},
        {"a flipped byte", replayWith(RecordBuilder::recordBytes(flipped, inflated, compressed)),
         RecordFailure::Corrupt},
        {"declared smaller than it inflates",
         replayWith(RecordBuilder::recordBytes(packed, inflated - 1, compressed)), RecordFailure::Corrupt},
        {"declared larger than it inflates",
         replayWith(RecordBuilder::recordBytes(packed, inflated + 1, compressed)), RecordFailure::Corrupt},
        {"no zlib data at all", replayWith(RecordBuilder::recordBytes(QByteArray(64, 'z'), 1000, 64)),
         RecordFailure::Corrupt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordStream result = DecodeRecordStream(c.file);
        // Must be fatal: std::get throws when the variant holds the stream instead of a failure.
        ASSERT_TRUE(std::holds_alternative<RecordFailure>(result));
        EXPECT_EQ(std::get<RecordFailure>(result), c.failure);
    }
}

// A file that cannot be found is NoRecord, unlike a file with no bytes, which is NotAReplay.
TEST(RecordStream, MissingFileHasNoRecord) {
    const RecordStream result = ReadRecordStream(QStringLiteral("/nonexistent/battle.wotreplay"));
    ASSERT_TRUE(std::holds_alternative<RecordFailure>(result));
    EXPECT_EQ(std::get<RecordFailure>(result), RecordFailure::NoRecord);
}

// The chain: each plain block is XORed into the next one before it is
// enciphered, so a change in one enciphered block spoils only that block and
// the blocks after it, never the ones before.
TEST(RecordStream, DecipheringUndoesTheChain) {
    // 32 characters, four blocks of 8 bytes, so there are blocks both before and after the one
    // spoilt below.
    const QByteArray plain = QByteArray("0123456789abcdefghijklmnopqrstuv");
    QByteArray bytes = RecordBuilder::enciphered(plain);
    DecipherRecord(bytes);
    EXPECT_EQ(bytes, plain);

    // Enciphered afresh, because DecipherRecord works in place and has already turned the first
    // copy back into plain text.
    QByteArray spoilt = RecordBuilder::enciphered(plain);
    // Byte 17 lies in the third block, bytes 16 to 23: the first 16 bytes must come out intact and
    // the third block must not.
    spoilt[17] = char(spoilt[17] ^ 1);
    DecipherRecord(spoilt);
    EXPECT_EQ(spoilt.left(16), plain.left(16));
    EXPECT_NE(spoilt.mid(16, 8), plain.mid(16, 8));
}

}  // namespace
}  // namespace vantrel
