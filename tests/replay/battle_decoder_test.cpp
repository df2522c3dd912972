/*
 * Runs the battle decoder on replays made by BattleBuilder, which yields the four text blocks of a
 * replay after a test has changed its members. Decoding reads the start record, the results, the
 * vehicles after the results and the frags, and gives rows, header, author's results and team. The
 * tests fix which source wins for a field, how repeated values are summed, how old versions
 * differ, and whether damage gives a notice, a ReplayDecodeFailure or both. One test also runs the
 * separate decoding steps in order and compares them with the one-pass result.
 */
#include "decoder_fixture.h"
#include "step_by_step_decoding.h"

#include "base/conversion_error.h"
#include "base/user_locale.h"
#include "replay/client_version.h"
#include "replay/replay_decode_failure.h"

#include <algorithm>
#include <functional>

namespace vantrel {
namespace {

using testing::BattleBuilder;
using testing::TestJson;

TEST(ClientVersionCode, SeparatorsRemovedAndOldCodesShortened) {
    struct Case {
        QString exe;
        QString xml;
        int code;
    };
    const Case cases[] = {
        {"0, 8, 11, 0", "", 811},
        {"0, 8, 10, 0", "", 810},
        {"0, 9, 0, 0", "", 900},
        {"0, 9, 8, 0", "", 980},
        {"0, 9, 10, 0", "", 9100},
        {"0.9.10.0", "", 9100},
        {"1.8.0.0", "", 1800},
        {"0, 8, 11 0", "", 811},
        {"1.24.1.0", "", 12410},
        // All zeros: the digits of the XML version, padded to four parts.
        {"0.0.0.0", QStringLiteral("World\u00a0of\u00a0Tanks v.1.13.0.1 #65"), 11301},
        {"0.0.0.0", "World of Tanks v.1.14 #7", 11400},
        {"0.0.0.0", "no version here", 0},
    };
    for (const Case& c : cases) {
        BattleBuilder battle(1);
        battle.version(c.exe, c.xml);
        const auto start = json::parseObject(battle.startJson());
        ASSERT_TRUE(start);
        EXPECT_EQ(ClientVersionCode(*start), c.code) << c.exe.toStdString();
    }
    const auto zeros =
        json::parseObject(R"({"clientVersionFromExe":"0.0.0.0","clientVersionFromXml":"WoT v.1.13.0.1 #65"})");
    EXPECT_EQ(ClientVersionText(*zeros), "1.13.0.1");
    // Three ways to have no usable code: a part that is no number, no version member at all, and
    // digits too large for a 32-bit int. Each must throw, unlike the all-zero version without an
    // XML version above, which gives 0.
    for (const char* text :
         {R"({"clientVersionFromExe":"1.x"})", R"({"other":1})", R"({"clientVersionFromExe":"99999999999"})"})
        EXPECT_THROW(ClientVersionCode(*json::parseObject(text)), ConversionError) << text;
}

TEST_F(DecoderTest, DefaultBattleDecodesIntoRowsHeaderAndTeam) {
    BattleBuilder battle;
    const DecodedBattle decoded = decode(battle);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(decoded.versionCode, 11900);
    EXPECT_EQ(decoded.authorName, "Player01");
    // A stop here keeps the row lookups below from reaching past the end: the default battle has
    // 15 vehicles on each team, so the last enemy is row 29.
    ASSERT_EQ(decoded.rows.size(), 30u);
    EXPECT_EQ(decoded.team.team, "1");
    EXPECT_EQ(decoded.team.won, "true");
    ASSERT_TRUE(decoded.author);
    EXPECT_EQ(json::readMember(*decoded.author, "damageDealt"), "4197");

    // The header is compared as text, so this also fixes the order of its members and that numbers
    // are kept as strings. The vehicles list must be gone from it, because the rows carry that
    // data.
    const std::string header = json::toJson(decoded.header);
    EXPECT_EQ(header.find("vehicles"), std::string::npos);
    EXPECT_NE(
        header.find(
            R"("regionCode":"EU","arenaUniqueID":"107541233567124280","division":"","finishReason":"1","guiType":"1",)"
            R"("arenaCreateTime":"1671362880","duration":"350","arenaTypeID":"8","gasAttackWinnerTeam":"0",)"
            R"("winnerTeam":"1","vehLockMode":"0","bonusType":"1"})"),
        std::string::npos)
        << header;

    const VehicleRow& first = row(decoded, 0);
    // Holds every field of a row in the order of the VehicleRow fields, 22 in all. A field that is
    // added, removed or moved has to be changed here too.
    const QStringList expected = {"10000000", "Leopard 1", "true", "Player01",  "0",          "GOD_Z", "1", "{}",
                                  "false",    "0",         "250",  "500000001", "1000021496", "300",   "0", "0",
                                  "",         "4",         "2",    "0",         "0",          ""};
    EXPECT_EQ(QStringList(first.fields.begin(), first.fields.end()), expected);
    const VehicleRow& enemy = row(decoded, 29);
    EXPECT_EQ(enemy[VehicleRow::TankName], "T110E4");  // not in tanks.ini: its tag
    EXPECT_EQ(enemy[VehicleRow::Team], "2");
    EXPECT_EQ(enemy[VehicleRow::Alive], "false");
}

// Vehicle 1 has two results entries, whose counters are added up, while its clan and account come
// from the first source that has them. Vehicle 2 has a single entry with the old member names,
// which must fill the same fields as the new ones.
TEST_F(DecoderTest, SourcesMergeInOrderAndArraysAreSummed) {
    BattleBuilder battle(2);
    battle.startVehicle(1).set("clanAbbrev", "START");
    battle.player(1).set("clanAbbrev", "PLAYER");
    TestJson a, b;
    a.set("kills", 1).set("xp", 100).set("accountDBID", 7).set("killerID", 11);
    b.set("kills", 2).set("xp", 200).set("accountDBID", 8).set("killerID", 12);
    // The entries start empty, so they need the members the decoder insists on: without shots the
    // decoding of a vehicle with a player fails.
    for (const char* name : {"damageDealt", "damageAssistedRadio", "damageAssistedTrack", "shots"})
        a.set(name, 1), b.set(name, 2);
    a.set("directHits", 3);
    b.set("directHits", 4);
    // Only the first entry has piercings, so the sum is 1: a member missing from one entry adds
    // nothing and is no error.
    a.set("piercings", 1);
    battle.resultEntries(1) = TestJson::array({a, b});
    battle.resultEntries(2).at(0).remove("directHits");
    battle.resultEntries(2).at(0).set("hits", 9);
    battle.resultEntries(2).at(0).remove("piercings");
    battle.resultEntries(2).at(0).set("pierced", 8);
    battle.resultEntries(2).at(0).remove("explosionHits");
    battle.resultEntries(2).at(0).set("he_hits", 7);
    const DecodedBattle decoded = decode(battle);
    const VehicleRow& summed = row(decoded, 1);
    // Both the start record and the player name a clan, and the start record's wins.
    EXPECT_EQ(summed[VehicleRow::ClanTag], "START");
    EXPECT_EQ(summed[VehicleRow::Kills], "3");
    EXPECT_EQ(summed[VehicleRow::Xp], "300");
    EXPECT_EQ(summed[VehicleRow::DirectHits], "7");
    EXPECT_EQ(summed[VehicleRow::Piercings], "1");
    // The player's accountDBID comes before the results'; the results' first entry would give 7.
    EXPECT_EQ(summed[VehicleRow::AccountId], "500000002");
    const VehicleRow& old = row(decoded, 2);
    EXPECT_EQ(old[VehicleRow::DirectHits], "9");
    EXPECT_EQ(old[VehicleRow::Piercings], "8");
    EXPECT_EQ(old[VehicleRow::ExplosionHits], "7");
}

// Three sources are asked in turn: deathCount, then health if it is an integer, then isAlive. Most
// cases give a lower source the opposite answer, so a wrong order shows. With deathCount 1 and
// health 500 the vehicle is dead; with deathCount 0 and health 0 it is alive.
TEST_F(DecoderTest, AliveFromDeathCountElseHealthElseIsAlive) {
    using Change = std::function<void(TestJson & start, TestJson & entry)>;
    // Results before 0.9.8: no deathCount, and the start record's isAlive is the state at the start.
    const auto old = [](Change more) -> Change {
        // Captures more by copy, because the returned function is called long after old has
        // returned; a reference to the parameter would dangle by then.
        return [more](TestJson& s, TestJson& e) {
            e.remove("deathCount");
            more(s, e);
        };
    };
    struct Case {
        const char* name;
        Change change;
        const char* alive;
    };
    const Case cases[] = {
        {"deathCount 1",
         [](TestJson& s, TestJson& e) {
             e.set("deathCount", 1).set("health", 500);
             s.set("isAlive", true);
         },
         "false"},
        {"deathCount 0", [](TestJson&, TestJson& e) { e.set("deathCount", 0).set("health", 0); }, "true"},
        {"health left", old([](TestJson& s, TestJson& e) {
             e.set("health", 1192);
             s.set("isAlive", false);
         }),
         "true"},
        {"health 0", old([](TestJson& s, TestJson& e) {
             e.set("health", 0);
             s.set("isAlive", true);
         }),
         "false"},
        {"health below 0", old([](TestJson& s, TestJson& e) {
             e.set("health", -12);
             s.set("isAlive", true);
         }),
         "false"},
        {"health no integer", old([](TestJson& s, TestJson& e) {
             // Text that is no integer doesn't count as health 0: the decision passes on to
             // isAlive, which says true here.
             e.set("health", "12x");
             s.set("isAlive", true);
         }),
         "true"},
        {"health decimal", old([](TestJson& s, TestJson& e) {
             // Cut down to 3, this health would mean alive. The expected false shows that a
             // decimal is passed over and isAlive decides.
             e.set("health", TestJson::raw("3.5"));
             s.set("isAlive", false);
         }),
         "false"},
        {"isAlive false", old([](TestJson& s, TestJson& e) {
             e.remove("health");
             s.set("isAlive", false);
         }),
         "false"},
        {"isAlive 1 is no literal true", old([](TestJson& s, TestJson& e) {
             e.remove("health");
             s.set("isAlive", 1);
         }),
         "false"},
        {"isAlive true", old([](TestJson& s, TestJson& e) {
             e.remove("health");
             s.set("isAlive", true);
         }),
         "true"},
        {"none", old([](TestJson& s, TestJson& e) {
             // With none of the three sources the field stays empty, which keeps "not known" apart
             // from "false".
             e.remove("health");
             s.remove("isAlive");
         }),
         ""},
    };
    for (const Case& c : cases) {
        BattleBuilder battle(1);
        c.change(battle.startVehicle(1), battle.resultEntry(1));
        // The decoded battle is a temporary that lives until the end of this statement, so the row
        // may be read here but not kept.
        EXPECT_EQ(row(decode(battle), 1)[VehicleRow::Alive], c.alive) << c.name;
    }
}

TEST_F(DecoderTest, AuthorResultsByVersion) {
    {  // 0.8.11: old member names renamed.
        BattleBuilder battle(1);
        battle.version("0, 8, 11, 0", "").flatPersonal();
        TestJson& f = battle.authorFigures();
        // The new names are removed first, so the values checked below can only come from the old
        // ones.
        for (const char* n : {"directHits", "piercings", "explosionHits", "damageBlockedByArmor"}) f.remove(n);
        f.set("hits", 11).set("pierced", 9).set("he_hits", 2).set("potentialDamageReceived", 4420);
        const auto author = decode(battle).author;
        ASSERT_TRUE(author);
        EXPECT_EQ(json::readMember(*author, "directHits"), "11");
        EXPECT_EQ(json::readMember(*author, "piercings"), "9");
        EXPECT_EQ(json::readMember(*author, "explosionHits"), "2");
        EXPECT_EQ(json::readMember(*author, "damageBlockedByArmor"), "4420");
        // The old member is renamed, not copied: hits must no longer be there beside directHits.
        EXPECT_FALSE(author->find("hits"));
    }
    {  // 0.9.8 on: only the first member of personal counts.
        BattleBuilder battle(1);
        const auto author = decode(battle).author;
        ASSERT_TRUE(author);
        EXPECT_EQ(json::readMember(*author, "damageDealt"), "4197");
        // This member belongs to a later entry of personal; finding it would mean that the entries
        // had been merged.
        EXPECT_FALSE(author->find("avatarDamageDealt"));
    }
    {  // Before 0.9.8 personal is flat.
        // 0.9.5 gives code 950, which lies below 980, so the figures stand directly in personal.
        // Read the newer way, its first member would be no object and a notice would follow.
        BattleBuilder battle(1);
        battle.version("0, 9, 5, 0", "").flatPersonal();
        const auto author = decode(battle).author;
        ASSERT_TRUE(author);
        EXPECT_EQ(json::readMember(*author, "shots"), "12");
        EXPECT_TRUE(notices.empty());
    }
}

// A broken variant of the default battle, its messages, and whether the
// replay still decodes (with or without the author's results).
struct BrokenCase {
    const char* name;
    // May change the builder, the finished block texts, or both; the test puts the two kinds of
    // change together afterwards.
    std::function<void(BattleBuilder&, ReplayBlocks&)> breakIt;
    // The exact notices in their order. An empty list with Fails means that the replay is given up
    // by the exception alone.
    std::vector<Notice> messages;
    enum Outcome { Decodes, DecodesWithoutAuthor, Fails } outcome;
};

// Damage to personal mostly costs just the author's results, but an empty personal object fails
// the decoding. Valid JSON of the wrong type gives a notice for the results, a player or the
// frags, whereas frags that are no JSON at all fail without one.
TEST_F(DecoderTest, BrokenReplaysGiveTheirMessagesAndOutcome) {
    using S = ReplayBlocks;
    const BrokenCase cases[] = {
        {"no personal",
         [](BattleBuilder& b, S&) { b.results().remove("personal"); },
         {Notice::NoBattleResults},
         BrokenCase::DecodesWithoutAuthor},
        {"personal's first member no object",
         [](BattleBuilder& b, S&) { b.results()["personal"].members().front().second = 5; },
         {Notice::NoBattleResults},
         BrokenCase::DecodesWithoutAuthor},
        {"flat personal not an object",
         [](BattleBuilder& b, S&) {
             b.version("0, 9, 5, 0", "");
             b.results().set("personal", 1);
         },
         {Notice::NoBattleResults},
         BrokenCase::DecodesWithoutAuthor},
        {"personal without members",
         [](BattleBuilder& b, S&) { b.results().set("personal", TestJson::object()); },
         {},
         BrokenCase::Fails},
        {"no results", [](BattleBuilder&, S& s) { s[1] = ""; }, {Notice::NoBattleResults}, BrokenCase::Fails},
        {"results no object",
         [](BattleBuilder&, S& s) { s[1] = "[1]"; },
         {Notice::NoBattleResults},
         BrokenCase::Fails},
        {"a player no object",
         [](BattleBuilder& b, S&) { b.player(3) = 4; },
         {Notice::DamagedResults},
         BrokenCase::Fails},
        {"a player without name", [](BattleBuilder& b, S&) { b.player(3).remove("name"); }, {}, BrokenCase::Fails},
        {"frags no object",
         [](BattleBuilder&, S& s) { s[3] = "[]"; },
         {Notice::DamagedResults},
         BrokenCase::Fails},
        {"frags missing", [](BattleBuilder&, S& s) { s[3] = "f"; }, {}, BrokenCase::Fails},
        {"vehicle missing from frags",
         [](BattleBuilder& b, S&) { b.frags().members().pop_back(); },
         {},
         BrokenCase::Fails},
        {"vehicle missing from results",
         [](BattleBuilder& b, S&) { b.results()["vehicles"].members().pop_back(); },
         {},
         BrokenCase::Fails},
        {"required member missing",
         [](BattleBuilder& b, S&) { b.resultEntry(4).remove("shots"); },
         {},
         BrokenCase::Fails},
        {"author not among the vehicles",
         [](BattleBuilder& b, S&) { b.start().set("playerName", "Nobody"); },
         {},
         BrokenCase::Fails},
        {"start record without vehicles",
         [](BattleBuilder& b, S&) { b.start().remove("vehicles"); },
         {},
         BrokenCase::Fails},
        {"start record no JSON",
         [](BattleBuilder&, S& s) { s[0] = "{\"clientVersionFromExe\""; },
         {},
         BrokenCase::Fails},
        {"object after results is not read", [](BattleBuilder&, S& s) { s[2] = "x"; }, {}, BrokenCase::Decodes},
    };
    for (const BrokenCase& c : cases) {
        BattleBuilder battle(3);
        // These texts are taken before the case makes its change, so a change to the builder isn't
        // in them yet.
        ReplayBlocks blocks = battle.blockTexts();
        c.breakIt(battle, blocks);
        const ReplayBlocks fresh = battle.blockTexts();
        // A block that still equals the default was not set by the case, so it takes the builder's
        // new text. For "no personal" this brings in the changed results; for "results no object"
        // the "[1]" in slot 1 differs from the default and stays. The builder here must have the
        // same size as battle, or no block would match and changes to the builder would be lost.
        for (int i = 0; i < 4; ++i)
            if (blocks[std::size_t(i)] == BattleBuilder(3).blockTexts()[std::size_t(i)])
                blocks[std::size_t(i)] = fresh[std::size_t(i)];
        // The notices belong to the fixture and would otherwise pile up from one case to the next.
        notices = Notices();
        std::optional<DecodedBattle> decoded;
        // Only ReplayDecodeFailure counts as the expected failure and leaves decoded empty.
        // Another exception type isn't caught here and fails the test.
        try {
            decoded = decode(blocks);
        } catch (const ReplayDecodeFailure&) {}
        EXPECT_EQ(notices.items(), c.messages) << c.name;
        EXPECT_EQ(decoded.has_value(), c.outcome != BrokenCase::Fails) << c.name;
        if (decoded) {
            EXPECT_EQ(decoded->author.has_value(), c.outcome == BrokenCase::Decodes) << c.name;
            EXPECT_EQ(decoded->rows.size(), 6u) << c.name;
        }
    }
}

// Two kinds of bad players text are kept apart: parsed but no object gives an empty result and a
// notice, while text that could not be parsed throws.
TEST_F(DecoderTest, PlayersTextThatIsJsonButNoObject) {
    EXPECT_FALSE(DecodePlayers(json::parse("[1]"), notices));
    EXPECT_EQ(notices.items(), std::vector{Notice::DamagedResults});
    EXPECT_THROW(DecodePlayers(std::nullopt, notices), ReplayDecodeFailure);
}

// Infinity is no JSON, so a bare one has to be replaced before the text can be parsed. The player
// names show that the same word inside quotes is left alone.
TEST_F(DecoderTest, InfinityLiteralsBecomeZeroOnlyOutsideStrings) {
    BattleBuilder battle(2);
    battle.playerName(2, "Infinity691");
    battle.playerName(0, "-Infinity");
    battle.authorFigures().set("racingFinishTime", TestJson::raw("Infinity"));
    battle.authorFigures().set("bestLap", TestJson::raw("-Infinity"));
    const DecodedBattle decoded = decode(battle);
    EXPECT_EQ(row(decoded, 2)[VehicleRow::PlayerName], "Infinity691");
    EXPECT_EQ(decoded.authorName, "-Infinity");
    ASSERT_TRUE(decoded.author);
    EXPECT_EQ(json::readMember(*decoded.author, "racingFinishTime"), "0");
    // Only the word is replaced and the sign in front of it stays, hence "-0".
    EXPECT_EQ(json::readMember(*decoded.author, "bestLap"), "-0");
}

TEST_F(DecoderTest, BotsWithoutPlayersDecodeWithEmptyPlayerFields) {
    BattleBuilder battle(2);
    // The index of the new vehicle: two teams of two take 0 to 3, so the bot is 4. Its kills are 4
    // % 4, which is 0.
    const int bot = battle.addBot("Bot_T34", "ussr:R04_T-34", 2);
    const DecodedBattle decoded = decode(battle);
    ASSERT_EQ(decoded.rows.size(), 5u);
    const VehicleRow& r = row(decoded, bot);
    EXPECT_EQ(r[VehicleRow::PlayerName], "Bot_T34");
    EXPECT_EQ(r[VehicleRow::ClanId], "");
    EXPECT_EQ(r[VehicleRow::Kills], QString::number(bot % 4));
    // A vehicle with a player still needs every member.
    BattleBuilder strict(2);
    strict.addBot("Bot", "ussr:R04_T-34", 2);
    // The index from the first builder fits here too, since both have the same size and add their
    // bot at the same point.
    strict.resultEntry(bot).remove("shots");
    // A missing member leaves an empty field for the bot, whereas the same gap for vehicle 1,
    // which has a player, makes the decoding throw.
    EXPECT_EQ(row(decode(strict), bot)[VehicleRow::Shots], "");
    strict.resultEntry(1).remove("shots");
    EXPECT_THROW(decode(strict), ReplayDecodeFailure);
}

TEST_F(DecoderTest, ClanBattleTakesTheOtherTeamFromTheVehiclesAfterTheResults) {
    // A clan battle: the start record lists only the author's team.
    BattleBuilder battle(3);
    const auto& v = battle.vehicles();
    // Vehicles 0 to 2 are the author's team and 3 to 5 the other one, so this leaves a start
    // record with one team.
    for (int i = 3; i < 6; ++i) battle.start()["vehicles"].remove(v[std::size_t(i)].vehicleId);
    // Slot 2 lists the other team in its own order; one vehicle has no frags entry,
    // one lacks its clan in every source, one is not in the results at all.
    TestJson& after = battle.afterResults();
    // Reversed to 5, 4, 3, so that the rows can show whether the order of this slot is kept.
    std::reverse(after.members().begin(), after.members().end());
    battle.frags().remove(v[4].vehicleId);
    after[v[5].vehicleId].remove("clanAbbrev");
    battle.player(5).remove("clanAbbrev");
    TestJson stranger;
    stranger.set("vehicleType", "ussr:R04_T-34").set("name", "Stranger").set("team", 2);
    // This vehicle has no results, so it must be left out: the battle still gives 6 rows, not 7.
    after.set("99999999", stranger);

    const DecodedBattle decoded = decode(battle);
    ASSERT_EQ(decoded.rows.size(), 6u);
    QStringList order;
    for (const VehicleRow& r : decoded.rows) order << r[VehicleRow::PlayerName];
    EXPECT_EQ(order, QStringList({"Player01", "Player02", "Player03", "Player06", "Player05", "Player04"}));
    // Rows are counted in output order, which the reversal changed: row 3 is vehicle 5, row 4 is
    // still vehicle 4, and row 5 is vehicle 3.
    const VehicleRow& noFrags = row(decoded, 4);
    EXPECT_EQ(noFrags[VehicleRow::Team], "2");
    EXPECT_EQ(noFrags[VehicleRow::TankName], "Super Conqueror");
    EXPECT_EQ(noFrags[VehicleRow::Kills], QString::number(4 % 4));  // from the results
    EXPECT_EQ(noFrags[VehicleRow::AccountId], v[4].accountId);
    EXPECT_EQ(row(decoded, 3)[VehicleRow::ClanTag], "");
    EXPECT_EQ(row(decoded, 5)[VehicleRow::ClanTag], v[3].clan);

    // The start record's own vehicles keep every rule: a missing frags entry fails.
    BattleBuilder strict(3);
    for (int i = 3; i < 6; ++i) strict.start()["vehicles"].remove(strict.vehicles()[std::size_t(i)].vehicleId);
    // Vehicle 1 is in the start record, where a missing frags entry is fatal, unlike for vehicle 4
    // above.
    strict.frags().remove(strict.vehicles()[1].vehicleId);
    EXPECT_THROW(decode(strict), ReplayDecodeFailure);
    // No vehicles object after the results: the start record's team alone.
    BattleBuilder alone(3);
    for (int i = 3; i < 6; ++i) alone.start()["vehicles"].remove(alone.vehicles()[std::size_t(i)].vehicleId);
    // An array in place of the object gives no further vehicles and is no failure, so 3 rows
    // remain.
    alone.afterResults() = TestJson::array();
    EXPECT_EQ(decode(alone).rows.size(), 3u);
}

// The start record shows one name while the players list has the vehicle under another. fakeName
// is used to find the player, which the clan id proves, but the row keeps the shown name.
TEST_F(DecoderTest, FakeNameFindsThePlayer) {
    BattleBuilder battle(2);
    battle.startVehicle(1).set("name", "Shown");
    battle.startVehicle(1).set("fakeName", battle.vehicles()[1].name);
    const DecodedBattle decoded = decode(battle);
    EXPECT_EQ(row(decoded, 1)[VehicleRow::PlayerName], "Shown");
    EXPECT_EQ(row(decoded, 1)[VehicleRow::ClanId], "1000021497");
}

TEST_F(DecoderTest, StepByStepRoutinesGiveTheRowsAndTeamOfTheDecoding) {
    // The decoding reads the rows straight from each vehicle's sources; the
    // routines that build every merged record must come to the same result.
    struct Case {
        const char* name;
        std::function<void(BattleBuilder&)> change;
    };
    const Case cases[] = {
        {"default", [](BattleBuilder&) {}},
        {"summed entries and old names",
         [](BattleBuilder& b) {
             // A copy of the first entry, changed and pushed as a second one, so that the counters
             // must be added up in both ways of decoding.
             TestJson second = b.resultEntry(1);
             second.set("kills", 5).set("xp", 7).set("directHits", 1).set("isAlive", true);
             b.resultEntries(1).push(second);
             b.resultEntry(2).remove("directHits");
             b.resultEntry(2).set("hits", 9);
         }},
        {"a name twice in one entry",
         [](BattleBuilder& b) { b.resultEntry(1).append("kills", 4).append("damageDealt", 7); }},
        {"results entry as an object",
         [](BattleBuilder& b) {
             // Copied before the assignment, because the entry lives inside the very value that is
             // replaced.
             const TestJson entry = b.resultEntry(1);
             b.resultEntries(1) = entry;
         }},
        {"fake name and a bot",
         [](BattleBuilder& b) {
             b.startVehicle(1).set("name", "Shown");
             b.startVehicle(1).set("fakeName", b.vehicles()[1].name);
             b.addBot("Bot", "ussr:R04_T-34", 2);
         }},
        {"escapes and non-integers",
         [](BattleBuilder& b) {
             b.startVehicle(2).set("clanAbbrev", "a\"b");
             // A number with a trailing zero and a count given as a string: both ways of decoding
             // must turn them into the same text.
             b.resultEntry(2).set("xp", TestJson::raw("2.50")).set("deathCount", "0");
         }},
    };
    for (const Case& c : cases) {
        BattleBuilder battle(2);
        c.change(battle);
        const ReplayBlocks blocks = battle.blockTexts();
        const DecodedBattle decoded = decode(blocks);

        ReplayStart start = StartDecoding(blocks, QString());
        // A copy, as start is const in use from here on and the results step works on the header.
        // It has to run before winnerTeam is read from the header below.
        BattleHeader header = start.header;
        BattleResultsTexts texts = DecodeBattleResults(blocks[BattleResultsSlot], header, notices);
        const auto players = DecodePlayers(texts.players, notices);
        ASSERT_TRUE(players) << c.name;
        auto details = MergeVehicleDetails(start.startVehicles, *players, texts.vehicles,
                                           json::parse(blocks[FragsSlot]), *store, notices);
        ASSERT_TRUE(details) << c.name;
        // The details are moved from here, so they must not be used again; byName serves both the
        // rows and the team.
        const VehicleRecordsByName byName = KeyVehiclesByName(std::move(*details));
        const std::vector<VehicleRow> rows = BuildVehicleRows(byName);
        // Has to stop the test on a difference, because the loop uses the same index for both
        // lists.
        ASSERT_EQ(rows.size(), decoded.rows.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].fields, decoded.rows[i].fields) << c.name << " row " << i;
        // A header without winnerTeam gives an empty winner and no exception.
        const QString winner = json::qtext(json::readMember(header, "winnerTeam").value_or(std::string()));
        const AuthorTeam team = FindAuthorTeam(byName, start.authorName, winner);
        EXPECT_EQ(team.team, decoded.team.team) << c.name;
        EXPECT_EQ(team.won, decoded.team.won) << c.name;
    }
}

TEST_F(DecoderTest, NameRepeatedWithinOneResultsEntryIsCombined) {
    BattleBuilder battle(2);
    // append adds a second member of the same name to the entry. The counters are added up, but
    // the extra accountDBID must not show, as the player's id comes first.
    battle.resultEntry(1).append("kills", 4).append("damageDealt", 7).append("accountDBID", 99);
    // The battle is kept: a reference into the temporary one would dangle.
    const DecodedBattle decoded = decode(battle);
    const VehicleRow& r = row(decoded, 1);
    EXPECT_EQ(r[VehicleRow::Kills], "5");          // 1 + 4
    EXPECT_EQ(r[VehicleRow::DamageDealt], "420");  // 413 + 7
    EXPECT_EQ(r[VehicleRow::AccountId], "500000002");
}

TEST_F(DecoderTest, LosingTeamAndWinnerMissing) {
    BattleBuilder battle(2);
    battle.winnerTeam(2);
    EXPECT_EQ(decode(battle).team.won, "false");
    // Without a winner the author's team is still found, and won is "false", not empty.
    battle.results()["common"].remove("winnerTeam");
    const DecodedBattle decoded = decode(battle);
    EXPECT_EQ(decoded.team.team, "1");
    EXPECT_EQ(decoded.team.won, "false");
}

// The first stage must yield the version, author and vehicles by itself; the second takes its
// result with the same blocks and makes the rows, 4 for two teams of two.
TEST_F(DecoderTest, TwoStageDecodingStopsAfterTheVersion) {
    BattleBuilder battle(2);
    battle.version("0, 8, 5, 0", "");
    const ReplayBlocks blocks = battle.blockTexts();
    const ReplayStart start = StartDecoding(blocks, QString());
    EXPECT_EQ(start.versionCode, 850);
    EXPECT_EQ(start.authorName, "Player01");
    EXPECT_EQ(start.startVehicles.size(), 4);
    EXPECT_FALSE(start.header.find("vehicles"));
    EXPECT_EQ(FinishDecoding(start, blocks, *store, notices).rows.size(), 4u);
}

}  // namespace
}  // namespace vantrel
