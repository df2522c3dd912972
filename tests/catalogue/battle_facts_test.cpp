// What a catalogue row reads of a battle beyond its cells: the battle's
// number, the author's figures that only some game versions hold, and the
// players' names as the battle showed them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "catalogue/catalogue_row.h"
#include "support/catalogue_battle.h"

namespace vantrel::testing {
namespace {

// Writes the battle to a temporary folder and computes its row from that path, so the facts come
// through the same entry point the catalogue uses for a file. The folder is deleted when the
// function returns, so the facts leave by value. The checks are EXPECT because ASSERT cannot be
// used in a function that returns a value; an incomplete row is reported and its facts are still
// returned.
BattleFactsRead factsOf(const BattleBuilder& battle) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.wotreplay");
    EXPECT_TRUE(battle.file().writeTo(path));
    CatalogueRow row = ComputeCatalogueRow(path, CatalogueTexts{});
    EXPECT_EQ(row.kind, CatalogueRowKind::Complete);
    return row.facts;
}

// The author's figures across client versions: each is read where the
// results hold it, and stays absent (never 0) where they do not.
TEST(BattleFacts, AuthorFiguresWhereTheVersionHoldsThem) {
    // An expected absence is nullopt, which never equals a present 0: the last case wants spotted
    // to be 0 and the other four figures to be missing.
    const struct {
        const char* name;
        std::function<void(BattleBuilder&)> change;
        std::optional<qint64> stun, spotted, moving, marks;
        std::optional<double> rating;
    } cases[] = {
        {"1.19 with every figure",
         [](BattleBuilder& b) {
             TestJson& a = b.authorFigures();
             a.set("damageAssistedStun", 340);
             a.set("spotted", 4);
             a.set("damageRating", 9612);
             a.set("movingAvgDamage", 2450);
             a.set("marksOnGun", 2);
         },
         340, 4, 2450, 2, 9612},
        {"0.9.4 before stun, a fractional progress, personal results not keyed by the vehicle",
         [](BattleBuilder& b) {
             b.version("0, 9, 4, 0", "").flatPersonal();
             TestJson& a = b.authorFigures();
             a.remove("damageAssistedStun");
             a.set("spotted", 1);
             // The fraction is given as JSON text, and the case expects the very double the same
             // digits make, since EXPECT_EQ allows no tolerance.
             a.set("damageRating", TestJson::raw("73.88571428571429"));
             a.set("movingAvgDamage", 2161);
             a.set("marksOnGun", 1);
         },
         std::nullopt, 1, 2161, 1, 73.88571428571429},
        {"0.8.11 before marks",
         [](BattleBuilder& b) {
             b.version("0, 8, 11, 0", "").flatPersonal();
             TestJson& a = b.authorFigures();
             for (const char* m : {"damageAssistedStun", "damageRating", "movingAvgDamage", "marksOnGun"})
                 a.remove(m);
             a.set("spotted", 0);
         },
         std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The change edits the battle in place, so each case starts from a new one; otherwise the
        // figures removed for one version would be missing in the next.
        BattleBuilder battle = CatalogueBattle();
        c.change(battle);
        const BattleFacts f = factsOf(battle).facts;
        // The number lies above 2^53, where doubles cannot hold every integer. Here they are 16
        // apart and this one is not a multiple of 16, so reading it through a double would change
        // it.
        EXPECT_EQ(f.arenaUniqueId, 107541233567124280u);
        EXPECT_EQ(f.stunAssist, c.stun);
        EXPECT_EQ(f.spotted, c.spotted);
        EXPECT_EQ(f.movingAvgDamage, c.moving);
        EXPECT_EQ(f.marksOnGun, c.marks);
        EXPECT_EQ(f.damageRating, c.rating);
    }
}

TEST(BattleFacts, PlayersByTeamWithoutTheAuthor) {
    const BattleFactsRead read = factsOf(CatalogueBattle());
    // The author is left out of the allies, hence 14 against 15. The sizes are asserted first
    // because front() on an empty list is undefined.
    ASSERT_EQ(read.allies.size(), 14);
    ASSERT_EQ(read.enemies.size(), 15);
    EXPECT_FALSE(read.allies.contains("Player01"));
    EXPECT_EQ(read.allies.front(), "Player02");
    EXPECT_EQ(read.enemies.front(), "Player16");
}

// An anonymised player: the battle showed another name than the account's;
// the results' realName is never taken.
TEST(BattleFacts, AnAnonymisedPlayerKeepsTheNameTheBattleShowed) {
    BattleBuilder battle = CatalogueBattle();
    battle.startVehicle(3).set("name", "Shown_04");
    battle.startVehicle(3).set("fakeName", "Shown_04");
    // The shown name stands both at the start and in the results, the account's name only in
    // realName, so a reader that took realName would bring Account_04 into one of the lists.
    battle.player(3).set("name", "Shown_04");
    battle.player(3).set("realName", "Account_04");
    const BattleFactsRead read = factsOf(battle);
    EXPECT_TRUE(read.allies.contains("Shown_04"));
    EXPECT_FALSE(read.allies.contains("Account_04"));
    EXPECT_FALSE(read.enemies.contains("Account_04"));
}

// Rows of files that are no battle read no facts.
TEST(BattleFacts, RowsWithoutResultsReadNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.wotreplay");
    ASSERT_TRUE(CatalogueBattle().fileWithoutResults().writeTo(path));
    // factsOf cannot be used here, as it expects a complete row.
    const CatalogueRow row = ComputeCatalogueRow(path, CatalogueTexts{});
    EXPECT_EQ(row.kind, CatalogueRowKind::WithoutResults);
    EXPECT_EQ(row.facts.facts.arenaUniqueId, 0u);
    EXPECT_TRUE(row.facts.allies.isEmpty());
}

TEST(PlayerNames, EachNameIsKeptOnce) {
    PlayerNames names;
    BattleFactsRead read;
    read.allies = {"Ann", "Bob"};
    read.enemies = {"ann", "Ann"};
    const BattleFacts f = names.intern(read);
    // Names are told apart by case: Ann, Bob and ann make three, while the second Ann reuses the
    // first one's number. The four players are still listed, allies before enemies.
    EXPECT_EQ(names.count(), 3);
    ASSERT_EQ(f.players.size(), 4u);
    // An entry is the name's number plus a bit for the enemy team, so Ann as an enemy equals Ann
    // as an ally once that bit is cleared.
    EXPECT_EQ(f.players[0], f.players[3] & ~BattleFacts::kEnemyBit);
    EXPECT_FALSE(f.players[0] & BattleFacts::kEnemyBit);
    EXPECT_TRUE(f.players[3] & BattleFacts::kEnemyBit);
    // The entry is passed with its enemy bit still set, so the lookup has to ignore that bit.
    EXPECT_EQ(names.name(f.players[2]), "ann");
    EXPECT_EQ(names.foldedName(f.players[1]), "bob");
}

}  // namespace
}  // namespace vantrel::testing
