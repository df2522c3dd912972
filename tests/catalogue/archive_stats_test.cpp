// The archive statistics over catalogue rows: groups, counts, shares and
// averages counted by hand, each battle once.
#include "catalogue/archive_stats.h"

#include <gtest/gtest.h>

#include "base/user_locale.h"
#include "catalogue/catalogue_row.h"

namespace vantrel::testing {
namespace {

const QString kWin = QStringLiteral("Победа");

struct Battle {
    const char *identity, *time, *map, *tank, *mode, *outcome, *survived, *xp, *damage, *frags, *radio, *net;
};

ArchiveBattle archiveBattle(const Battle& b) {
    QStringList cells;
    for (int c = 0; c < kCatalogueColumns; ++c) cells.append(QString());
    cells[0] = b.time;
    cells[1] = b.map;
    cells[3] = b.tank;
    cells[5] = b.mode;
    cells[6] = b.outcome;
    cells[7] = b.survived;
    cells[9] = b.xp;
    cells[11] = b.damage;
    cells[12] = b.frags;
    cells[13] = b.radio;
    cells[19] = b.net;
    cells[kCataloguePathColumn] = QStringLiteral("/r/") + b.identity;
    return {b.identity, cells};
}

// Five battles, of which the last is the first one again (same identity).
const Battle kBattles[] = {
    {"1", "2026.12.30 10:00:00", "Himmelsdorf", "Tiger I", "Встреч.", "Победа", "+", "1000", "2000", "2", "300",
     "15000"},
    {"2", "2026.12.30 23:59:59", "Malinovka", "Tiger I", "", "Поражение", "", "400", "1000", "0", "100", "-5000"},
    {"3", "2026.12.31 00:00:00", "Himmelsdorf", "T-34", "", "Победа", "", "800", "700", "1", "0", "20000"},
    {"4", "2026.12.31 12:00:00", "Himmelsdorf", "Tiger I", "", "Ничья", "+", "600", "1500", "1", "500", "0"},
    {"1", "2026.12.30 10:00:00", "Himmelsdorf", "Tiger I", "Встреч.", "Победа", "+", "1000", "2000", "2", "300",
     "15000"},
};

QStringList titles() {
    QStringList t;
    for (int c = 0; c < kCatalogueColumns; ++c) t.append(QStringLiteral("title%1").arg(c));
    return t;
}

TEST(ArchiveStats, GroupsCountedByHand) {
    setDecimalSeparator(QLatin1Char('.'));
    std::vector<ArchiveBattle> battles;
    for (const Battle& b : kBattles) battles.push_back(archiveBattle(b));

    // key, battles, wins %, survival %, experience, damage, radio, frags, net credits
    const struct {
        ArchiveGrouping by;
        std::vector<QStringList> rows;
    } cases[] = {
        {ArchiveGrouping::Tank,
         {{"Tiger I", "3", "33.3", "66.7", "666.7", "1500.0", "300.0", "1.0", "3333.3"},
          {"T-34", "1", "100.0", "0.0", "800.0", "700.0", "0.0", "1.0", "20000.0"}}},
        {ArchiveGrouping::Map,
         {{"Himmelsdorf", "3", "66.7", "66.7", "800.0", "1400.0", "266.7", "1.3", "11666.7"},
          {"Malinovka", "1", "0.0", "0.0", "400.0", "1000.0", "100.0", "0.0", "-5000.0"}}},
        // Equal counts keep the keys' order.
        {ArchiveGrouping::Day,
         {{"2026.12.30", "2", "50.0", "50.0", "700.0", "1500.0", "200.0", "1.0", "5000.0"},
          {"2026.12.31", "2", "50.0", "50.0", "700.0", "1100.0", "250.0", "1.0", "10000.0"}}},
        {ArchiveGrouping::Type,
         {{"", "3", "33.3", "33.3", "600.0", "1066.7", "200.0", "0.7", "5000.0"},
          {"Встреч.", "1", "100.0", "100.0", "1000.0", "2000.0", "300.0", "2.0", "15000.0"}}},
    };
    for (const auto& c : cases) {
        const auto table = ArchiveStatsTable(battles, c.by, titles(), kWin);
        ASSERT_EQ(table.size(), c.rows.size() + 1);
        for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(table[r + 1], c.rows[r]) << r;
    }
}

TEST(ArchiveStats, TitlesTakeTheCataloguesTitles) {
    const auto table = ArchiveStatsTable({}, ArchiveGrouping::Map, titles(), kWin);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0], (QStringList{"title1", "battles", "wins %", "survival %", "title9", "title11", "title13",
                                     "title12", "title19"}));
}

TEST(ArchiveStats, AFigureThatIsNoNumberLeavesItsAverageAlone) {
    setDecimalSeparator(QLatin1Char(','));
    std::vector<ArchiveBattle> battles{archiveBattle(kBattles[0]), archiveBattle(kBattles[3])};
    battles[1].cells[11] = QString();  // no damage text
    battles[0].cells[19] = QStringLiteral("n/a");
    battles[1].cells[19] = QString();
    const auto table = ArchiveStatsTable(battles, ArchiveGrouping::Tank, titles(), kWin);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1], (QStringList{"Tiger I", "2", "50,0", "100,0", "800,0", "2000,0", "400,0", "1,5", ""}));
    setDecimalSeparator(QLatin1Char('.'));
}

TEST(ArchiveStats, CollectsTheCompleteRowsByTheirFile) {
    StringGrid table(QStringLiteral("sg_AllReplays"), kCatalogueColumns, 4, 0, 1, 50, 17);
    table.setCell(kCataloguePathColumn, 1, QStringLiteral("/r/a.wotreplay"));
    table.setCell(3, 1, QStringLiteral("Tiger I"));
    table.setCell(0, 2, QStringLiteral("Ошибка"));  // no path: a row without figures
    table.setCell(kCataloguePathColumn, 3, QStringLiteral("/r/b.wotreplay"));
    std::vector<ArchiveBattle> battles;
    CollectArchiveBattles(table, battles);
    CollectArchiveBattles(table, battles);  // the same files again count once
    ASSERT_EQ(battles.size(), 4u);
    EXPECT_EQ(battles[0].identity, "/r/a.wotreplay");
    EXPECT_EQ(battles[0].cells.value(3), "Tiger I");
    EXPECT_EQ(battles[1].identity, "/r/b.wotreplay");
    const auto stats = ArchiveStatsTable(battles, ArchiveGrouping::Tank, titles(), kWin);
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[1].mid(0, 2), (QStringList{"", "1"}));
    EXPECT_EQ(stats[2].mid(0, 2), (QStringList{"Tiger I", "1"}));
}

TEST(ArchiveStats, GroupingWords) {
    EXPECT_EQ(ArchiveGroupingNamed("tank"), ArchiveGrouping::Tank);
    EXPECT_EQ(ArchiveGroupingNamed("map"), ArchiveGrouping::Map);
    EXPECT_EQ(ArchiveGroupingNamed("type"), ArchiveGrouping::Type);
    EXPECT_EQ(ArchiveGroupingNamed("day"), ArchiveGrouping::Day);
    EXPECT_EQ(ArchiveGroupingNamed("players"), std::nullopt);
    EXPECT_EQ(ArchiveGroupingNamed("Tank"), std::nullopt);
}

}  // namespace
}  // namespace vantrel::testing
