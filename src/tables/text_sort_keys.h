#pragma once

#include "tables/string_grid.h"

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
        std::int64_t number;  // band 1: the integer; bands 0 and 2: rank in string order
        int band;             // 0 below the integers, 1 integer, 2 above
        int index;            // position among the data rows, top = 0
    };

    TextSortKeys(const StringGrid& grid, int column);

    // Keys of the data rows, top to bottom.
    const std::vector<Key>& keys() const { return keys_; }
    // Whether the pairwise rule orders this column (see above).
    bool consistent() const { return consistent_; }
    // Strict weak order by band and number; the rule itself when consistent().
    static bool less(const Key& a, const Key& b) {
        return a.band != b.band ? a.band < b.band : a.number < b.number;
    }
    // The pairwise rule on two data rows: < 0, 0, > 0 as the upper cell a sorts
    // before, equal to, after the lower cell b in ascending order.
    int comparePair(const Key& a, const Key& b) const;

private:
    std::vector<Key> keys_;
    // Rank in string order of every row's text, integers included; only filled
    // when the rule is no order, for the pass-by-pass comparison.
    std::vector<int> textRank_;
    bool consistent_ = true;
};

}  // namespace vantrel
