// The author's battle from a built record: which health changes count as
// damage dealt and received, kills and the death, the battle's start, the
// method of a known version and the one learnt from the results.
#include "record/battle_timeline.h"
#include "record/record_packets.h"
#include "support/record_builder.h"

#include <QString>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::RecordBuilder;

constexpr quint32 kAvatar = 1;
constexpr quint32 kAuthor = 100, kAlly = 101, kEnemy = 200, kOtherEnemy = 201;
constexpr quint16 kVehicleType = 6;
const GameVersion k119{{1, 19, 0, 1}};
// Must agree with what KnownHealthMethod gives for k119, since battle() uses it by default and a
// change under another number is not read as health.
constexpr quint32 k119Method = 3;

// Empty results stand for a recording without them. The default version has a known method, so a
// test of learning has to pass its own.
TimelineRequest request(std::optional<DamageFigures> results, std::optional<GameVersion> version = k119) {
    TimelineRequest r;
    r.version = version;
    r.author = kAuthor;
    r.vehicles = {{kAuthor, VehicleSide::Ally, 1000},
                  {kAlly, VehicleSide::Ally, 1000},
                  {kEnemy, VehicleSide::Enemy, 1000},
                  {kOtherEnemy, VehicleSide::Enemy, 1000}};
    r.results = results;
    return r;
}

// A battle starting 30 s into the recording: the author hits an enemy
// twice (the second kills it), hits an ally, is hit twice and dies.
RecordBuilder battle(quint32 method = k119Method) {
    // Another method number makes a record the version table does not explain. The author's
    // figures come to 300 + 500 = 800 dealt and 350 + 650 = 1000 received, which the tests below
    // rely on.
    RecordBuilder record;
    record.avatar(kAvatar);
    for (const quint32 v : {kAuthor, kAlly, kEnemy, kOtherEnemy}) record.entity(v, kVehicleType);
    // Events are timed from the second period, at 30 s, so the hit at 40 gets the clock 10. The
    // one at 5 s must not be taken for the start.
    record.period(5, kAvatar, 65, 2).period(30, kAvatar, 65, 3);
    // The arguments are clock, vehicle, method, new health, old health and attacker; the damage is
    // old minus new, here 1000 - 700 = 300.
    record.health(40, kEnemy, method, 700, 1000, kAuthor);
    record.health(41, kEnemy, method, 500, 700, kOtherEnemy);  // someone else's hit
    record.health(50, kAlly, method, 900, 1000, kAuthor);      // team damage: no damage dealt
    record.health(60, kAuthor, method, 650, 1000, kEnemy);
    record.health(70, kEnemy, method, -120, 500, kAuthor);  // an ammunition rack: only the 500 left count
    record.health(80, kAuthor, method, 0, 650, kOtherEnemy);
    return record;
}

TEST(BattleTimeline, CountsTheAuthorsHitsKillsAndDeath) {
    const BattleTimeline t = BuildBattleTimeline(battle().stream(), request(DamageFigures{800, 1000}));
    EXPECT_EQ(t.state, TimelineState::Whole);
    EXPECT_EQ(t.sums, (DamageFigures{800, 1000}));
    EXPECT_TRUE(t.startFound);
    EXPECT_EQ(t.source, HealthMethodSource::Known);
    // A kill or death follows its hit at the same clock and carries damage 0, the amount standing
    // in the hit. For received hits and the death, the vehicle is the attacker, not the author.
    const std::vector<TimelineEvent> expected = {
        {10, TimelineEventKind::Dealt, kEnemy, 300},         {30, TimelineEventKind::Received, kEnemy, 350},
        {40, TimelineEventKind::Dealt, kEnemy, 500},         {40, TimelineEventKind::Kill, kEnemy, 0},
        {50, TimelineEventKind::Received, kOtherEnemy, 650}, {50, TimelineEventKind::Death, kOtherEnemy, 0},
    };
    ASSERT_EQ(t.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(t.events[i].clock, expected[i].clock);
        EXPECT_EQ(t.events[i].kind, expected[i].kind);
        EXPECT_EQ(t.events[i].vehicle, expected[i].vehicle);
        EXPECT_EQ(t.events[i].damage, expected[i].damage);
    }
}

TEST(BattleTimeline, StateComparesTheSumsWithTheResults) {
    // Both figures have to match for Whole; a miss by 1 in the received damage is already Partial.
    // The sums come from the record alone, so they stay the same in all four cases.
    const struct Case {
        const char* name;
        std::optional<DamageFigures> results;
        TimelineState state;
    } cases[] = {
        {"equal", DamageFigures{800, 1000}, TimelineState::Whole},
        {"dealt differs", DamageFigures{900, 1000}, TimelineState::Partial},
        {"received differs", DamageFigures{800, 999}, TimelineState::Partial},
        {"no results", std::nullopt, TimelineState::LeftEarly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BattleTimeline t = BuildBattleTimeline(battle().stream(), request(c.results));
        EXPECT_EQ(t.state, c.state);
        EXPECT_EQ(t.sums, (DamageFigures{800, 1000}));
        EXPECT_EQ(t.results, c.results);
    }
}

TEST(BattleTimeline, WithoutAStartClocksCountFromTheRecording) {
    RecordBuilder record;
    record.avatar(kAvatar).health(40, kAuthor, k119Method, 900, 1000, kEnemy);
    const BattleTimeline t = BuildBattleTimeline(record.stream(), request(std::nullopt));
    EXPECT_FALSE(t.startFound);
    ASSERT_EQ(t.events.size(), 1u);
    EXPECT_DOUBLE_EQ(t.events[0].clock, 40);
}

// Versions whose blocks list only the author's team: the enemies are the
// entities the record creates with the type of a listed vehicle.
TEST(BattleTimeline, EnemiesTheBlocksDoNotListAreFoundByTheirEntityType) {
    RecordBuilder record;
    record.avatar(kAvatar).entity(kAuthor, kVehicleType).entity(300, kVehicleType).entity(400, 11);
    record.health(40, 300, k119Method, 600, 1000, kAuthor);
    record.health(41, 400, k119Method, 600, 1000, kAuthor);  // no vehicle: a method of another entity
    TimelineRequest r = request(std::nullopt);
    // The listed author gives the type to look for: 300 shares type 6 and becomes an enemy, 400
    // has type 11 and is passed over. Full health may be unknown because this layout carries the
    // old health: 1000 - 600 = 400.
    r.vehicles = {{kAuthor, VehicleSide::Ally, std::nullopt}};
    const BattleTimeline t = BuildBattleTimeline(record.stream(), r);
    EXPECT_EQ(t.sums, (DamageFigures{400, 0}));
    ASSERT_EQ(t.events.size(), 1u);
    EXPECT_EQ(t.events[0].vehicle, 300u);
}

// The shortest entity create holds the id and the type: the type is read
// from those six bytes, never past them (the stream ends there, in a buffer
// of its exact size).
TEST(BattleTimeline, AnEntityCreateOfSixBytesGivesItsType) {
    RecordBuilder record;
    record.avatar(kAvatar).entity(kAuthor, kVehicleType);
    record.health(40, 300, k119Method, 600, 1000, kAuthor);
    QByteArray shortCreate;
    for (const quint32 v : {quint32(300), quint32(kVehicleType)})
        shortCreate.append(QByteArray::fromRawData(reinterpret_cast<const char*>(&v), 4));
    // first(6) keeps the four id bytes and the first two of the type, which on a little-endian
    // machine hold its value 6. The packet comes after the hit in the stream, and the hit must
    // count all the same.
    record.packet(kPacketEntityCreate, 0, shortCreate.first(6));
    const QByteArray built = record.stream();
    // A QByteArray keeps a terminating zero behind its data, so a short read past the end could go
    // unnoticed there; behind an exact array a memory checker can report it.
    const std::unique_ptr<char[]> exact(new char[std::size_t(built.size())]);
    std::copy(built.begin(), built.end(), exact.get());
    TimelineRequest r = request(std::nullopt);
    r.vehicles = {{kAuthor, VehicleSide::Ally, std::nullopt}};
    const BattleTimeline t = BuildBattleTimeline(QByteArrayView(exact.get(), built.size()), r);
    EXPECT_EQ(t.sums, (DamageFigures{400, 0}));
}

// Up to 1.11.0 a change gives no old health: it is the health before,
// starting from the vehicle's full health.
TEST(BattleTimeline, OldLayoutCountsFromFullHealth) {
    RecordBuilder record;
    record.avatar(kAvatar);
    // The author's first hit is 1000 - 700 = 300. The change to 650 is someone else's but must
    // still move the stored health, so that the author's last hit counts 650 and not 700.
    record.healthNew(40, kEnemy, 1, 700, kAuthor).healthNew(45, kEnemy, 1, 650, kOtherEnemy);
    record.healthNew(50, kEnemy, 1, 0, kAuthor).healthNew(55, 999, 1, 10, kAuthor);
    TimelineRequest r = request(std::nullopt, GameVersion{{1, 11, 0, 0}});
    // Without a starting health the damage of the hit on 999 cannot be worked out: it goes to
    // unknownHits and adds no event and no damage.
    r.vehicles.push_back({999, VehicleSide::Enemy, std::nullopt});  // full health unknown
    const BattleTimeline t = BuildBattleTimeline(record.stream(), r);
    EXPECT_EQ(t.sums, (DamageFigures{300 + 650, 0}));
    EXPECT_EQ(t.unknownHits, 1);
    ASSERT_EQ(t.events.size(), 3u);
    EXPECT_EQ(t.events[2].kind, TimelineEventKind::Kill);
}

TEST(BattleTimeline, AnUnknownVersionIsLearntFromTheResults) {
    // No method is known for this version. Number 7 is accepted because its changes add up to the
    // 1000 received in the results.
    const GameVersion unknown{{1, 27, 0, 0}};
    const BattleTimeline t = BuildBattleTimeline(battle(7).stream(), request(DamageFigures{800, 1000}, unknown));
    EXPECT_EQ(t.state, TimelineState::Whole);
    EXPECT_EQ(t.source, HealthMethodSource::Learned);
    EXPECT_EQ(t.sums, (DamageFigures{800, 1000}));
}

TEST(BattleTimeline, AnUnknownVersionIsNeverGuessed) {
    const GameVersion unknown{{1, 27, 0, 0}};
    RecordBuilder twoFits = battle(7);
    twoFits.health(90, kAuthor, 9, 0, 1000, kEnemy);  // a second method summing to the same 1000
    // Learning needs a single clear match. With nothing received, a method that leaves the author
    // unhurt would fit too; 1234 fits none; and methods 7 and 9 both reach 1000, so neither can be
    // preferred.
    const struct Case {
        const char* name;
        QByteArray stream;
        std::optional<DamageFigures> results;
    } cases[] = {
        {"no results to learn from", battle(7).stream(), std::nullopt},
        {"no damage received tells nothing", battle(7).stream(), DamageFigures{800, 0}},
        {"no method sums to the results", battle(7).stream(), DamageFigures{800, 1234}},
        {"two methods fit", twoFits.stream(), DamageFigures{800, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BattleTimeline t = BuildBattleTimeline(c.stream, request(c.results, unknown));
        EXPECT_EQ(t.state, TimelineState::None);
        EXPECT_EQ(t.failure, RecordFailure::UnknownVersion);
        EXPECT_TRUE(t.events.empty());
    }
}

TEST(BattleTimeline, ABrokenPacketGivesNoTimeline) {
    // Three bytes short, the last packet is incomplete. The whole packets before it do not make a
    // partial timeline: the record is refused.
    const QByteArray stream = battle().stream();
    const BattleTimeline t =
        BuildBattleTimeline(QByteArrayView(stream).first(stream.size() - 3), request(std::nullopt));
    EXPECT_EQ(t.state, TimelineState::None);
    EXPECT_EQ(t.failure, RecordFailure::BrokenPackets);
}

TEST(HealthMethod, KnownVersionsAndTheirMethods) {
    const struct Case {
        GameVersion version;
        std::optional<quint32> index;
        qsizetype length;
    } cases[] = {
        {{{0, 9, 22, 0}}, std::nullopt, 0},
        {{{1, 0, 0, 0}}, 1, 7},
        {{{1, 11, 0, 0}}, 1, 7},
        {{{1, 11, 1, 0}}, 2, 9},
        {{{1, 14, 0, 0}}, 2, 9},
        {{{1, 14, 1, 4}}, 3, 9},
        {{{1, 15, 0, 0}}, 2, 9},
        {{{1, 18, 1, 1}}, 2, 9},
        {{{1, 19, 0, 0}}, 3, 9},
        {{{1, 24, 1, 2}}, 3, 9},
        {{{1, 25, 0, 0}}, std::nullopt, 0},
        {{{2, 3, 0, 0}}, 4, 10},
        {{{2, 4, 0, 0}}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto& p = c.version.parts;
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(p.begin(), p.end())));
        const std::optional<HealthMethod> method = KnownHealthMethod(c.version);
        ASSERT_EQ(method.has_value(), c.index.has_value());
        if (!method) continue;
        EXPECT_EQ(method->index, *c.index);
        EXPECT_EQ(method->argumentLength, c.length);
    }
}

TEST(GameVersion, ReadFromTheVersionTexts) {
    const struct Case {
        const char* text;
        std::optional<GameVersion> version;
    } cases[] = {
        {"World of Tanks v.1.21.0.0 #179", GameVersion{{1, 21, 0, 0}}},
        {"World of Tanks v.0.9.15.0.1 #46", GameVersion{{0, 9, 15, 0}}},
        {"0, 9, 15, 0", GameVersion{{0, 9, 15, 0}}},
        {"World of Tanks v.0.8.11 Common Test #578", GameVersion{{0, 8, 11, 0}}},
        {"1.24.1.0", GameVersion{{1, 24, 1, 0}}},
        {"0.0.0.0", std::nullopt},
        {"#179 only", std::nullopt},
        {"", std::nullopt},
        {"v.99999999999.1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseGameVersion(QString::fromUtf8(c.text)), c.version);
    }
}

}  // namespace
}  // namespace vantrel
