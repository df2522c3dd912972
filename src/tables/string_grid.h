#pragma once

#include "tables/canvas.h"
#include "tables/text_measurer.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vantrel {

struct GridCell {
    int column = 0, row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A cell that holds a text, as a row stores it.
struct FilledCell {
    int column = 0;
    QString text;
};

// A table of text cells with fixed title rows and columns: the store of every
// result the window shows. Cells are addressed (column, row) as in the tables
// the analyses describe. Only cells that hold a text take memory: a series of
// thousands of battles with new players in each fills few cells of a
// players x battles table.
class StringGrid {
public:
    StringGrid(QString name, int columns, int rows, int fixedColumns, int fixedRows, int defaultColumnWidth,
               int defaultRowHeight);

    const QString& name() const { return name_; }

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    // Keeps every cell inside the new bounds; rows or columns added later start empty.
    void setColumnCount(int columns);
    void setRowCount(int rows);

    int fixedColumns() const { return fixedColumns_; }
    int fixedRows() const { return fixedRows_; }

    const QString& cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    // The cells of a row that hold a text, left to right: loops over a wide,
    // thinly filled table visit these instead of every column.
    std::span<const FilledCell> filledCells(int row) const;

    QStringList rowTexts(int row) const;
    void assignRow(int row, const QStringList& texts);
    // Empties every cell of the row at once.
    void clearRow(int row);
    QStringList columnTexts(int column) const;
    // Rows first, first + 1, ... take the texts of the rows sourceRows names
    // (a permutation of first .. first + size - 1), all columns included; one
    // notification. The sorts move whole rows with it in linear time.
    void reorderRows(int first, const std::vector<int>& sourceRows);
    // Removes one row; the rows below move up, the row count drops by one.
    void removeRow(int row);
    // First row from the top whose text in the column equals text, letter case
    // ignored (locale-aware); nothing when none does.
    std::optional<int> findInColumn(int column, const QString& text) const;

    int columnWidth(int column) const;
    void setColumnWidth(int column, int pixels);
    // Which columns the user chose not to see: a rule over the table as it
    // is, asked again after every change, since a column's place can follow
    // its contents (the series' total). Widths stay as they are, so a column
    // shown again comes back at its width; the cells stay, so whatever reads
    // them (sorts, exports, searches) sees every column.
    using HiddenColumnsRule = std::function<std::vector<bool>(const StringGrid&)>;
    void setHiddenColumnsRule(HiddenColumnsRule rule);
    // The rule's answer changed while the table did not (the user's choice).
    void hiddenColumnsChanged();
    bool columnShown(int column) const;
    // The width the column takes in the view: 0 while the user hides it.
    int shownWidth(int column) const;
    int defaultColumnWidth() const { return defaultColumnWidth_; }
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int pixels);
    int gridLineWidth() const { return 1; }

    int topRow() const { return topRow_; }
    void setTopRow(int row);
    int leftColumn() const { return leftColumn_; }
    void setLeftColumn(int column);
    // Scrollable rows that fit the view; the view sets it from its height.
    int visibleRowCount() const { return visibleRowCount_; }
    void setVisibleRowCount(int rows);

    // Rectangle of a cell in view coordinates (fixed parts first, then the
    // scrolled part from top row and left column); hidden columns take no room.
    CellRect cellRect(int column, int row) const;
    std::optional<GridCell> cellAt(int x, int y) const;

    // The column of the last sort and its direction, which the column's title
    // shows; none (column -1) once the data are cleared.
    struct SortMark {
        int column = -1;
        bool descending = true;
        friend bool operator==(const SortMark&, const SortMark&) = default;
    };
    const SortMark& sortMark() const { return sortMark_; }
    void setSortMark(SortMark mark);

    // Text width in the table's font.
    int textWidth(const QString& text) const;
    void setMeasurer(std::shared_ptr<const TextMeasurer> measurer);

    // Called after every change so a view can repaint.
    void setChangeListener(std::function<void()> listener) { onChange_ = std::move(listener); }
    // Groups many writes into one notification.
    class Batch {
    public:
        explicit Batch(StringGrid& grid) : grid_(grid) { ++grid_.batchDepth_; }
        ~Batch() {
            if (--grid_.batchDepth_ == 0 && grid_.pendingChange_) grid_.changed();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        StringGrid& grid_;
    };

private:
    void changed();
    void checkInside(int column, int row) const;
    void checkRow(int row) const;
    void checkColumn(int column) const;
    int columnX(int column) const;

    QString name_;
    int columns_, rows_, fixedColumns_, fixedRows_;
    int defaultColumnWidth_, defaultRowHeight_;
    int topRow_, leftColumn_, visibleRowCount_ = 0;
    using Row = std::vector<FilledCell>;  // sorted by column, no empty texts
    std::vector<Row> cells_;
    std::vector<int> widths_;
    HiddenColumnsRule hiddenRule_;
    // The rule's answer for the table as it stands; worked out when the view asks.
    mutable std::vector<bool> hidden_;
    mutable bool hiddenStale_ = true;
    SortMark sortMark_;
    std::shared_ptr<const TextMeasurer> measurer_;
    std::function<void()> onChange_;
    int batchDepth_ = 0;
    bool pendingChange_ = false;
};

}  // namespace vantrel
