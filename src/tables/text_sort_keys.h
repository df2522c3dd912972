#pragma once

#include "tables/string_grid.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <cstdint>
#include <vector>

namespace vantrel {

// The keys by which SortDescending and SortAscending order the data rows of one
// column, each cell read once. Two cells compare as integers when both texts
// are integers, otherwise by the locale's case-sensitive string order, the
// empty text lowest.
//
// That pairwise rule is an order only when no non-integer text falls, in string
// order, between integer texts (9 < 10 by value, "10" < "5a" < "9" as texts is a
// cycle). When it is an order, the texts split into three bands: texts below
// every integer text, the integers by value, texts above every integer text.
class TextSortKeys {
public:
    struct Key {
        int band;             // 0 below the integers, 1 integer, 2 above
        std::int64_t number;  // the integer of band 1
        int index;            // position among the data rows, top = 0
    };

    TextSortKeys(const StringGrid& grid, int column);

    // Keys of the data rows, top to bottom.
    const std::vector<Key>& keys() const { return keys_; }
    // Whether the pairwise rule orders this column (see above).
    bool consistent() const { return consistent_; }
    // The pairwise rule: < 0, 0, > 0 as the upper cell a sorts before, equal to,
    // after the lower cell b in ascending order.
    int comparePair(const Key& a, const Key& b) const;
    // Strict weak order by band, number, string order; valid when consistent().
    bool less(const Key& a, const Key& b) const {
        if (a.band != b.band) return a.band < b.band;
        if (a.band == 1) return a.number < b.number;
        return text_[size_t(a.index)].compare(text_[size_t(b.index)]) < 0;
    }

private:
    std::vector<Key> keys_;
    std::vector<QCollatorSortKey> text_;
    std::vector<bool> integer_;
    bool consistent_ = true;
};

}  // namespace vantrel
