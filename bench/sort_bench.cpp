// Sorting a catalogue table by a title click, against std::stable_sort of the
// same keys already read: the sort may cost at most twice the bare sort.
#include "base/text_order.h"
#include "tables/grid_sort.h"
#include "tables/text_sort_keys.h"
#include "model/control_names.h"

#include <benchmark/benchmark.h>

#include <QLocale>
#include <QString>
#include <algorithm>
#include <optional>
#include <random>

namespace {

using vantrel::StringGrid;
using vantrel::TextSortKeys;

constexpr int kRows = 10000;
constexpr int kTextColumn = 2;     // player name
constexpr int kNumberColumn = 11;  // damage, "Ошибка" in the rows that failed

// A catalogue as a folder of 10,000 replays fills it: 22 columns, the path hidden,
// some rows failed, names and maps repeating.
const StringGrid& Catalogue() {
    static const StringGrid grid = [] {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        StringGrid g(vantrel::ctl::sg_AllReplays, 22, kRows + 1, 0, 1, 50, 17);
        g.setColumnWidth(21, 0);
        std::mt19937 random(2019);
        const QStringList maps{"Малиновка", "Прохоровка", "Химмельсдорф", "Энск",      "Рудники",   "Утёс",
                               "Ласвилль",  "Карелия",    "Степи",        "Эрленберг", "Мурованка", "Редшир"};
        const QString error = QString::fromUtf8("Ошибка");
        for (int r = 1; r <= kRows; ++r) {
            const bool failed = random() % 50 == 0;
            g.setCell(0, r,
                      QString("2019.%1.%2 %3:%4:%5")
                          .arg(1 + random() % 12, 2, 10, QChar('0'))
                          .arg(1 + random() % 28, 2, 10, QChar('0'))
                          .arg(random() % 24, 2, 10, QChar('0'))
                          .arg(random() % 60, 2, 10, QChar('0'))
                          .arg(random() % 60, 2, 10, QChar('0')));
            g.setCell(1, r, maps[int(random() % maps.size())]);
            g.setCell(2, r, QString("Tanker_%1").arg(random() % 3000));
            g.setCell(3, r, QString("T-34-85 #%1").arg(random() % 400));
            g.setCell(5, r, QString::fromUtf8("Встреч."));
            g.setCell(6, r, random() % 2 ? "Победа" : "Поражение");
            for (int c = 7; c <= 19; ++c)
                g.setCell(c, r, failed ? error : QString::number(int(random() % 6000) - (c == 19 ? 2000 : 0)));
            g.setCell(20, r, "1.8.0.2");
            g.setCell(21, r, QString("/home/user/replays/%1.wotreplay").arg(r));
        }
        return g;
    }();
    return grid;
}

void SortCatalogue(benchmark::State& state, int column) {
    const StringGrid& source = Catalogue();
    StringGrid grid = source;
    for (auto _ : state) {
        state.PauseTiming();
        grid = source;  // the sorted copy is released outside the timing
        state.ResumeTiming();
        vantrel::SortDescending(grid, column);
        benchmark::DoNotOptimize(grid.cell(column, 1));
    }
}

void BM_SortCatalogueText(benchmark::State& state) { SortCatalogue(state, kTextColumn); }
void BM_SortCatalogueNumber(benchmark::State& state) { SortCatalogue(state, kNumberColumn); }

// Each cell's key read beforehand, as the comparison rule reads it: the
// integer, or the text's collation key (one per row); only std::stable_sort of
// those keys is timed, descending like the sorts.
void BM_StableSortBaseline(benchmark::State& state) {
    const int column = int(state.range(0));
    const StringGrid& grid = Catalogue();
    const TextSortKeys bands(grid, column);
    const vantrel::TextOrder collator(Qt::CaseSensitive);
    struct Key {
        int band;
        std::int64_t number;
        std::optional<QByteArray> text;
    };
    std::vector<Key> keys;
    for (const TextSortKeys::Key& key : bands.keys()) {
        std::optional<QByteArray> text;
        if (key.band != 1) text = collator.sortKey(grid.cell(column, grid.fixedRows() + key.index));
        keys.push_back({key.band, key.number, std::move(text)});
    }
    std::vector<const Key*> order;
    for (const Key& key : keys) order.push_back(&key);
    std::vector<const Key*> sorted;
    for (auto _ : state) {
        state.PauseTiming();
        sorted = order;
        state.ResumeTiming();
        std::stable_sort(sorted.begin(), sorted.end(), [](const Key* a, const Key* b) {
            if (a->band != b->band) return a->band > b->band;
            if (a->band == 1) return a->number > b->number;
            return *a->text > *b->text;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}

BENCHMARK(BM_SortCatalogueText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortCatalogueNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StableSortBaseline)->Arg(kTextColumn)->Arg(kNumberColumn)->Unit(benchmark::kMillisecond);

}  // namespace
