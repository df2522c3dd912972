/*
 * Builds short record streams with RecordBuilder, walks them with RecordPacketWalk and decodes
 * method calls out of the payloads. A walk hands out packets in stream order until next() gives
 * nothing, and broken() then tells a proper end from a packet that runs past the bytes. The number
 * readers are tried apart from any walk, on a bare byte view.
 */
#include "record/record_packets.h"
#include "support/record_builder.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::RecordBuilder;

TEST(RecordPackets, WalksEveryPacketToTheEnd) {
    RecordBuilder record;
    record.avatar(7).methodCall(2.5F, 100, 3, QByteArray("abc")).packet(0x1f, 4.0F, {});
    RecordPacketWalk walk(record.stream());
    const auto first = walk.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, kPacketBasePlayerCreate);
    const auto second = walk.next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->type, kPacketEntityMethod);
    EXPECT_FLOAT_EQ(second->clock, 2.5F);
    const auto call = ReadEntityMethodCall(second->payload);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->entity, 100u);
    EXPECT_EQ(call->method, 3u);
    EXPECT_EQ(call->arguments, QByteArrayView("abc"));
    const auto third = walk.next();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->type, 0x1fu);
    // An empty payload is still a packet; only the next call finds the end.
    EXPECT_TRUE(third->payload.isEmpty());
    EXPECT_FALSE(walk.next());
    EXPECT_FALSE(walk.broken());
}

TEST(RecordPackets, APacketPastTheEndBreaksTheWalk) {
    RecordBuilder record;
    record.methodCall(1, 100, 3, QByteArray("abcdef"));
    const QByteArray stream = record.stream();
    for (const qsizetype cut : {qsizetype(1), qsizetype(5), stream.size() - 1}) {
        SCOPED_TRACE(cut);
        RecordPacketWalk walk(QByteArrayView(stream).first(cut));
        EXPECT_FALSE(walk.next());
        EXPECT_TRUE(walk.broken());
    }
}

TEST(RecordPackets, AMethodCallLongerThanItsPacketIsNone) {
    RecordBuilder record;
    record.methodCall(1, 100, 3, QByteArray("abcdef"));
    RecordPacketWalk walk(record.stream());
    const auto packet = walk.next();
    ASSERT_TRUE(packet);
    EXPECT_TRUE(ReadEntityMethodCall(packet->payload));
    // One byte short gives no call at all, not a call with clipped arguments.
    EXPECT_FALSE(ReadEntityMethodCall(packet->payload.first(packet->payload.size() - 1)));
    EXPECT_FALSE(ReadEntityMethodCall(packet->payload.first(11)));
}

// A damaged record's numbers past its end read as 0, never as the bytes beyond it.
TEST(RecordPackets, ReadersGiveZeroPastTheEnd) {
    const char bytes[] = {'\x01', '\x02', '\x03', '\x04', '\x05'};
    const QByteArrayView five(bytes, 5);
    // Numbers are read low byte first: at 1 the four bytes 02 to 05 give 0x05040302. At 2 a 32-bit
    // read would need a sixth byte and gives 0, while a 16-bit read still fits and gives 0x0403.
    const struct Case {
        qsizetype size, at;
        quint32 u32;
        quint16 u16;
    } cases[] = {
        {5, 0, 0x04030201u, 0x0201},
        {5, 1, 0x05040302u, 0x0302},
        {5, 2, 0, 0x0403},
        {5, 3, 0, 0x0504},
        {5, 4, 0, 0},
        {5, -1, 0, 0},
        {3, 0, 0, 0x0201},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " bytes at " << c.at);
        // With size 3 the bytes 04 and 05 still lie in memory behind the view, so a reader that
        // ignored the view's size would give 0x04030201 here instead of 0.
        const QByteArrayView view = five.first(c.size);
        EXPECT_EQ(RecordU32(view, c.at), c.u32);
        EXPECT_EQ(RecordU16(view, c.at), c.u16);
        EXPECT_EQ(RecordI16(view, c.at), qint16(c.u16));
    }
}

}  // namespace
}  // namespace vantrel
