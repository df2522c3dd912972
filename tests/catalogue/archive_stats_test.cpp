// The archive statistics over catalogue rows: groups, counts, shares and
// averages counted by hand, each battle once.
#include "catalogue/archive_stats.h"

#include <gtest/gtest.h>

#include "base/user_locale.h"
#include "catalogue/catalogue_row.h"

namespace vantrel::testing {
namespace {

// The outcome text that counts as a win. The tables compare cells with it, so it must match the
// text in the battles; a draw or a defeat is simply another text.
const QString kWin = QStringLiteral("Победа");

// The texts stand as the catalogue's cells hold them, while the optionals go into the facts. An
// empty optional means the figure was never recorded and is left out of its average; 0 is a real
// figure and counts. Arena 0 marks a battle without facts.
struct Battle {
    const char *file, *time, *map, *tank, *mode, *outcome, *survived, *xp, *damage, *frags, *radio, *track, *net;
    quint64 arena;
    std::optional<qint64> stun, spotted;
    std::optional<double> mark;
};

// Fills only the columns the statistics use and leaves the rest empty. The numbers are the
// catalogue's column positions, so a column inserted there must be followed here. The path tells
// files apart where no arena number is known.
QStringList cellsOf(const Battle& b) {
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
    cells[14] = b.track;
    cells[19] = b.net;
    cells[kCataloguePathColumn] = QStringLiteral("/r/") + b.file;
    return cells;
}

// Five files; e.wotreplay is the twin of a.wotreplay (the same battle recorded
// by a platoon mate: the same arena, another file). Battle 2 is of a client
// before stun assist; battle 3 holds no figures beyond its cells.
const Battle kBattles[] = {
    {"a", "2026.12.30 10:00:00", "Himmelsdorf", "Tiger I", "Встреч.", "Победа", "+", "1000", "2000", "2", "300",
     "100", "15000", 11, 50, 3, 90.5},
    {"b", "2026.12.30 23:59:59", "Malinovka", "Tiger I", "", "Поражение", "", "400", "1000", "0", "100", "0",
     "-5000", 12, std::nullopt, 1, 91.25},
    {"c", "2026.12.31 00:00:00", "Himmelsdorf", "T-34", "", "Победа", "", "800", "700", "1", "0", "0", "20000", 0,
     std::nullopt, std::nullopt, std::nullopt},
    {"d", "2026.12.31 12:00:00", "Himmelsdorf", "Tiger I", "", "Ничья", "+", "600", "1500", "1", "500", "200", "0",
     14, 0, 5, std::nullopt},
    {"e", "2026.12.30 10:00:00", "Himmelsdorf", "Tiger I", "Встреч.", "Победа", "+", "1000", "2000", "2", "300",
     "100", "15000", 11, 50, 3, 90.5},
};

// Each battle points into the facts vector beside it, so the two must live together. A copy of an
// Archive would still point at the facts of the one it was copied from.
struct Archive {
    std::vector<BattleFacts> facts;
    std::vector<ArchiveBattle> battles;
    explicit Archive(std::span<const Battle> source) {
        facts.reserve(source.size());
        for (const Battle& b : source) {
            BattleFacts f;
            f.arenaUniqueId = b.arena;
            f.stunAssist = b.stun;
            f.spotted = b.spotted;
            f.damageRating = b.mark;
            facts.push_back(f);
        }
        // A second loop, so that the addresses are taken only when the facts vector has its final
        // size and no longer moves.
        for (std::size_t i = 0; i < source.size(); ++i)
            // c.wotreplay read no facts at all, as a row from before the facts were kept.
            battles.push_back({cellsOf(source[i]), source[i].arena ? &facts[i] : nullptr});
    }
};

// Every title is a different word, so that two swapped columns show up in a comparison.
ArchiveTitles titles() {
    ArchiveTitles t;
    t.tank = "tank", t.map = "map", t.type = "type", t.day = "day", t.player = "player";
    t.battles = "battles", t.wins = "wins", t.survival = "survival", t.damage = "damage", t.combined = "combined";
    t.experience = "xp", t.spotted = "spotted", t.frags = "frags", t.netCredits = "net", t.mark = "mark";
    t.together = "with", t.winsTogether = "wins with", t.against = "against", t.winsAgainst = "wins against";
    return t;
}

TEST(ArchiveStats, GroupsCountedByHand) {
    setDecimalSeparator(QLatin1Char('.'));
    const Archive archive(kBattles);
    // key, battles, wins %, survival %, then averages of damage, combined
    // damage, experience, spotted, frags, net credits; by tank the mark.
    // The twin e counts nowhere; combined damage only where stun was counted
    // (a: 2000 + 300 + 100 + 50, d: 1500 + 500 + 200 + 0).
    const struct {
        ArchiveGrouping by;
        // Rows with more battles come first. An empty text means that no battle of the group has
        // the figure, as with the T-34, whose only battle has no facts.
        std::vector<QStringList> rows;
    } cases[] = {
        {ArchiveGrouping::Tank,
         {{"Tiger I", "3", "33.3", "66.7", "1500.0", "2325.0", "666.7", "3.0", "1.0", "3333.3", "91.25"},
          {"T-34", "1", "100.0", "0.0", "700.0", "", "800.0", "", "1.0", "20000.0", ""}}},
        {ArchiveGrouping::Map,
         {{"Himmelsdorf", "3", "66.7", "66.7", "1400.0", "2325.0", "800.0", "4.0", "1.3", "11666.7"},
          {"Malinovka", "1", "0.0", "0.0", "1000.0", "", "400.0", "1.0", "0.0", "-5000.0"}}},
        // Equal counts keep the keys' order.
        {ArchiveGrouping::Day,
         {{"2026.12.30", "2", "50.0", "50.0", "1500.0", "2450.0", "700.0", "2.0", "1.0", "5000.0"},
          {"2026.12.31", "2", "50.0", "50.0", "1100.0", "2200.0", "700.0", "5.0", "1.0", "10000.0"}}},
        {ArchiveGrouping::Type,
         {{"", "3", "33.3", "33.3", "1066.7", "2200.0", "600.0", "3.0", "0.7", "5000.0"},
          {"Встреч.", "1", "100.0", "100.0", "2000.0", "2450.0", "1000.0", "3.0", "2.0", "15000.0"}}},
    };
    for (const auto& c : cases) {
        const auto table = ArchiveStatsTable(archive.battles, c.by, titles(), kWin);
        // The extra row is the titles. The size must be checked first, as the loop below reads
        // table[r + 1] without a bound of its own.
        ASSERT_EQ(table.size(), c.rows.size() + 1) << int(c.by);
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(table[r + 1], c.rows[r]) << int(c.by) << " " << r;
    }
}

TEST(ArchiveStats, TitlesFollowTheGrouping) {
    // The title row is there even without a single battle, so a caller can read front() of the
    // table at any time.
    EXPECT_EQ(ArchiveStatsTable({}, ArchiveGrouping::Map, titles(), kWin).front(),
              (QStringList{"map", "battles", "wins", "survival", "damage", "combined", "xp", "spotted", "frags",
                           "net"}));
    // Only the tanks have a mark.
    EXPECT_EQ(ArchiveStatsTable({}, ArchiveGrouping::Tank, titles(), kWin).front().last(), "mark");
    EXPECT_EQ(ArchiveStatsTable({}, ArchiveGrouping::Day, titles(), kWin).front().first(), "day");
}

TEST(ArchiveStats, AFigureThatIsNoNumberLeavesItsAverageAlone) {
    // The separator applies to the figures written out, so the expected texts below use a comma.
    setDecimalSeparator(QLatin1Char(','));
    const Battle battles[] = {kBattles[0], kBattles[3]};
    Archive archive(battles);
    // The cells are changed after the facts were linked, so battle d keeps its stun figure but
    // loses its damage, and with it its combined damage.
    archive.battles[1].cells[11] = QString();  // no damage text
    // Neither battle now has a readable net figure, one being a word and the other empty, so the
    // average is empty and not 0.
    archive.battles[0].cells[19] = QStringLiteral("n/a");
    archive.battles[1].cells[19] = QString();
    // Each average divides by its own number of figures: damage is 2000 / 1, while experience is
    // still (1000 + 600) / 2 = 800.
    const auto table = ArchiveStatsTable(archive.battles, ArchiveGrouping::Tank, titles(), kWin);
    ASSERT_EQ(table.size(), 2u);
    // The combined damage needs the damage: only battle a has one.
    EXPECT_EQ(table[1], (QStringList{"Tiger I", "2", "50,0", "100,0", "2000,0", "2450,0", "800,0", "4,0", "1,5",
                                     "", "90,5"}));
    // The separator is shared by the whole program, so the point is put back for the tests that
    // follow.
    setDecimalSeparator(QLatin1Char('.'));
}

TEST(ArchiveStats, TheSameFileTwiceCountsOnce) {
    const Battle battles[] = {kBattles[2], kBattles[2]};  // no arena: the file is the battle
    // Arena 0 gives both entries a null facts pointer, and cellsOf gives both the path /r/c, which
    // is all that is left to match them by.
    const Archive archive(battles);
    const auto table = ArchiveStatsTable(archive.battles, ArchiveGrouping::Tank, titles(), kWin);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].value(1), "1");
}

TEST(ArchiveStats, GroupingWords) {
    const struct {
        const char* word;
        std::optional<ArchiveGrouping> by;
    } cases[] = {
        {"tank", ArchiveGrouping::Tank}, {"map", ArchiveGrouping::Map},         {"type", ArchiveGrouping::Type},
        {"day", ArchiveGrouping::Day},   {"players", ArchiveGrouping::Players}, {"Tank", std::nullopt},
        {"mode", std::nullopt}};
    // The words are matched exactly, letter case included, and an unknown one gives nothing rather
    // than a default grouping.
    for (const auto& c : cases) EXPECT_EQ(ArchiveGroupingNamed(c.word), c.by) << c.word;
}

// Ranges count whole calendar days with today included: a week from 2 January reaches back six
// days to 27 December, and a month is 30 days, back to 4 December. The hour plays no part, so one
// second before midnight is already yesterday. A time that cannot be read, or one after today,
// falls outside the limited ranges.
TEST(ArchiveStats, QuickRangesCountBackFromToday) {
    const QDate today(2027, 1, 2);
    const struct {
        const char* time;
        ArchiveRange range;
        bool in;
    } cases[] = {
        {"2027.01.02 00:00:01", ArchiveRange::Today, true},
        {"2027.01.01 23:59:59", ArchiveRange::Today, false},
        {"2026.12.27 10:00:00", ArchiveRange::Week, true},
        {"2026.12.26 23:00:00", ArchiveRange::Week, false},
        {"2026.12.04 10:00:00", ArchiveRange::Month, true},
        {"2026.12.03 10:00:00", ArchiveRange::Month, false},
        {"2027.01.03 10:00:00", ArchiveRange::Week, false},  // a clock ahead of the machine's
        {"Ошибка", ArchiveRange::Month, false},
        {"Ошибка", ArchiveRange::All, true},
        {"2020.01.01 10:00:00", ArchiveRange::All, true},
    };
    for (const auto& c : cases) EXPECT_EQ(InArchiveRange(c.time, c.range, today), c.in) << c.time;
}

TEST(ArchiveStats, SortsFiguresAsNumbersAndKeysAsText) {
    setDecimalSeparator(QLatin1Char(','));
    // Compared as text, 10,25 would come before 9,5, so the order of b and c shows whether the
    // figures are read as numbers with the current separator.
    std::vector<QStringList> table = {{"key", "n"}, {"b", "9,5"}, {"a", ""}, {"c", "10,25"}, {"d", "-1"}};
    auto keys = [&] {
        QStringList k;
        for (std::size_t r = 1; r < table.size(); ++r) k << table[r][0];
        return k;
    };
    // The last argument true sorts descending: 10,25, then 9,5, then -1.
    SortArchiveRows(table, 1, true);
    EXPECT_EQ(keys(), (QStringList{"c", "b", "d", "a"}));  // the empty figure stays last
    // Turning the direction reverses the figures only; the row without one stays at the end both
    // ways.
    SortArchiveRows(table, 1, false);
    EXPECT_EQ(keys(), (QStringList{"d", "b", "c", "a"}));
    SortArchiveRows(table, 0, false);
    EXPECT_EQ(keys(), (QStringList{"a", "b", "c", "d"}));
    // The title row takes no part in the sorting.
    EXPECT_EQ(table.front(), (QStringList{"key", "n"}));
    SortArchiveRows(table, 7, true);  // no such column: nothing moves
    EXPECT_EQ(keys(), (QStringList{"a", "b", "c", "d"}));
    setDecimalSeparator(QLatin1Char('.'));
}

// Three battles (and a twin of the first) with known overlaps: Ann with the
// author twice (one win), against once (a loss); Bob against twice (one win);
// Cid with the author once (a win).
TEST(ArchivePlayers, MetWithAndAgainstCountedByHand) {
    setDecimalSeparator(QLatin1Char('.'));
    // The facts are interned into this object and the table gets the same one to turn them back
    // into names. Facts interned elsewhere would not match it.
    PlayerNames names;
    auto battle = [&](const char* file, quint64 arena, bool won, QStringList allies, QStringList enemies) {
        BattleFactsRead read;
        read.facts.arenaUniqueId = arena;
        read.allies = allies;
        read.enemies = enemies;
        QStringList cells;
        for (int c = 0; c < kCatalogueColumns; ++c) cells.append(QString());
        cells[6] = won ? kWin : QStringLiteral("Поражение");
        cells[kCataloguePathColumn] = file;
        return std::pair{cells, names.intern(read)};
    };
    // The battles below point at the facts in this array, so it must outlive them.
    const std::pair<QStringList, BattleFacts> source[] = {
        battle("/r/1", 1, true, {"Ann", "Cid"}, {"Bob"}),
        battle("/r/2", 2, false, {"Ann"}, {"Dan"}),
        battle("/r/3", 3, false, {"Eve"}, {"Ann", "Bob"}),
        battle("/r/1-twin", 1, true, {"Ann", "Cid"}, {"Bob"}),
    };
    std::vector<ArchiveBattle> battles;
    // Bound by reference on purpose: a copy would end with each round and leave its facts pointer
    // dangling.
    for (const auto& [cells, facts] : source) battles.push_back({cells, &facts});
    const auto table = ArchivePlayersTable(battles, names, titles(), kWin);
    // Battle 1 is won and 2 and 3 are lost. Ann is an ally in 1 and 2, so 1 of 2 gives 50.0, and
    // an enemy in 3, so 0.0. A side on which a player was never met has an empty share, and equal
    // counts are ordered by name.
    const std::vector<QStringList> expected = {
        {"player", "battles", "with", "wins with", "against", "wins against"},
        {"Ann", "3", "2", "50.0", "1", "0.0"},
        {"Bob", "2", "0", "", "2", "50.0"},
        {"Cid", "1", "1", "100.0", "0", ""},
        {"Dan", "1", "0", "", "1", "0.0"},
        {"Eve", "1", "1", "0.0", "0", ""},
    };
    EXPECT_EQ(table, expected);
    // The general entry point must give the same table when the players are asked for.
    EXPECT_EQ(ArchiveTable(battles, ArchiveGrouping::Players, names, titles(), kWin), expected);
}

TEST(ArchivePlayers, ListsThoseMetMostOftenUpToTheLimit) {
    PlayerNames names;
    BattleFactsRead read;
    read.facts.arenaUniqueId = 1;
    // Five names more than the table lists. The zeros in front make the order of the texts the
    // order of the numbers.
    for (int i = 0; i < kPlayersListed + 5; ++i)
        read.enemies.append(QStringLiteral("p%1").arg(i, 5, 10, QChar('0')));
    const BattleFacts once = names.intern(read);
    read.facts.arenaUniqueId = 2;
    // This name is the last one only while the limit is 1000, since the loop ends at p01004. By
    // name alone it would be cut off, so finding it first shows that the rows are sorted by count
    // before the list is cut.
    read.enemies = QStringList{"p01004"};  // the last name met a second time
    const BattleFacts twice = names.intern(read);
    QStringList cells;
    for (int c = 0; c < kCatalogueColumns; ++c) cells.append(QString());
    // Both battles have the same empty cells, path included; only the arena numbers 1 and 2 keep
    // them from counting as one.
    const std::vector<ArchiveBattle> battles = {{cells, &once}, {cells, &twice}};
    const auto table = ArchivePlayersTable(battles, names, titles(), kWin);
    ASSERT_EQ(table.size(), std::size_t(kPlayersListed) + 1);
    EXPECT_EQ(table[1].mid(0, 2), (QStringList{"p01004", "2"}));
    // The remaining names tie at one battle each, so the first in name order follows.
    EXPECT_EQ(table[2].value(0), "p00000");
}

}  // namespace
}  // namespace vantrel::testing
