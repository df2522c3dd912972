// The builder is what every replay test stands on: its files must have the
// real layout and its default battle must be well-formed JSON.
#include "support/replay_builder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace vantrel::testing {
namespace {

// The length is passed along, so a NUL byte does not cut the text short. RapidJSON by default also
// rejects anything but whitespace after the object.
bool isJsonObject(const QByteArray& text) {
    rapidjson::Document doc;
    doc.Parse(text.constData(), std::size_t(text.size()));
    return !doc.HasParseError() && doc.IsObject();
}

TEST(ReplayFileBuilder, WritesSignatureCountAndLengthPrefixedBlocks) {
    const QByteArray bytes = ReplayFileBuilder().block("{\"a\": 1}").raw("\n").block("{}").binary("BIN").bytes();
    // The count 2 and the lengths 8 and 2 are little-endian. The raw LF and the trailing BIN get
    // no length and are not counted as blocks. The explicit size is needed because the literal
    // holds NULs, the first of which would otherwise end the array.
    EXPECT_EQ(bytes, QByteArray("\x12\x32\x34\x11\x02\0\0\0\x08\0\0\0{\"a\": 1}\n\x02\0\0\0{}BIN",
                                4 + 4 + 4 + 8 + 1 + 4 + 2 + 3));
}

TEST(ReplayFileBuilder, LengthOverridesAndPaddingControlTheLengthBytes) {
    // 266 is 0x010A, so the low length byte is an LF, the first byte written.
    const QByteArray block = ReplayFileBuilder::padded("{}", 266);
    ASSERT_EQ(block.size(), 266);
    // Both overrides disagree with the content on purpose: the count says 7 for two blocks, and
    // the second length says 26 for two bytes.
    const QByteArray bytes = ReplayFileBuilder().blockCount(7).block(block).block("{}", 0x1a).bytes();
    EXPECT_EQ(bytes.mid(4, 4), QByteArray("\x07\0\0\0", 4));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("\x0a\x01\0\0", 4));
    // The second length follows 12 bytes of signature, count and first length, plus the 266 bytes
    // of the first block.
    EXPECT_EQ(bytes.mid(12 + 266, 4), QByteArray("\x1a\0\0\0", 4));
}

TEST(BattleBuilder, DefaultBattleIsFifteenAgainstFifteenWithConsistentSources) {
    BattleBuilder battle;
    ASSERT_EQ(battle.vehicles().size(), 30u);
    for (const QByteArray& text : battle.blockTexts())
        EXPECT_TRUE(isJsonObject(text)) << text.left(200).constData();
    rapidjson::Document block;
    const QByteArray results = battle.resultsBlock();
    block.Parse(results.constData(), std::size_t(results.size()));
    ASSERT_TRUE(block.IsArray());
    // The results block is one array holding the three objects that become slots 1 to 3.
    EXPECT_EQ(block.Size(), 3u);
    EXPECT_EQ(battle.start().find("vehicles")->size(), 30);
    EXPECT_EQ(battle.results().find("players")->size(), 30);
    EXPECT_EQ(battle.frags().size(), 30);
    int team1 = 0;
    for (const auto& v : battle.vehicles()) team1 += v.team == 1;
    EXPECT_EQ(team1, 15);
    EXPECT_TRUE(battle.startJson().contains("\"clientVersionFromXml\": \"World\\u00a0of\\u00a0Tanks"));
    EXPECT_TRUE(battle.startJson().contains("\"playerName\": \"Player01\""));
}

TEST(BattleBuilder, RenamingAndBotsKeepTheSourcesInStep) {
    BattleBuilder battle(2);
    // Vehicle 0 is the author, so the start record's playerName has to change along with the
    // player entry.
    battle.playerName(0, "Infinity691");
    const int bot = battle.addBot("Bot_1", "ussr:R04_T-34", 2);
    EXPECT_EQ(battle.start().find("playerName")->text(), "\"Infinity691\"");
    EXPECT_EQ(battle.player(0).find("name")->text(), "\"Infinity691\"");
    EXPECT_EQ(battle.start().find("vehicles")->size(), 5);
    // A bot adds a vehicle to the start record, 4 + 1 = 5, and has a result entry, but gets no
    // player entry.
    EXPECT_EQ(battle.results().find("players")->size(), 4);
    EXPECT_EQ(battle.resultEntry(bot).find("team")->text(), "2");
}

}  // namespace
}  // namespace vantrel::testing
