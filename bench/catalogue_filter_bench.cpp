// Typing into the catalogue's filter box over 5,000 rows, one keystroke after
// another, against a bare case-ignoring search of the same cells.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "catalogue/catalogue_row.h"
#include "catalogue/catalogue_rows.h"
#include "tables/string_grid.h"
#include "model/control_names.h"

namespace {

using namespace vantrel;

// Both benchmarks and the table share this count, so their times cover the same number of rows.
constexpr int kRows = 5000;
// The table picks maps by i % 5 and outcomes by i % 3, so all fifteen pairs occur and each map
// fills 1,000 rows.
const char* const kMaps[] = {"Ruinberg", "Himmelsdorf", "Prokhorovka", "Malinovka", "Mines"};
const char* const kOutcomes[] = {"Победа", "Поражение", "Ничья"};

// A catalogue table of complete rows with the texts a scan writes.
struct CatalogueTable {
    // The data fills rows 1 to kRows, so the grid needs one row more; row 0 gets no text here.
    StringGrid grid{ctl::sg_AllReplays, kCatalogueColumns, kRows + 1, 0, 1, 50, 17};
    // files[i] is the path held by grid row i + 1; adopt() receives both, so they are filled in
    // step.
    QStringList files;

    CatalogueTable() {
        for (int i = 0; i < kRows; ++i) {
            const int r = i + 1;
            // The number 1000 + i makes each path unique: i = 7 gives
            // 20231007_7_germany-G89_Leopard1_Prokhorovka.wotreplay.
            const QString file = QString("/home/player/replays/2023%1_%2_germany-G89_Leopard1_%3.wotreplay")
                                     .arg(1000 + i)
                                     .arg(i % 24)
                                     .arg(kMaps[i % 5]);
            const QStringList cells = {
                QString("2023.%1.%2 %3:%4:05").arg(1 + i % 12).arg(1 + i % 28).arg(i % 24).arg(i % 60),
                kMaps[i % 5],
                QString("Author%1").arg(i % 40),
                "Leopard 1",
                "",
                "Встреч.",
                kOutcomes[i % 3],
                i % 2 ? "Да" : "Нет",
                QString::number(i % 7),
                QString::number(400 + i % 1600),
                QString::number(300 + i % 1200),
                QString::number(i % 4000),
                QString::number(i % 5),
                QString::number(i % 2500),
                QString::number(i % 900),
                QString::number(20000 + i % 40000),
                QString::number(i % 9000),
                QString::number(i % 3000),
                QString::number(i % 2000),
                QString::number(i % 30000 - 5000),
                "1.22.0.1",
                file,
            };
            grid.assignRow(r, cells);
            files.append(file);
        }
    }
};

// The keystrokes of typing a map name and of deleting it again.
QStringList Keystrokes() {
    // The eleven letters give eleven growing texts and eleven shrinking ones, 22 in all, the last
    // of them empty. In this table "h" occurs in each author cell, while from "hi" on only the
    // 1,000 Himmelsdorf rows can match, so both wide and narrow results are covered.
    const QString word = QStringLiteral("himmelsdorf");
    QStringList texts;
    for (int n = 1; n <= word.size(); ++n) texts.append(word.left(n));
    for (int n = word.size() - 1; n >= 0; --n) texts.append(word.left(n));
    return texts;
}

void BM_FilterCatalogue5000(benchmark::State& state) {
    CatalogueTable table;
    CatalogueRows rows;
    // The rows are adopted once, before the timing; the loop measures only filtering and
    // presenting.
    rows.adopt(table.grid, table.files);
    const QStringList keystrokes = Keystrokes();
    for (auto _ : state) {
        // One iteration is the whole sequence, so the reported time must be divided by the
        // keystrokes counter to get the cost of a single key. Ending on the empty text means the
        // next iteration starts without a filter.
        for (const QString& text : keystrokes) {
            rows.setFilter(text);
            rows.present(table.grid);
        }
        benchmark::DoNotOptimize(rows.shownCount());
    }
    state.counters["keystrokes"] = double(keystrokes.size());
}
BENCHMARK(BM_FilterCatalogue5000)->Unit(benchmark::kMillisecond);

// The least the same job needs: per keystroke, a case-ignoring search of every
// shown cell of every row, the rows counted, nothing written.
void BM_FilterBareContains5000(benchmark::State& state) {
    CatalogueTable table;
    std::vector<QStringList> cells;
    // The texts are copied out beforehand, so reading the grid is not part of the reference time.
    for (int r = 1; r <= kRows; ++r) cells.push_back(table.grid.rowTexts(r));
    const QStringList keystrokes = Keystrokes();
    for (auto _ : state) {
        int matched = 0;
        for (const QString& text : keystrokes)
            for (const QStringList& row : cells)
                for (int c = 0; c < kCatalogueShownColumns; ++c)
                    if (row[c].contains(text, Qt::CaseInsensitive)) {
                        ++matched;
                        // One matching cell is enough: the break keeps a row from being counted
                        // twice for the same text.
                        break;
                    }
        benchmark::DoNotOptimize(matched);
    }
    state.counters["keystrokes"] = double(keystrokes.size());
}
BENCHMARK(BM_FilterBareContains5000)->Unit(benchmark::kMillisecond);

}  // namespace
