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
    EXPECT_FALSE(ReadEntityMethodCall(packet->payload.first(packet->payload.size() - 1)));
    EXPECT_FALSE(ReadEntityMethodCall(packet->payload.first(11)));
}

}  // namespace
}  // namespace vantrel
