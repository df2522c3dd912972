#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "tables/string_grid.h"

namespace vantrel {

// Every row of one catalogue table, shown or not, each with the file it was
// built from (also for rows whose path cell stays empty). The table shows the
// rows the filter lets through, in this order. Operations reach rows through
// their file, so a sort, a filter change, a new scan or a deletion never
// leaves a selection pointing at other replays than the ones picked.
class CatalogueRows {
public:
    // Takes over the rows a scan wrote into the table: row r came from files[r - 1].
    // The selection keeps the files still listed.
    void adopt(const StringGrid& table, const QStringList& files);
    // A scan rewrites the table and lets input through meanwhile: until
    // adopt() no table row stands for a file, so a click then picks nothing
    // and the selection waits for the new rows.
    void rebuilding() { shown_.clear(); }

    // Rows holding the text in a shown column, letter case ignored, are
    // shown; the empty text shows every row. Takes effect with present().
    void setFilter(const QString& text);
    // Where the filter looks instead of the shown columns: whether the row
    // (its file and cells) matches the case-folded text; none: the shown columns.
    using FileMatch =
        std::function<bool(const QString& file, const QStringList& cells, const QString& foldedText)>;
    void setFilterScope(FileMatch match) { scope_ = std::move(match); }
    // Writes the shown rows into the table with one notification. Selected
    // rows that the filter hides leave the selection.
    void present(StringGrid& table);

    int totalCount() const { return int(entries_.size()); }
    int shownCount() const { return int(shown_.size()); }
    QSet<QString> files() const;
    // The file of a shown table row; empty for a title row or a row outside.
    QString fileOfRow(int row) const;
    std::optional<int> rowOfFile(const QString& file) const;
    // Every cell of a file's row.
    QStringList cellsOf(const QString& file) const;

    // The rows top to bottom (either order) become the selection; top is the anchor.
    void selectRows(int top, int bottom);
    // A click on a row, as in a desktop list: alone it selects the row; with
    // control it adds the row or takes it out; with shift it selects from the
    // anchor to the row (with control too, in addition to the selection). The
    // anchor is the replay of the last click without shift, wherever a sort or
    // a filter has put it since. Dragging on with the button held selects
    // from the anchor to the row under the pointer.
    void pickRow(int row, bool control, bool shift, bool dragging);
    bool isSelected(int row) const;
    // Selected shown rows, top to bottom.
    std::vector<int> selectedRows() const;

    // Orders every row, shown or not, as the title-click sort orders the
    // texts of the column, so the order holds when the filter changes. In the
    // time column a text that is no time counts as the lowest.
    void sort(int column, bool descending);
    // The rows of these files leave (and the selection).
    void remove(const QSet<QString>& files);
    // The rows, given top to bottom, go before every other row in one step.
    void insertTop(std::vector<std::pair<QString, QStringList>> rows);
    void append(const QString& file, const QStringList& cells);
    // The rows of these files take new cells where they stand; a file without a row is left out.
    void replace(const QHash<QString, QStringList>& cellsOfFiles);
    // Every row takes the cells the function leaves it, where it stands (the
    // filter looks in the new texts); the selection stays.
    void rewrite(const std::function<void(const QString& file, QStringList& cells)>& change);
    // The shown table rows of these files, top to bottom.
    std::vector<int> rowsOfFiles(const QSet<QString>& files) const;

private:
    struct Entry {
        QString file;
        QStringList cells;
        // The shown columns' texts, case-folded and joined: one search per row per keystroke.
        QString haystack;
    };
    static Entry makeEntry(const QString& file, const QStringList& cells);
    QSet<QString> filesOfRows(int top, int bottom) const;
    bool passes(const Entry& entry) const;

    std::vector<Entry> entries_;
    std::vector<int> shown_;  // entry of table row r at r - 1
    QString needle_;          // case-folded filter text
    FileMatch scope_;
    QSet<QString> selected_;
    QString anchor_;
    // What a shift click or a drag adds its range to.
    QSet<QString> pickedBefore_;
    // A table starts with its first data row selected, as a desktop grid does.
    bool firstRowByDefault_ = true;
    // Until the first scan the table holds no replays, and present() leaves it alone.
    bool filled_ = false;
};

}  // namespace vantrel
