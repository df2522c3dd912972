// A finished series named again after a change of language: every ally's and
// enemy's tank by the nation:tag it was found by, and each player's tank list
// anew from the tanks the player used, in the order used.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "refdata/ini_store.h"
#include "refdata/tank_names.h"
#include "series/series_results.h"
#include "support/finished_series.h"

namespace vantrel::testing {
namespace {

struct Names {
    explicit Names(const char* language) : names(store, BundledTankNames::In(kData), QLatin1String(language)) {}
    static constexpr const char* kData = VANTREL_SOURCE_DIR "/data";
    QTemporaryDir dir;
    IniStore store{dir.filePath("tanks.ini")};  // names no tank: the bundled lists do
    TankNames names;
};

AllyFigures In(const QString& player, const QString& vehicleType, const TankNames& names) {
    AllyFigures a = Ally(player, 100);
    a.vehicleType = vehicleType;
    a.tank = LookupTankName(vehicleType, names);
    return a;
}

TEST(SeriesTankNames, FollowTheLanguageByTheKeysTheyWereFoundBy) {
    const Names russian("ru"), english("en");
    const TankNames& ru = russian.names;
    AllyFigures unnamed = Ally("Bob", 50);  // a tank found by no key keeps its text
    unnamed.tank = QStringLiteral("Spare");
    std::vector<SeriesBattle> battles;
    battles.push_back(Counted(BattleOutcome::Win, "Himmelsdorf", "20:00",
                              {In("Alice", "ussr:R80_KV1", ru), In("Bob", "ussr:R151_Object_257_2", ru)}));
    battles.back().enemies.push_back(
        {"Eve", LookupTankName("ussr:R04_T-34", ru), true, {}, {}, {}, {}, {}, "ussr:R04_T-34"});
    battles.push_back(Counted(BattleOutcome::Defeat, "Prokhorovka", "20:10",
                              {In("Alice", "ussr:R151_Object_257_2", ru), unnamed}));
    // Alice twice in one battle: both tanks count, the later figures show.
    battles.push_back(Counted(BattleOutcome::Draw, "Malinovka", "20:20",
                              {In("Alice", "ussr:R04_T-34", ru), In("alice", "ussr:R80_KV1", ru)}));
    SeriesResults results = Finished(std::move(battles));
    ASSERT_EQ(results.players.size(), 2u);
    ASSERT_EQ(results.players[0].tanks, "КВ-1, Об. 257, Т-34");
    ASSERT_EQ(results.players[1].tanks, "Об. 257, Spare");

    NameSeriesTanks(results, english.names);
    EXPECT_EQ(results.players[0].tanks, "KV-1, Obj. 257, T-34");
    EXPECT_EQ(results.players[1].tanks, "Obj. 257, Spare");
    EXPECT_EQ(results.battles[0].allies[0].tank, "KV-1");
    EXPECT_EQ(results.battles[0].enemies[0].tank, "T-34");
    EXPECT_EQ(results.battles[1].allies[1].tank, "Spare");

    NameSeriesTanks(results, ru);
    EXPECT_EQ(results.players[0].tanks, "КВ-1, Об. 257, Т-34");
    EXPECT_EQ(results.battles[0].enemies[0].tank, "Т-34");
}

}  // namespace
}  // namespace vantrel::testing
