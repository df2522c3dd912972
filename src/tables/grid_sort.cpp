#include "tables/grid_sort.h"

#include "base/conversion_error.h"
#include "tables/cell_encoding.h"
#include "tables/number_format.h"
#include "tables/text_sort_keys.h"

#include <algorithm>
#include <array>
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

// Orders the keys by band, then number, ascending or descending, equal keys in
// their order: a least-significant-digit radix sort is stable by nature and
// linear, and digits that all keys share cost no pass.
// Returns the keys' positions in sorted order.
std::vector<int> StableRadixOrder(const std::vector<TextSortKeys::Key>& keys, bool descending) {
    struct Item {
        std::uint64_t number;  // order-preserving unsigned form, complemented when descending
        std::uint32_t band;
        std::int32_t index;
    };
    const size_t n = keys.size();
    std::vector<Item> items(n), buffer(n);
    for (size_t i = 0; i < n; ++i) {
        std::uint64_t number = std::uint64_t(keys[i].number) ^ (std::uint64_t(1) << 63);
        std::uint32_t band = std::uint32_t(keys[i].band);
        if (descending) {
            number = ~number;
            band = 2 - band;
        }
        items[i] = {number, band, std::int32_t(i)};
    }
    constexpr int kDigits = 8;
    std::vector<std::array<size_t, 256>> counts(kDigits + 1);
    for (auto& digitCounts : counts) digitCounts.fill(0);
    for (const Item& item : items) {
        for (int d = 0; d < kDigits; ++d) ++counts[size_t(d)][(item.number >> (8 * d)) & 0xFF];
        ++counts[kDigits][item.band];
    }
    for (int d = 0; d <= kDigits; ++d) {
        auto& digitCounts = counts[size_t(d)];
        if (std::find(digitCounts.begin(), digitCounts.end(), n) != digitCounts.end()) continue;
        size_t offset = 0;
        for (size_t& count : digitCounts) offset += std::exchange(count, offset);
        for (const Item& item : items) {
            const size_t digit = d < kDigits ? (item.number >> (8 * d)) & 0xFF : item.band;
            buffer[digitCounts[digit]++] = item;
        }
        items.swap(buffer);
    }
    std::vector<int> order;
    order.reserve(n);
    for (const Item& item : items) order.push_back(item.index);
    return order;
}

void SortByText(StringGrid& grid, int column, bool descending) {
    const int first = grid.fixedRows();
    if (grid.rowCount() - first < 2) return;
    const TextSortKeys sortKeys(grid, column);

    std::vector<int> order;  // data-row positions, top to bottom after the sort
    if (sortKeys.consistent()) {
        order = StableRadixOrder(sortKeys.keys(), descending);
    } else {
        // Integer and other texts interleave, and the pairwise rule is no order:
        // only the passes themselves define the result. Bounded by one pass per
        // row, which an order never exceeds, so that a cycle cannot hang the window.
        std::vector<TextSortKeys::Key> keys = sortKeys.keys();
        for (size_t pass = 0; pass < keys.size(); ++pass) {
            bool exchanged = false;
            for (size_t i = 0; i + 1 < keys.size(); ++i) {
                const int c = sortKeys.comparePair(keys[i], keys[i + 1]);
                // Wrong order: the upper key smaller when descending, larger when ascending.
                if (descending ? c < 0 : c > 0) {
                    std::swap(keys[i], keys[i + 1]);
                    exchanged = true;
                }
            }
            if (!exchanged) break;
        }
        for (const auto& key : keys) order.push_back(key.index);
    }

    bool moved = false;
    for (size_t i = 0; i < order.size(); ++i) {
        moved = moved || order[i] != int(i);
        order[i] += first;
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
    grid.setSortMark({column, true});
}

void SortByPairSum(StringGrid& grid, int column) {
    SortRunsDescending<std::int64_t>(grid, column, [](const QString& text) {
        const QStringView value = CellValue(QStringView(text));
        const IntegerPair pair = ReadPair(value);
        std::int64_t sum = 0;
        if (__builtin_add_overflow(pair.first, pair.second, &sum)) throw ConversionError(value.toString());
        return sum;
    });
    grid.setSortMark({column, true});
}

void SortDescending(StringGrid& grid, int column) {
    SortByText(grid, column, true);
    grid.setSortMark({column, true});
}

void SortAscending(StringGrid& grid, int column) {
    SortByText(grid, column, false);
    grid.setSortMark({column, false});
}

}  // namespace vantrel
