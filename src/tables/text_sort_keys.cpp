#include "tables/text_sort_keys.h"

#include "tables/number_format.h"

namespace vantrel {

TextSortKeys::TextSortKeys(const StringGrid& grid, int column) {
    const int first = grid.fixedRows();
    const int count = std::max(grid.rowCount() - first, 0);
    keys_.reserve(size_t(count));
    text_.reserve(size_t(count));
    integer_.reserve(size_t(count));
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);

    int lowestInteger = -1, highestInteger = -1;
    for (int i = 0; i < count; ++i) {
        const QString& text = grid.cell(column, first + i);
        text_.push_back(collator.sortKey(text));
        const auto number = TryReadInteger(text);
        integer_.push_back(number.has_value());
        keys_.push_back({number ? 1 : 0, number.value_or(0), i});
        if (!number) continue;
        if (lowestInteger < 0 || text_.back().compare(text_[size_t(lowestInteger)]) < 0) lowestInteger = i;
        if (highestInteger < 0 || text_.back().compare(text_[size_t(highestInteger)]) > 0) highestInteger = i;
    }
    if (lowestInteger < 0) return;
    for (Key& key : keys_) {
        if (key.band == 1) continue;
        const QCollatorSortKey& text = text_[size_t(key.index)];
        if (text.compare(text_[size_t(lowestInteger)]) < 0)
            key.band = 0;
        else if (text.compare(text_[size_t(highestInteger)]) > 0)
            key.band = 2;
        else
            consistent_ = false;
    }
}

int TextSortKeys::comparePair(const Key& a, const Key& b) const {
    if (integer_[size_t(a.index)] && integer_[size_t(b.index)])
        return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    return text_[size_t(a.index)].compare(text_[size_t(b.index)]);
}

}  // namespace vantrel
