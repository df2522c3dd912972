// The columns a table hides are worked out again at each repaint after a
// change: over a series of 2,000 battles, whose total and average are found by
// their titles, against a bare look at every title of the table.
#include "model/column_set.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "model/control_names.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantrel;

// The battles take columns 2 to 2001, behind two leading columns; the total stands in column 2002
// and the average in 2003.
constexpr int kBattles = 2000;

struct SeriesTable {
    SeriesTable() {
        CreateWindowControls(window);
        window.setText(ctl::Label_common_total, QString::fromUtf8("Суммарно"));
        window.setText(ctl::Label_common_avg, QString::fromUtf8("В среднем"));
        StringGrid& grid = window.grid(ctl::SeriesGridExp);
        grid.setColumnCount(kBattles + 4);
        grid.setCell(1, 2, QString::fromUtf8("Техника"));
        // Titles repeat every 28 columns, and none of them equals the total's or the average's.
        for (int c = 2; c < kBattles + 2; ++c) grid.setCell(c, 0, QString("2019.05.%1 20:45").arg(c % 28));
        // Both titles are read back from the labels, so the grid holds exactly the texts that a
        // search by title compares with.
        grid.setCell(kBattles + 2, 0, window.text(ctl::Label_common_total));
        grid.setCell(kBattles + 3, 0, window.text(ctl::Label_common_avg));
    }
    WindowState window;
};

// Built once, on first use; both benchmarks then read the same unchanged table.
const SeriesTable& Series() {
    static const SeriesTable table;
    return table;
}

void BM_HiddenColumnsSeries2000(benchmark::State& state) {
    const SeriesTable& table = Series();
    // The set's name and the choice's text have to be ones the model knows, since both results are
    // dereferenced at once.
    const ColumnSet& set = *ColumnSetNamed("Series");
    const ColumnChoice choice = *ColumnChoice::parse("-tank,-total");
    for (auto _ : state)
        benchmark::DoNotOptimize(HiddenColumns(set, choice, table.window.grid(ctl::SeriesGridExp), table.window));
}
BENCHMARK(BM_HiddenColumnsSeries2000)->Unit(benchmark::kMicrosecond);

void BM_TitleRowScanBare2000(benchmark::State& state) {
    const SeriesTable& table = Series();
    const StringGrid& grid = table.window.grid(ctl::SeriesGridExp);
    const QString total = table.window.text(ctl::Label_common_total),
                  avg = table.window.text(ctl::Label_common_avg);
    for (auto _ : state) {
        // Made anew in each pass, so the baseline also pays for allocating its answer, one flag
        // per column.
        std::vector<bool> hidden(std::size_t(grid.columnCount()), false);
        for (int c = 0; c < grid.columnCount(); ++c)
            hidden[std::size_t(c)] = grid.cell(c, 0) == total || grid.cell(c, 0) == avg;
        benchmark::DoNotOptimize(hidden);
    }
}
BENCHMARK(BM_TitleRowScanBare2000)->Unit(benchmark::kMicrosecond);

}  // namespace
