// The series run keeps the enemies' results per battle for the exports.
#include "series_fixture.h"
#include "tables/number_format.h"
#include "model/control_names.h"
#include "support/file_bytes.h"

namespace vantrel::testing {
namespace {

using EnemyRowsTest = SeriesFixture;

// StringGrid takes the column first and the row second, so this walks one row from left to right.
QStringList enemyRow(const StringGrid& grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid.columnCount(); ++c) cells << grid.cell(c, row);
    return cells;
}

TEST_F(EnemyRowsTest, EveryBattleAddsItsEnemiesAndAFailedOneNone) {
    BattleBuilder first(2), second(3);
    second.start().set("dateTime", "19.12.2022 20:15:00");
    second.start().set("mapDisplayName", "Himmelsdorf");
    // The spectator is put in team 2, the enemies' side, so it would make a fourth enemy row for
    // this battle if only the team were looked at.
    second.addBot(QStringLiteral("Наблюдатель"), QStringLiteral("ussr:Observer"), 2);
    QStringList paths = writeReplays({first, second});
    const QString broken = QDir(replays.path()).filePath("002.wotreplay");
    ASSERT_TRUE(vantrel::testing::writeBytes(broken, "no replay"));
    paths << broken;
    run(paths);

    const StringGrid& enemies = grid(ctl::SeriesGridEnemies);
    // Row 0 holds the titles; then come two enemies of the first battle and three of the second.
    ASSERT_EQ(enemies.rowCount(), 1 + 2 + 3) << "the spectator and the failed replay add none";
    EXPECT_EQ(enemies.cell(2, 0), "Ник") << "titles in the current language";
    EXPECT_EQ(enemies.cell(6, 0), "Опыт");
    // With two vehicles a side, index 2 is the first of the other team; the ASSERT guards that
    // order.
    const BattleVehicle& enemy = first.vehicles()[2];
    ASSERT_EQ(enemy.team, 2);
    const QStringList row = enemyRow(enemies, 1);
    EXPECT_EQ(row.mid(0, 3), (QStringList{"18.12.2022 03:28", cell(ctl::SeriesGridExp, 2, 1), enemy.name}));
    EXPECT_FALSE(row[3].isEmpty()) << "the tank's name as the decoder gives it";
    EXPECT_TRUE(row[4] == "+" || row[4] == "-") << row[4].toStdString();
    for (int c = 5; c < 10; ++c)
        EXPECT_TRUE(TryReadInteger(row[c]).has_value()) << c << " " << row[c].toStdString();
    // Row 3 is the first after the titles and the first battle's two enemies. The loop below can
    // use r for vehicles() too, because three allies precede the enemies there.
    EXPECT_EQ(enemies.cell(0, 3), "19.12.2022 20:15");
    // The second battle's rows are its other team's players.
    for (int r = 3; r < enemies.rowCount(); ++r)
        EXPECT_EQ(enemies.cell(2, r), second.vehicles()[std::size_t(r)].name) << r;

    // The next run starts afresh.
    run({paths[0]});
    // The titles and the first battle's two enemies: rows left from the earlier run would make it
    // longer.
    EXPECT_EQ(grid(ctl::SeriesGridEnemies).rowCount(), 3);
    EXPECT_EQ(grid(ctl::SeriesGridEnemies).cell(2, 0), "Ник");
}

}  // namespace
}  // namespace vantrel::testing
