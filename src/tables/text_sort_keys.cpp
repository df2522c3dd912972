#include "tables/text_sort_keys.h"

#include "base/text_order.h"
#include "tables/number_format.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace vantrel {

namespace {

// Whether the collator orders texts made of "-" and ASCII digits as their
// characters do: "-" before "0" before ... "9", none ignorable. Then the lowest
// and highest integer texts in string order can be found without the collator.
bool CollatesIntegerTextsByCharacter(const TextOrder& collator) {
    const QString characters = QStringLiteral("-0123456789");
    for (qsizetype i = 0; i + 1 < characters.size(); ++i)
        if (collator.compare(characters.mid(i, 1), characters.mid(i + 1, 1)) >= 0) return false;
    const char* ordered[][2] = {{"1", "10"}, {"10", "2"}, {"-5", "10"}, {"-1", "-10"}, {"-9", "0"}, {"09", "1"}};
    for (const auto& pair : ordered)
        if (collator.compare(QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1])) >= 0) return false;
    return true;
}

// Ranks texts in string order; equal texts in the collator's sense share a rank.
std::vector<int> RankTexts(const TextOrder& collator, const QStringList& texts) {
    std::vector<QByteArray> sortKeys;
    sortKeys.reserve(size_t(texts.size()));
    for (const QString& text : texts) sortKeys.push_back(collator.sortKey(text));
    std::vector<int> order(size_t(texts.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return sortKeys[size_t(a)] < sortKeys[size_t(b)]; });
    std::vector<int> rank(order.size());
    int current = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && sortKeys[size_t(order[i - 1])] != sortKeys[size_t(order[i])]) ++current;
        rank[size_t(order[i])] = current;
    }
    return rank;
}

}  // namespace

TextSortKeys::TextSortKeys(const StringGrid& grid, int column) {
    const int first = grid.fixedRows();
    const int count = std::max(grid.rowCount() - first, 0);
    keys_.reserve(size_t(count));
    const TextOrder collator(Qt::CaseSensitive);
    const bool byCharacter = CollatesIntegerTextsByCharacter(collator);

    // Every distinct text is collated once: catalogue columns repeat their
    // texts (maps, names, the failed rows' word), and collating is the dear part.
    QHash<QString, int> distinct;
    QStringList texts;  // distinct texts that are no integers
    std::vector<int> textOf(static_cast<size_t>(count));
    int lowest = -1, highest = -1;  // rows of the lowest and highest integer text
    for (int i = 0; i < count; ++i) {
        const QString& text = grid.cell(column, first + i);
        if (const auto number = TryReadInteger(text)) {
            keys_.push_back({*number, 1, i});
            if (byCharacter) {
                if (lowest < 0 || text < grid.cell(column, first + lowest)) lowest = i;
                if (highest < 0 || text > grid.cell(column, first + highest)) highest = i;
            } else {
                if (lowest < 0 || collator.compare(text, grid.cell(column, first + lowest)) < 0) lowest = i;
                if (highest < 0 || collator.compare(text, grid.cell(column, first + highest)) > 0) highest = i;
            }
            continue;
        }
        const auto found = distinct.constFind(text);
        const int id = found != distinct.cend() ? *found : int(texts.size());
        if (found == distinct.cend()) {
            distinct.insert(text, id);
            texts.append(text);
        }
        textOf[size_t(i)] = id;
        keys_.push_back({0, 0, i});
    }

    const std::vector<int> rank = RankTexts(collator, texts);
    std::vector<int> band(size_t(texts.size()), 0);
    if (lowest >= 0) {
        const QString& low = grid.cell(column, first + lowest);
        const QString& high = grid.cell(column, first + highest);
        for (qsizetype t = 0; t < texts.size(); ++t) {
            if (collator.compare(texts[t], low) < 0)
                band[size_t(t)] = 0;
            else if (collator.compare(texts[t], high) > 0)
                band[size_t(t)] = 2;
            else
                consistent_ = false;
        }
    }
    for (Key& key : keys_) {
        if (key.band == 1) continue;
        key.band = band[size_t(textOf[size_t(key.index)])];
        key.number = rank[size_t(textOf[size_t(key.index)])];
    }
    if (consistent_) return;

    // The slow path: string ranks of all texts, integers included.
    QStringList all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) all.append(grid.cell(column, first + i));
    textRank_ = RankTexts(collator, all);
}

int TextSortKeys::comparePair(const Key& a, const Key& b) const {
    if (a.band == 1 && b.band == 1) return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    if (textRank_.empty()) {
        // An order: bands and ranks decide as the rule does.
        return less(a, b) ? -1 : less(b, a) ? 1 : 0;
    }
    const int ra = textRank_[size_t(a.index)], rb = textRank_[size_t(b.index)];
    return ra < rb ? -1 : ra > rb ? 1 : 0;
}

}  // namespace vantrel
