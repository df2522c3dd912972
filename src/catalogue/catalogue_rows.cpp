/*
 * Keeps the catalogue's rows in memory and decides which of them the table shows, in what order,
 * and which are selected. entries_ holds the rows in their current order, and shown_ holds indexes
 * into it for those that pass the filter. Only present rebuilds shown_ and writes the table, so it
 * has to run after the entries are reordered or removed and before row numbers are used again.
 * Selection and anchor are file names, not row numbers, so they follow a row when it moves.
 */
#include "catalogue/catalogue_rows.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>

#include "catalogue/catalogue_row.h"
#include "catalogue/ordered_parallel.h"
#include "tables/grid_sort.h"

namespace vantrel {

namespace {
// Never typed into a one-line field, so a match cannot span two cells.
const QChar kCellSeparator = QChar(0);

// The time column sorts by the battle time; a row without one (an error or
// old-version row shows its word there) sorts below every time, so newest
// first puts broken files at the bottom, not at the top.
QString sortKey(const QStringList& cells, int column) {
    const QString text = cells.value(column);
    if (column != kCatalogueTimeColumn) return text;
    static const QRegularExpression time(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    return time.match(text).hasMatch() ? text : QString();
}
}  // namespace

CatalogueRows::Entry CatalogueRows::makeEntry(const QString& file, const QStringList& cells) {
    Entry entry{file, cells, QString()};
    // Every column that can be shown, never the path.
    QStringList searched = cells.mid(0, kCatalogueShownColumns);
    searched += cells.mid(kCataloguePathColumn + 1);
    // Folded the same way as the needle in setFilter, so a plain contains ignores case.
    entry.haystack = searched.join(kCellSeparator).toCaseFolded();
    return entry;
}

bool CatalogueRows::passes(const Entry& entry) const {
    if (needle_.isEmpty()) return true;
    // A scope replaces the haystack search altogether. It gets the folded needle, so it has to
    // fold the cell texts it compares.
    return scope_ ? scope_(entry.file, entry.cells, needle_) : entry.haystack.contains(needle_);
}

void CatalogueRows::adopt(const StringGrid& table, const QStringList& files) {
    entries_.clear();
    // Rows and files are paired by position, so the shorter of the two sets the count.
    const int rows = std::min(table.rowCount() - table.fixedRows(), int(files.size()));
    entries_.reserve(std::size_t(std::max(rows, 0)));
    // Folding the texts of thousands of rows would hold up the end of a scan
    // on one core: the rows are folded in portions on every core, read-only.
    constexpr int kRowsPerPortion = 128;
    // Rounds up: 300 rows give (300 + 127) / 128 = 3 portions, the last holding rows 256 to 299.
    const int portions = (std::max(rows, 0) + kRowsPerPortion - 1) / kRowsPerPortion;
    OrderedParallelFor<std::vector<Entry>>(
        portions, ReadingWorkerCount(),
        [&](int portion) {
            std::vector<Entry> entries;
            const int end = std::min(rows, (portion + 1) * kRowsPerPortion);
            for (int i = portion * kRowsPerPortion; i < end; ++i)
                entries.push_back(makeEntry(files[i], table.rowTexts(table.fixedRows() + i)));
            return entries;
        },
        [&](int, std::vector<Entry> entries) {
            // The portion number is ignored, so the row order rests on portions arriving in
            // ascending order. Workers fill only their own vector; entries_ grows here alone.
            std::move(entries.begin(), entries.end(), std::back_inserter(entries_));
            return true;
        });
    const QSet<QString> listed(files.begin(), files.end());
    selected_.intersect(listed);
    filled_ = true;
}

void CatalogueRows::setFilter(const QString& text) { needle_ = text.toCaseFolded(); }

void CatalogueRows::present(StringGrid& table) {
    // Before the first adopt the table is left as it is instead of being emptied.
    if (!filled_) return;
    shown_.clear();
    for (int i = 0; i < int(entries_.size()); ++i)
        if (passes(entries_[std::size_t(i)])) shown_.push_back(i);

    QSet<QString> stillShown;
    for (int i : shown_)
        if (selected_.contains(entries_[std::size_t(i)].file)) stillShown.insert(entries_[std::size_t(i)].file);
    // A selected file that the filter hides is dropped for good: clearing the filter later does
    // not select it again.
    selected_ = stillShown;
    // Applies until the user picks a row. A file chosen here stays selected through later calls
    // while it is shown.
    if (firstRowByDefault_ && selected_.isEmpty() && !shown_.empty())
        selected_.insert(entries_[std::size_t(shown_.front())].file);

    StringGrid::Batch batch(table);
    const int first = table.fixedRows();
    table.setRowCount(first + int(shown_.size()));
    for (int r = 0; r < int(shown_.size()); ++r)
        table.assignRow(first + r, entries_[std::size_t(shown_[std::size_t(r)])].cells);
}

QSet<QString> CatalogueRows::files() const {
    QSet<QString> files;
    files.reserve(qsizetype(entries_.size()));
    for (const Entry& entry : entries_) files.insert(entry.file);
    return files;
}

QString CatalogueRows::fileOfRow(int row) const {
    // Row 0 is the title, so row 1 is shown_[0]. The title and rows past the end give an empty
    // string, which the callers take as no file.
    const int index = row - 1;
    if (index < 0 || index >= int(shown_.size())) return QString();
    return entries_[std::size_t(shown_[std::size_t(index)])].file;
}

std::optional<int> CatalogueRows::rowOfFile(const QString& file) const {
    // Searches the shown rows only, so a file hidden by the filter has no row, while cellsOf still
    // finds it.
    for (int r = 0; r < int(shown_.size()); ++r)
        if (entries_[std::size_t(shown_[std::size_t(r)])].file == file) return r + 1;
    return std::nullopt;
}

QStringList CatalogueRows::cellsOf(const QString& file) const {
    for (const Entry& entry : entries_)
        if (entry.file == file) return entry.cells;
    return {};
}

QSet<QString> CatalogueRows::filesOfRows(int top, int bottom) const {
    QSet<QString> files;
    // The ends may come in either order, as when a range is drawn upwards from the anchor.
    for (int row = std::min(top, bottom); row <= std::max(top, bottom); ++row) {
        const QString file = fileOfRow(row);
        if (!file.isEmpty()) files.insert(file);
    }
    return files;
}

void CatalogueRows::selectRows(int top, int bottom) {
    firstRowByDefault_ = false;
    selected_ = filesOfRows(top, bottom);
    anchor_ = fileOfRow(top);
    pickedBefore_.clear();
}

// Handles a click or one step of a drag. pickedBefore_ is the selection a range is added to, so
// each step recomputes the range and it can shrink again. After a click on row 3, Shift on row 6
// selects 3 to 6, and Shift on row 2 then selects 2 to 3.
void CatalogueRows::pickRow(int row, bool control, bool shift, bool dragging) {
    const QString file = fileOfRow(row);
    if (file.isEmpty()) return;
    firstRowByDefault_ = false;
    const std::optional<int> anchorRow = rowOfFile(anchor_);
    // Without a shown anchor, Shift acts as an ordinary click and sets a new one.
    if (!dragging && shift && anchorRow) {
        pickedBefore_ = control ? selected_ : QSet<QString>();
    } else if (!dragging) {
        if (control) {
            if (!selected_.remove(file)) selected_.insert(file);
        } else {
            selected_ = {file};
        }
        anchor_ = file;
        // The clicked file is left out because a drag's range brings it in through the anchor,
        // even if Control has just deselected it.
        pickedBefore_ = control ? selected_ - QSet<QString>{file} : QSet<QString>();
        return;
    }
    selected_ = pickedBefore_ | filesOfRows(anchorRow.value_or(row), row);
}

bool CatalogueRows::isSelected(int row) const {
    const QString file = fileOfRow(row);
    return !file.isEmpty() && selected_.contains(file);
}

std::vector<int> CatalogueRows::selectedRows() const {
    std::vector<int> rows;
    for (int r = 0; r < int(shown_.size()); ++r)
        if (selected_.contains(entries_[std::size_t(shown_[std::size_t(r)])].file)) rows.push_back(r + 1);
    return rows;
}

void CatalogueRows::sort(int column, bool descending) {
    // The title-click sort itself, on a table of the column's texts and each
    // row's place: whatever that sort does with its texts, the rows follow.
    const int n = int(entries_.size());
    // Column 0 holds the sort text and column 1 the entry's old index; row 0 is left to the title.
    StringGrid keys(QString(), 2, n + 1, 0, 1, 0, 0);
    for (int i = 0; i < n; ++i) {
        keys.setCell(0, i + 1, sortKey(entries_[std::size_t(i)].cells, column));
        keys.setCell(1, i + 1, QString::number(i));
    }
    if (descending)
        SortDescending(keys, 0);
    else
        SortAscending(keys, 0);
    std::vector<Entry> sorted;
    sorted.reserve(std::size_t(n));
    // If column 1 reads 2, 0, 1 after sorting, the old third entry comes first. Entries are moved
    // out, so each index must occur exactly once.
    for (int r = 1; r <= n; ++r) sorted.push_back(std::move(entries_[std::size_t(keys.cell(1, r).toInt())]));
    entries_ = std::move(sorted);
}

void CatalogueRows::remove(const QSet<QString>& files) {
    std::erase_if(entries_, [&](const Entry& entry) { return files.contains(entry.file); });
    selected_.subtract(files);
}

// The new rows keep their given order ahead of the old ones, which shifts the old indexes that
// shown_ holds.
void CatalogueRows::insertTop(std::vector<std::pair<QString, QStringList>> rows) {
    std::vector<Entry> top;
    top.reserve(rows.size() + entries_.size());
    for (auto& [file, cells] : rows) top.push_back(makeEntry(file, cells));
    std::move(entries_.begin(), entries_.end(), std::back_inserter(top));
    entries_ = std::move(top);
}

void CatalogueRows::append(const QString& file, const QStringList& cells) {
    entries_.push_back(makeEntry(file, cells));
}

void CatalogueRows::replace(const QHash<QString, QStringList>& cellsOfFiles) {
    if (cellsOfFiles.isEmpty()) return;
    // Entries keep their places and files not listed here are ignored. Going through makeEntry
    // renews the haystack, or the filter would still search the old texts.
    for (Entry& entry : entries_)
        if (const auto cells = cellsOfFiles.constFind(entry.file); cells != cellsOfFiles.constEnd())
            entry = makeEntry(entry.file, *cells);
}

void CatalogueRows::rewrite(const std::function<void(const QString& file, QStringList& cells)>& change) {
    for (Entry& entry : entries_) {
        // The cells are moved out for the call, so the callback must work on the list it is
        // handed, not on what cellsOf returns for that file.
        QStringList cells = std::move(entry.cells);
        change(entry.file, cells);
        entry = makeEntry(entry.file, cells);
    }
}

std::vector<int> CatalogueRows::rowsOfFiles(const QSet<QString>& files) const {
    std::vector<int> rows;
    for (int r = 0; r < int(shown_.size()); ++r)
        if (files.contains(entries_[std::size_t(shown_[std::size_t(r)])].file)) rows.push_back(r + 1);
    return rows;
}

}  // namespace vantrel
