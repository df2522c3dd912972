/*
 * Stores a table's texts sparsely and works out where its cells lie in the view. Each row is a
 * vector of non-empty cells sorted by column, so lookups can use binary search, and the writers
 * here keep both properties. Methods that change texts, sizes, widths, scrolling or the sort mark
 * end in changed(), which marks the hidden-column answer stale and then calls the listener or
 * leaves that to the end of the batch. cellRect and cellAt share columnX and shownWidth, so they
 * agree on scrolling and hidden columns.
 */
#include "tables/string_grid.h"

#include "base/text_order.h"

#include <algorithm>
#include <stdexcept>

namespace vantrel {

namespace {
// cell() returns a reference, so an absent cell needs a text that outlives the call.
const QString kEmpty;
}

StringGrid::StringGrid(QString name, int columns, int rows, int fixedColumns, int fixedRows,
                       int defaultColumnWidth, int defaultRowHeight)
    : name_(std::move(name)),
      columns_(0),
      rows_(0),
      fixedColumns_(fixedColumns),
      fixedRows_(fixedRows),
      defaultColumnWidth_(defaultColumnWidth),
      defaultRowHeight_(defaultRowHeight),
      topRow_(fixedRows),
      leftColumn_(fixedColumns),
      measurer_(std::make_shared<FixedTextMeasurer>()) {
    // Both counts start at 0 and the setters do the growing, so widths_ and cells_ match them from
    // the start and a negative argument gives an empty table.
    setColumnCount(columns);
    setRowCount(rows);
}

void StringGrid::setColumnCount(int columns) {
    columns = std::max(columns, 0);
    // Rows are sorted by column, so the cells to drop sit at the back. rowTexts indexes by the
    // stored column without a check and relies on this trim.
    for (Row& row : cells_)
        while (!row.empty() && row.back().column >= columns) row.pop_back();
    widths_.resize(size_t(columns), defaultColumnWidth_);
    columns_ = columns;
    // Scrolling never reaches into the title columns, whatever the new size.
    leftColumn_ = std::clamp(leftColumn_, fixedColumns_, std::max(columns_ - 1, fixedColumns_));
    if (sortMark_.column >= columns_) sortMark_ = {};
    changed();
}

void StringGrid::setRowCount(int rows) {
    rows = std::max(rows, 0);
    cells_.resize(size_t(rows));
    rows_ = rows;
    // The upper limit is raised to fixedRows_ because std::clamp needs low <= high, also in a
    // table without data rows.
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(rows_ - 1, fixedRows_));
    changed();
}

void StringGrid::checkInside(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        throw std::out_of_range("StringGrid " + name_.toStdString() + ": cell (" + std::to_string(column) + ", " +
                                std::to_string(row) + ") outside the table");
}

void StringGrid::checkRow(int row) const {
    if (row < 0 || row >= rows_)
        throw std::out_of_range("StringGrid " + name_.toStdString() + ": row " + std::to_string(row) +
                                " outside the table");
}

void StringGrid::checkColumn(int column) const {
    if (column < 0 || column >= columns_)
        throw std::out_of_range("StringGrid " + name_.toStdString() + ": column " + std::to_string(column) +
                                " outside the table");
}

void StringGrid::reorderRows(int first, const std::vector<int>& sourceRows) {
    const int count = int(sourceRows.size());
    if (count == 0) return;
    checkRow(first);
    checkRow(first + count - 1);
    std::vector<bool> taken(size_t(count), false);
    // The whole permutation is checked before the first move, so a throw leaves the table as it
    // was.
    for (int source : sourceRows) {
        const int offset = source - first;
        if (offset < 0 || offset >= count || taken[size_t(offset)])
            throw std::invalid_argument("StringGrid " + name_.toStdString() + ": row order is no permutation");
        taken[size_t(offset)] = true;
    }
    // Follow the permutation's cycles in place: no second copy of the rows.
    std::vector<bool> placed(size_t(count), false);
    // Each cycle lifts out one row, fills the gap from its source and moves the gap there until
    // the cycle closes. With first 1 and sourceRows {3, 1, 2}, row 1 is carried, row 3 moves to 1,
    // row 2 to 3, and the carried row lands in 2.
    for (int start = 0; start < count; ++start) {
        if (placed[size_t(start)]) continue;
        Row carried = std::move(cells_[size_t(first + start)]);
        int target = start;
        for (int source = sourceRows[size_t(target)] - first; source != start;
             source = sourceRows[size_t(target)] - first) {
            cells_[size_t(first + target)] = std::move(cells_[size_t(first + source)]);
            placed[size_t(target)] = true;
            target = source;
        }
        cells_[size_t(first + target)] = std::move(carried);
        placed[size_t(target)] = true;
    }
    changed();
}

void StringGrid::removeRow(int row) {
    checkRow(row);
    cells_.erase(cells_.begin() + row);
    --rows_;
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(rows_ - 1, fixedRows_));
    changed();
}

namespace {
template <class Row>
auto findColumn(Row& row, int column) {
    return std::lower_bound(row.begin(), row.end(), column,
                            [](const FilledCell& cell, int c) { return cell.column < c; });
}
}  // namespace

const QString& StringGrid::cell(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return kEmpty;
    const Row& cells = cells_[size_t(row)];
    const auto it = findColumn(cells, column);
    return it != cells.end() && it->column == column ? it->text : kEmpty;
}

void StringGrid::setCell(int column, int row, const QString& text) {
    checkInside(column, row);
    // The text may be a cell of this row, which the insertion below can move.
    QString kept = text;
    Row& cells = cells_[size_t(row)];
    // Filling a row from left to right lands here and appends without a search; an empty text past
    // the last filled cell has nothing to erase.
    if (cells.empty() || cells.back().column < column) {
        if (!kept.isEmpty()) cells.push_back({column, std::move(kept)});
    } else {
        const auto it = findColumn(cells, column);
        if (it != cells.end() && it->column == column) {
            if (kept.isEmpty())
                cells.erase(it);
            else
                it->text = std::move(kept);
        } else if (!kept.isEmpty()) {
            cells.insert(it, {column, std::move(kept)});
        }
    }
    changed();
}

std::span<const FilledCell> StringGrid::filledCells(int row) const {
    checkRow(row);
    return cells_[size_t(row)];
}

QStringList StringGrid::rowTexts(int row) const {
    checkRow(row);
    QStringList texts(columns_);
    for (const FilledCell& cell : cells_[size_t(row)]) texts[cell.column] = cell.text;
    return texts;
}

void StringGrid::assignRow(int row, const QStringList& texts) {
    checkRow(row);
    Row cells;
    // Texts past the last column are dropped, and columns beyond a shorter list end up empty,
    // since the whole row is replaced.
    const int count = std::min(columns_, int(texts.size()));
    for (int c = 0; c < count; ++c)
        if (!texts[c].isEmpty()) cells.push_back({c, texts[c]});
    cells_[size_t(row)] = std::move(cells);
    changed();
}

void StringGrid::clearRow(int row) {
    checkRow(row);
    cells_[size_t(row)].clear();
    changed();
}

QStringList StringGrid::columnTexts(int column) const {
    checkColumn(column);
    QStringList texts;
    texts.reserve(rows_);
    for (int r = 0; r < rows_; ++r) texts.append(cell(column, r));
    return texts;
}

// Title rows are searched too, and an empty text finds the first row whose cell is empty.
std::optional<int> StringGrid::findInColumn(int column, const QString& text) const {
    if (column < 0 || column >= columns_) return std::nullopt;
    const TextOrder order(Qt::CaseInsensitive);
    const QByteArray wanted = order.sortKey(text);
    for (int r = 0; r < rows_; ++r)
        if (order.sortKey(cell(column, r)) == wanted) return r;
    return std::nullopt;
}

int StringGrid::columnWidth(int column) const {
    if (column < 0 || column >= columns_) return 0;
    return widths_[size_t(column)];
}

void StringGrid::setColumnWidth(int column, int pixels) {
    if (column < 0 || column >= columns_) return;
    widths_[size_t(column)] = std::max(pixels, 0);
    changed();
}

void StringGrid::setHiddenColumnsRule(HiddenColumnsRule rule) {
    hiddenRule_ = std::move(rule);
    hiddenColumnsChanged();
}

void StringGrid::hiddenColumnsChanged() {
    hiddenStale_ = true;
    changed();
}

bool StringGrid::columnShown(int column) const {
    if (column < 0 || column >= columns_) return false;
    // The rule runs at the first question after a change, not at each write. The stale flag is
    // still set while it runs, so a rule that called columnShown or shownWidth on this grid would
    // recurse without end.
    if (hiddenStale_) {
        hidden_ = hiddenRule_ ? hiddenRule_(*this) : std::vector<bool>();
        // A short answer leaves the remaining columns shown, as does having no rule.
        hidden_.resize(size_t(columns_), false);
        hiddenStale_ = false;
    }
    return !hidden_[size_t(column)];
}

int StringGrid::shownWidth(int column) const { return columnShown(column) ? widths_[size_t(column)] : 0; }

void StringGrid::setDefaultRowHeight(int pixels) {
    defaultRowHeight_ = std::max(pixels, 0);
    changed();
}

void StringGrid::setTopRow(int row) {
    topRow_ = std::clamp(row, fixedRows_, std::max(rows_ - 1, fixedRows_));
    changed();
}

void StringGrid::setLeftColumn(int column) {
    leftColumn_ = std::clamp(column, fixedColumns_, std::max(columns_ - 1, fixedColumns_));
    changed();
}

void StringGrid::setVisibleRowCount(int rows) { visibleRowCount_ = std::max(rows, 0); }

// Left edge of a column in the view, or -1 when it is scrolled out behind the title columns. A
// shown column takes its width plus one line, so after two title columns of 50 the scrolled part
// begins at 102; a hidden one adds nothing, not even its line.
int StringGrid::columnX(int column) const {
    const int line = gridLineWidth();
    int x = 0;
    auto advance = [&](int c) {
        if (const int width = shownWidth(c); width > 0) x += width + line;
    };
    if (column < fixedColumns_) {
        for (int c = 0; c < column; ++c) advance(c);
        return x;
    }
    for (int c = 0; c < fixedColumns_ && c < columns_; ++c) advance(c);
    if (column < leftColumn_) return -1;
    for (int c = leftColumn_; c < column; ++c) advance(c);
    return x;
}

CellRect StringGrid::cellRect(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return {};
    const int line = gridLineWidth();
    const int x = columnX(column);
    int y;
    if (row < fixedRows_) {
        y = row * (defaultRowHeight_ + line);
    } else if (row < topRow_) {
        return {};
    } else {
        y = (fixedRows_ + row - topRow_) * (defaultRowHeight_ + line);
    }
    if (x < 0) return {};
    return {x, y, x + shownWidth(column), y + defaultRowHeight_};
}

std::optional<GridCell> StringGrid::cellAt(int x, int y) const {
    const int line = gridLineWidth();
    if (x < 0 || y < 0 || defaultRowHeight_ + line <= 0) return std::nullopt;
    // The inverse of cellRect's row formula. With one title row, top row 5 and a row height of 20,
    // row 6 starts at (1 + 6 - 5) * 21 = 42; back again, y 42 gives band 2 and row 5 + 2 - 1 = 6.
    const int band = y / (defaultRowHeight_ + line);
    const int row = band < fixedRows_ ? band : topRow_ + band - fixedRows_;
    if (row >= rows_) return std::nullopt;
    auto hit = [&](int c) {
        const CellRect r = cellRect(c, std::min(row, rows_ - 1));
        // The line right of a cell counts as part of it. Without the width test a hidden column
        // would still claim that one line and take the first pixel of its neighbour.
        return shownWidth(c) > 0 && x >= r.left && x < r.right + line;
    };
    for (int c = 0; c < fixedColumns_ && c < columns_; ++c)
        if (hit(c)) return GridCell{c, row};
    for (int c = leftColumn_; c < columns_; ++c)
        if (hit(c)) return GridCell{c, row};
    return std::nullopt;
}

void StringGrid::setSortMark(SortMark mark) {
    if (mark == sortMark_) return;
    sortMark_ = mark;
    changed();
}

int StringGrid::textWidth(const QString& text) const { return measurer_->textWidth(text); }

void StringGrid::setMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    // A null measurer is ignored, because textWidth dereferences measurer_ without a check.
    if (measurer) measurer_ = std::move(measurer);
}

void StringGrid::changed() {
    // Set before the batch test, so questions asked in the middle of a batch already see the new
    // contents.
    hiddenStale_ = true;
    if (batchDepth_ > 0) {
        pendingChange_ = true;
        return;
    }
    pendingChange_ = false;
    if (onChange_) onChange_();
}

}  // namespace vantrel
