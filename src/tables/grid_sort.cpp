#include "tables/grid_sort.h"

#include "model/conversion_error.h"
#include "tables/cell_encoding.h"
#include "tables/number_format.h"
#include "tables/text_sort_keys.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

template <typename Number>
struct RunKey {
    Number number;
    int row;
};

// Sorts every run of non-empty cells descending by parse(cell text). All keys
// are read before any row moves, so a ConversionError leaves the table as it was.
template <typename Number, typename Parse>
void SortRunsDescending(StringGrid& grid, int column, Parse parse) {
    const int first = grid.fixedRows();
    const int last = grid.rowCount();
    if (last - first < 2) return;

    struct Run {
        int keyBegin, keyEnd, firstRow;
    };
    std::vector<Run> runs;  // the runs of two rows or more; one key per row
    std::vector<RunKey<Number>> keys;
    keys.reserve(size_t(last - first));
    for (int r = first; r < last;) {
        if (grid.cell(column, r).isEmpty()) {
            ++r;
            continue;
        }
        int end = r;
        while (end < last && !grid.cell(column, end).isEmpty()) ++end;
        if (end - r >= 2) {
            runs.push_back({int(keys.size()), int(keys.size()) + end - r, r});
            for (int row = r; row < end; ++row) keys.push_back({parse(grid.cell(column, row)), row});
        }
        r = end;
    }

    bool moved = false;
    for (const Run& run : runs) {
        auto from = keys.begin() + run.keyBegin, to = keys.begin() + run.keyEnd;
        const auto descending = [](const RunKey<Number>& a, const RunKey<Number>& b) {
            return a.number > b.number;
        };
        if (std::is_sorted(from, to, descending)) continue;
        std::stable_sort(from, to, descending);
        moved = true;
    }
    if (!moved) return;

    std::vector<int> order(size_t(last - first));
    std::iota(order.begin(), order.end(), first);
    for (const Run& run : runs)
        for (int k = run.keyBegin; k < run.keyEnd; ++k)
            order[size_t(run.firstRow - first + k - run.keyBegin)] = keys[size_t(k)].row;
    grid.reorderRows(first, order);
}

void SortByText(StringGrid& grid, int column, bool descending) {
    const int first = grid.fixedRows();
    if (grid.rowCount() - first < 2) return;
    const TextSortKeys sortKeys(grid, column);
    std::vector<TextSortKeys::Key> keys = sortKeys.keys();

    if (sortKeys.consistent()) {
        if (descending)
            std::stable_sort(keys.begin(), keys.end(),
                             [&](const auto& a, const auto& b) { return sortKeys.less(b, a); });
        else
            std::stable_sort(keys.begin(), keys.end(),
                             [&](const auto& a, const auto& b) { return sortKeys.less(a, b); });
    } else {
        // Integer and other texts interleave, and the pairwise rule is no order:
        // only the passes themselves define the result. Bounded by one pass per
        // row, which an order never exceeds, so that a cycle cannot hang the window.
        const int wrong = descending ? -1 : 1;
        for (size_t pass = 0; pass < keys.size(); ++pass) {
            bool exchanged = false;
            for (size_t i = 0; i + 1 < keys.size(); ++i) {
                const int c = sortKeys.comparePair(keys[i], keys[i + 1]);
                if (c != 0 && (c < 0) == (wrong < 0)) {
                    std::swap(keys[i], keys[i + 1]);
                    exchanged = true;
                }
            }
            if (!exchanged) break;
        }
    }

    std::vector<int> order;
    order.reserve(keys.size());
    bool moved = false;
    for (size_t i = 0; i < keys.size(); ++i) {
        order.push_back(first + keys[i].index);
        moved = moved || keys[i].index != int(i);
    }
    if (moved) grid.reorderRows(first, order);
}

}  // namespace

void SortByNumber(StringGrid& grid, int column) {
    SortRunsDescending<double>(grid, column, [](const QString& text) {
        const QStringView value = CellValue(QStringView(text));
        if (auto number = TryReadDecimal(value)) return *number;
        throw ConversionError(value.toString());
    });
}

void SortByPairSum(StringGrid& grid, int column) {
    SortRunsDescending<std::int64_t>(grid, column, [](const QString& text) {
        const QStringView value = CellValue(QStringView(text));
        const IntegerPair pair = ReadPair(value);
        std::int64_t sum = 0;
        if (__builtin_add_overflow(pair.first, pair.second, &sum)) throw ConversionError(value.toString());
        return sum;
    });
}

void SortDescending(StringGrid& grid, int column) { SortByText(grid, column, true); }

void SortAscending(StringGrid& grid, int column) { SortByText(grid, column, false); }

}  // namespace vantrel
