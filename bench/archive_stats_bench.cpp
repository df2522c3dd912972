// The archive statistics over 50,000 catalogue rows (about seven years of
// evenings), by tank and as the players met, against a bare pass that reads
// one figure of every row.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <vector>

#include "catalogue/archive_stats.h"
#include "catalogue/catalogue_row.h"

namespace {

using namespace vantrel;

// The benchmark names below carry this count as 50000, so the two change together.
constexpr int kRows = 50000;
// Random battles meet many people and some of them often.
constexpr int kPlayerPool = 40000;
const char* const kMaps[] = {"Ruinberg", "Himmelsdorf", "Prokhorovka", "Malinovka", "Mines", "Karelia", "Steppes"};
const char* const kOutcomes[] = {"Победа", "Поражение", "Ничья"};
// Has to stay the same text as the first of kOutcomes: the tables are handed this string as the
// winning outcome, and the rows hold that one.
const QString kWin = QStringLiteral("Победа");

// Each entry of battles points into facts, so facts must not grow or move once battles is filled.
// The facts are interned through names, and the players table is later given that same object to
// go with them.
struct Archive {
    PlayerNames names;
    std::vector<BattleFacts> facts;
    std::vector<ArchiveBattle> battles;
    ArchiveTitles titles;

    Archive() {
        facts.reserve(kRows);
        battles.reserve(kRows);
        std::vector<QStringList> cells;
        cells.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            QStringList row;
            // Every column gets an empty cell first, because the assignments by index below need
            // the element to exist.
            for (int c = 0; c < kCatalogueColumns; ++c) row.append(QString());
            // The year runs from 2020 to 2026, and the day stops at 28 so that it exists in every
            // month. Row 8000 gives 2021.09.21 08:20:05. Month and day repeat together after 84
            // rows, which leaves 588 different dates for the grouping by day.
            row[0] = QString("20%1.%2.%3 %4:%5:05")
                         .arg(20 + i / 8000)
                         .arg(1 + i % 12, 2, 10, QChar('0'))
                         .arg(1 + i % 28, 2, 10, QChar('0'))
                         .arg(i % 24, 2, 10, QChar('0'))
                         .arg(i % 60, 2, 10, QChar('0'));
            row[1] = kMaps[i % 7];
            row[2] = "Author";
            // There are 120 tanks of some 417 battles each. As 120 divides by 3, a tank has the
            // same outcome throughout: Tank 0 wins, Tank 1 loses, Tank 2 draws.
            row[3] = QString("Tank %1").arg(i % 120);
            row[5] = "Встреч.";
            row[6] = kOutcomes[i % 3];
            row[7] = i % 2 ? "+" : "";
            row[9] = QString::number(400 + i % 1600);
            row[11] = QString::number(i % 4000);
            row[12] = QString::number(i % 5);
            row[13] = QString::number(i % 2500);
            row[14] = QString::number(i % 900);
            // Runs from -5000 to 24999, so the sums meet negative figures too.
            row[19] = QString::number(i % 30000 - 5000);
            row[kCataloguePathColumn] = QString("/home/player/replays/%1.wotreplay").arg(i);
            cells.push_back(row);

            BattleFactsRead read;
            read.facts.arenaUniqueId = quint64(1000000 + i);
            read.facts.stunAssist = i % 300;
            read.facts.spotted = i % 6;
            read.facts.damageRating = (i % 10000) / 100.0;
            // Fourteen allies and fifteen enemies; the author makes the fifteenth ally.
            for (int p = 0; p < 29; ++p) {
                // 7919 shares no factor with the pool size, so the 29 names of one battle differ.
                // Row 1 with p = 1 gives Player_7948. Over all rows each of the 40,000 names turns
                // up, about 36 times on average.
                const QString name = QString("Player_%1").arg((i * 29 + p * 7919) % kPlayerPool);
                (p < 14 ? read.allies : read.enemies).append(name);
            }
            facts.push_back(names.intern(std::move(read)));
        }
        // Addresses are taken only after the last push into facts.
        for (int i = 0; i < kRows; ++i) battles.push_back({cells[std::size_t(i)], &facts[std::size_t(i)]});
    }
};

Archive& archive() {
    static Archive a;
    return a;
}

void BM_ArchiveStatsByTank50000(benchmark::State& state) {
    // Fetched ahead of the loop, so that building the archive on first use stays outside the
    // clock.
    Archive& a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(ArchiveStatsTable(a.battles, ArchiveGrouping::Tank, a.titles, kWin));
}
BENCHMARK(BM_ArchiveStatsByTank50000)->Unit(benchmark::kMillisecond);

void BM_ArchiveStatsByDay50000(benchmark::State& state) {
    Archive& a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(ArchiveStatsTable(a.battles, ArchiveGrouping::Day, a.titles, kWin));
}
BENCHMARK(BM_ArchiveStatsByDay50000)->Unit(benchmark::kMillisecond);

void BM_ArchivePlayersMet50000(benchmark::State& state) {
    Archive& a = archive();
    for (auto _ : state) benchmark::DoNotOptimize(ArchivePlayersTable(a.battles, a.names, a.titles, kWin));
    state.counters["players"] = double(a.names.count());
}
BENCHMARK(BM_ArchivePlayersMet50000)->Unit(benchmark::kMillisecond);

// The least the same rows need: one figure of every row read as an integer and summed.
void BM_ArchiveRowsBare50000(benchmark::State& state) {
    Archive& a = archive();
    for (auto _ : state) {
        qint64 sum = 0;
        for (const ArchiveBattle& battle : a.battles) sum += battle.cells[11].toLongLong();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ArchiveRowsBare50000)->Unit(benchmark::kMillisecond);

}  // namespace
