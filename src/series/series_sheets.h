#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "model/table_columns.h"
#include "series/series_grids.h"
#include "series/series_results.h"
#include "tables/canvas.h"

namespace vantrel {

class WindowState;

// The series drawn as tables: what each cell of the five per-player tables,
// the summary and the enemies' table shows, with what the cell means (a date,
// a battle's outcome, a marked figure) as values beside its text. The window's
// grids, the page, the workbook and the CSV are all written from these, so
// colours and marks never come from reading a text back.

struct SeriesCell {
    enum class Kind : std::uint8_t { Text, Date, Outcome, Figure };
    Kind kind = Kind::Text;
    QString value;  // the text shown; a date's day
    QString time;   // a date's time of day
    // An outcome title: the battle's state and, when counted, its outcome.
    BattleState state = BattleState::Failed;
    BattleOutcome outcome = BattleOutcome::Defeat;
    // A figure's mark; a figure's or an enemy's survival (none: not known).
    int mark = kPlainMark;
    std::optional<bool> alive;

    static SeriesCell text(QString value) { return {Kind::Text, std::move(value), {}, {}, {}, {}, {}}; }
    static SeriesCell date(QString day, QString time) {
        return {Kind::Date, std::move(day), std::move(time), {}, {}, {}, {}};
    }
    static SeriesCell outcomeOf(QString word, BattleState state, BattleOutcome outcome) {
        return {Kind::Outcome, std::move(word), {}, state, outcome, {}, {}};
    }
    static SeriesCell figure(QString value, int mark, std::optional<bool> alive) {
        return {Kind::Figure, std::move(value), {}, {}, {}, mark, alive};
    }
};

// The text a grid cell holds for the cell: a date as day ";" time, a figure
// as value ";" mark ";" alive, anything else as it is shown.
QString GridText(const SeriesCell& cell);

// A table of cells; only cells that show something take memory, since a long
// series with the players grouped fills few cells of its rows.
class SeriesSheet {
public:
    SeriesSheet() = default;
    SeriesSheet(int columns, int rows, int fixedColumns, int fixedRows)
        : columns_(columns),
          rows_(rows),
          fixedColumns_(fixedColumns),
          fixedRows_(fixedRows),
          cells_(std::size_t(rows)) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int fixedColumns() const { return fixedColumns_; }
    int fixedRows() const { return fixedRows_; }

    // An empty text cell where nothing was put.
    const SeriesCell& at(int column, int row) const;
    void put(int column, int row, SeriesCell cell);
    // The cells of a row that hold something, left to right.
    const std::vector<std::pair<int, SeriesCell>>& filled(int row) const { return cells_[std::size_t(row)]; }
    // Columns from .. from + count - 1 move to first, .., and the columns from
    // first up to them move right by count, in their order.
    void moveColumnsToFront(int first, int from, int count);
    // Drops the columns from count on.
    void keepColumns(int count);

private:
    int columns_ = 0, rows_ = 0, fixedColumns_ = 0, fixedRows_ = 0;
    std::vector<std::vector<std::pair<int, SeriesCell>>> cells_;  // per row, by column
};

struct SeriesSheets {
    std::array<SeriesSheet, SeriesTableCount> players;  // in SeriesTable order
    SeriesSheet summary, enemies;
    // The totals stand in front of the battles (columns 2 and 3).
    bool totalsInFront = false;

    // Column of the total: 2 in front, else the next-to-last.
    int totalColumn() const { return totalsInFront ? 2 : players[ExpTable].columns() - 2; }
    // Both exports need a second player row: the tank cell of row 4 of the
    // experience table must hold a text.
    bool empty() const;
};

// The colour of an outcome: the tables' outcome titles, the workbook's fills
// and the charts' battle bars.
Rgb OutcomeColour(BattleOutcome outcome);

// The words the tables show, in the current language, read when they are drawn.
struct SeriesWords {
    QString language;  // of the map names
    QString win, draw, defeat, error, oldVersion, duplicate;
    QString total, average, pressToSort, battleCount, wins;
    std::array<QString, kSummaryColumns> summaryTitles;
    // The short mode words of the map titles.
    QString nations, domination, assault, ctf, ctf30x30, epic;
    // The title cells of columns 0 and 1 of the five tables (rows 0 to 2) and
    // the enemies' title row, as the language wrote them into the grids.
    std::array<std::array<QString, 6>, SeriesTableCount> corners;
    std::vector<QString> enemyTitles;

    QString stateWord(BattleState state, BattleOutcome outcome) const;
    friend bool operator==(const SeriesWords&, const SeriesWords&) = default;
};
SeriesWords ReadSeriesWords(const WindowState& window, const QString& language);

// The row orders the user gave the tables by sorting them: for each of the
// five tables and the summary, the source player of every data row.
struct SeriesOrders {
    std::array<std::vector<int>, SeriesTableCount + 1> rows;
    static constexpr std::size_t kSummary = SeriesTableCount;
};

// The map title: the map's name in the words' language followed by the short
// word of its mode; a mode without a short word is appended as it stands,
// without a separator.
QString MapTitle(const SeriesWords& words, const SeriesBattle& battle);

// The tables of a finished series in the given row orders (empty orders: as
// the players first appeared). The sort hint of the total columns is left out
// when it was emptied.
SeriesSheets LayOutSeries(const SeriesResults& results, const SeriesOrders& orders, const SeriesWords& words,
                          bool sortHintEmptied);

// The cell of a player table for the figures of one battle.
SeriesCell FigureCell(SeriesTable table, const AllyFigures& figures);

// The summary's players, row by row: the source player of every data row.
std::vector<int> SummaryOrder(const SeriesResults& results, const SeriesOrders& orders);
// The summary table alone, as LayOutSeries lays it out.
SeriesSheet LayOutSummary(const SeriesResults& results, const SeriesOrders& orders, const SeriesWords& words);

// A player table's columns: name and tank, the battles, then the total and
// the average (or, with the totals in front, those two before the battles).
inline constexpr int kFirstBattleColumn = 2;
// The column of a finished player table's total.
constexpr int TotalColumn(int battles, bool totalsInFront) {
    return totalsInFront ? kFirstBattleColumn : kFirstBattleColumn + battles;
}

// The battle that a column of a finished player table shows; nothing for the
// name, tank, total and average columns.
std::optional<int> BattleOfColumn(int battles, bool totalsInFront, int column);

// Writes one battle's column of the five tables while a run lasts: its titles
// and the cells of the players it placed, whose rows are added as needed.
void DrawBattleColumn(WindowState& window, const SeriesResults& results, int battle,
                      const std::vector<int>& players, const SeriesWords& words);

// Writes the sheets into the window's grids (sizes, texts) and sets the
// columns' widths to their texts. A redrawing in another language keeps the
// tables' sort marks; a new run's tables are not sorted.
void DrawSeriesSheets(WindowState& window, const SeriesSheets& sheets, bool keepSortMarks);

}  // namespace vantrel
