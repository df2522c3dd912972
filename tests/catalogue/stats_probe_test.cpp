// vantrel-probe stats over a small built folder, counted by hand.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/catalogue_battle.h"
#include "support/probe_runner.h"
#include "support/file_bytes.h"

namespace vantrel::testing {
namespace {

void write(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(vantrel::testing::writeBytes(path, bytes));
}

// map: the map's name in the replay (its shown name follows the language);
// arena: the battle's own number, the same in every replay of it.
BattleBuilder battle(const char* vehicle, const char* map, int winnerTeam, int damage, int health, int arena) {
    BattleBuilder b = CatalogueBattle();
    b.start().set("playerVehicle", vehicle);
    b.start().set("mapName", map);
    b.results().set("arenaUniqueID", TestJson::raw(QString::number(arena)));
    b.winnerTeam(winnerTeam);
    b.authorFigures().set("damageDealt", damage);
    b.authorFigures().set("health", health);
    return b;
}

// Three battles in the folder, one in its favourites, the twin of a battle
// (a copy under another name: the same arena, counted once), and a file that
// is no replay (its row holds no figures and counts
// nowhere).
void writeFolder(const QString& folder) {
    QDir().mkpath(folder + "/[Избранное]");
    write(folder + "/a.wotreplay", battle("germany-G89_Leopard1", "08_ruinberg", 1, 3000, 100, 1).file().bytes());
    write(folder + "/b.wotreplay", battle("germany-G89_Leopard1", "02_malinovka", 2, 1000, 0, 2).file().bytes());
    write(folder + "/c.wotreplay", battle("ussr-R04_T-34", "08_ruinberg", 1, 500, 0, 3).file().bytes());
    write(folder + "/[Избранное]/d.wotreplay",
          battle("germany-G89_Leopard1", "08_ruinberg", 1, 2000, 50, 4).file().bytes());
    write(folder + "/twin.wotreplay",
          battle("germany-G89_Leopard1", "08_ruinberg", 1, 3000, 100, 1).file().bytes());
    write(folder + "/e.wotreplay", "no replay");
}

TEST(StatsProbe, CountsTheShownRowsByHand) {
    QTemporaryDir home;
    const QString folder = home.filePath("replays");
    writeFolder(folder);
    // by, filter, table, then key, battles, wins %, survival %, average damage (column 4)
    const struct {
        QStringList options;
        QString table;
        std::vector<QStringList> rows;
    } cases[] = {
        {{}, "StatsTank", {{"Leopard1", "3", "66.7", "66.7", "2000.0"}, {"T-34", "1", "100.0", "0.0", "500.0"}}},
        {{"--by", "tank"},
         "StatsTank",
         {{"Leopard1", "3", "66.7", "66.7", "2000.0"}, {"T-34", "1", "100.0", "0.0", "500.0"}}},
        {{"--by", "map"},
         "StatsMap",
         {{"Руинберг", "3", "100.0", "66.7", "1833.3"}, {"Малиновка", "1", "0.0", "0.0", "1000.0"}}},
        {{"--by", "day"}, "StatsDay", {{"2022.12.18", "4", "75.0", "50.0", "1625.0"}}},
        // The filter decides what counts.
        {{"--by", "map", "--filter", "Малиновка"}, "StatsMap", {{"Малиновка", "1", "0.0", "0.0", "1000.0"}}},
    };
    for (const auto& c : cases) {
        const ProbeRun run = RunProbe(home.path(), c.options + QStringList{"--decimal", ".", "stats", folder});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_TRUE(run.tables.contains(c.table)) << c.table.toStdString();
        const auto& rows = run.tables[c.table];
        ASSERT_EQ(rows.size(), c.rows.size() + 1) << c.table.toStdString();
        EXPECT_EQ(rows[0].value(1), "Боёв");
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(rows[r + 1].mid(0, 4), c.rows[r].mid(0, 4)) << c.options.join(' ').toStdString();
            EXPECT_EQ(rows[r + 1].value(4), c.rows[r].value(4)) << c.options.join(' ').toStdString();
        }
    }
}

// Players met over the same folder: every battle is of the same 30 players.
TEST(StatsProbe, PlayersMetOverTheFolder) {
    QTemporaryDir home;
    const QString folder = home.filePath("replays");
    writeFolder(folder);
    const ProbeRun run = RunProbe(home.path(), {"--decimal", ".", "--by", "players", "stats", folder});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_TRUE(run.tables.contains("StatsPlayers"));
    const auto& rows = run.tables["StatsPlayers"];
    // 29 other players; the author (Player01) is none of them.
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[0], (QStringList{"Игрок", "Боёв", "Вместе", "Побед вместе, %", "Против", "Побед против, %"}));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_NE(rows[r].value(0), "Player01");
        EXPECT_EQ(rows[r].value(1), "4") << rows[r].value(0).toStdString();
    }
    // Team 1 (Player02 to Player15) with the author, team 2 against: 3 wins in 4.
    EXPECT_EQ(rows[1], (QStringList{"Player02", "4", "4", "75.0", "0", ""}));
    EXPECT_EQ(rows.back(), (QStringList{"Player30", "4", "0", "", "4", "75.0"}));
}

TEST(StatsProbe, AnOffGroupingIsAnOffCall) {
    QTemporaryDir home;
    for (const QStringList& call : {QStringList{"--by", "mode", "stats", home.path()},
                                    QStringList{"--by", "map", "catalogue", home.path()}}) {
        const ProbeRun run = RunProbe(home.path(), call);
        EXPECT_EQ(run.exitCode, 2) << call.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace vantrel::testing
