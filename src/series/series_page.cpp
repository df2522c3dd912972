/*
 * Draws the series tables' cells and answers title clicks, wheel steps and double clicks on them.
 * The state is results_, the figures, and orders_, which maps each table's shown rows to players;
 * a title click moves the grid's rows and updates the order together, so drawing still finds the
 * right figures. Changes made here to either advance seriesVersion_, which makes the next chart
 * request build anew. While running_ is set, sorting, redrawing, forgetting and opening a battle
 * are refused, but scrolling and the player search still work.
 */
#include "series/series_page.h"

#include <QUrl>
#include <algorithm>
#include <numeric>

#include "model/window_state.h"
#include "model/portal_holders.h"
#include "series/additional_finalize.h"
#include "series/series_texts.h"
#include "series/sort_by_name.h"
#include "tables/grid_sort.h"
#include "tables/marked_cell.h"

namespace vantrel {

namespace {

Rgb stateColour(const SeriesBattle& battle) {
    // The outcome starts as Defeat in every battle, so the state is tested first; otherwise a
    // replay that failed could be painted as a lost battle.
    if (battle.state != BattleState::Counted) return kNoFiguresGrey;
    return OutcomeColour(battle.outcome);
}

std::optional<SeriesTable> tableOf(const StringGrid& grid) {
    for (int t = 0; t < SeriesTableCount; ++t)
        if (grid.name() == kSeriesGridNames[std::size_t(t)]) return SeriesTable(t);
    // A grid outside the five has no figures per battle; callers then skip sorting or figure
    // colours.
    return std::nullopt;
}

bool shiftOnly(KeyModifiers modifiers) { return modifiers.shift && !modifiers.control && !modifiers.alt; }

}  // namespace

void SeriesPage::registerHandlers(Handlers& handlers) {
    // Each bound handler keeps a plain pointer to this page, so the page must outlive the handlers
    // and stay at its address.
    handlers.SeriesAnalysisButtonClick = std::bind_front(&SeriesPage::SeriesAnalysisButtonClick, this);
    handlers.SeriesGridFixedCellClick = std::bind_front(&SeriesPage::SeriesGridFixedCellClick, this);
    handlers.SeriesGridSummaryFixedCellClick = std::bind_front(&SeriesPage::SeriesGridSummaryFixedCellClick, this);
    handlers.SeriesGridExpDrawCell = std::bind_front(&SeriesPage::SeriesGridExpDrawCell, this);
    handlers.SeriesGridShotsDrawCell = std::bind_front(&SeriesPage::SeriesGridShotsDrawCell, this);
    handlers.SeriesGridsMouseWheelDown = std::bind_front(&SeriesPage::SeriesGridsMouseWheelDown, this);
    handlers.SeriesGridsMouseWheelUp = std::bind_front(&SeriesPage::SeriesGridsMouseWheelUp, this);
    handlers.SeriesGridExpDblClick = std::bind_front(&SeriesPage::SeriesGridExpDblClick, this);
}

// ---- the series shown ---------------------------------------------------------

SeriesSheets SeriesPage::sheets() const { return LayOutSeries(results_, orders_, words(), sortHintEmptied_); }

std::shared_ptr<const SeriesChart> SeriesPage::chart(ChartFigure sortBy) const {
    static const auto kNone = std::make_shared<const SeriesChart>();
    if (running_) return kNone;
    SeriesWords shownWords = words();
    BuiltChart& built = builtChart_;
    // The words are part of the key because they are read from the window at each call: a change
    // of language rebuilds the chart even if the version stood still.
    if (!built.chart || built.seriesVersion != seriesVersion_ || built.sortBy != sortBy ||
        !(built.words == shownWords)) {
        // A new object replaces the old one instead of changing it, so a caller still holding the
        // earlier chart keeps it intact.
        built.chart = std::make_shared<const SeriesChart>(BuildSeriesChart(results_, orders_, shownWords, sortBy));
        built.seriesVersion = seriesVersion_;
        built.sortBy = sortBy;
        // Moved only here, after the build and the comparison have read them.
        built.words = std::move(shownWords);
    }
    return built.chart;
}

void SeriesPage::EmptySortHints() {
    // The flag carries the emptied hint into later layouts by sheets(); the loop below clears the
    // cells already on screen.
    sortHintEmptied_ = true;
    for (StringGrid* grid : SeriesGrids(context_.window)) {
        const int column = TotalColumn(int(results_.battles.size()), results_.totalsInFront);
        // The hint sits in row 1, so a table with a single row, or without that column, is passed
        // over.
        if (column >= 0 && column < grid->columnCount() && grid->rowCount() > 1)
            grid->setCell(column, 1, QString());
    }
}

void SeriesPage::Redraw() {
    if (running_ || results_.battles.empty()) return;
    WindowState& window = context_.window;
    // The tanks are renamed before sheets() lays the tables out, since the layout reads its texts
    // from the results.
    NameSeriesTanks(results_, TankNamesFor(context_, context_.tanksIniForReading()));
    seriesChanged();
    DrawSeriesSheets(window, sheets(), true);
    // A single battle since the run reset the author's page: it stays so.
    if (window.text(ctl::Label_m_battles) != QLatin1String("0")) AdditionalFinalize(window, results_.author);
}

void SeriesPage::ForgetSeries() {
    if (running_) return;
    results_ = SeriesResults{};
    orders_ = SeriesOrders{};
    // The emptied hint belonged to the series now dropped, so the next one starts with its hint
    // again. The version still advances, or chart() could hand out the old series' chart.
    sortHintEmptied_ = false;
    seriesChanged();
}

std::optional<int> SeriesPage::battleOfColumn(int column) const {
    const int battles = int(results_.battles.size());
    // During a run the battles stand in order from kFirstBattleColumn, so kFirstBattleColumn + 3
    // is battle 3. The totals can take the front only afterwards, when the column has to be
    // translated.
    if (running_) {
        const int battle = column - kFirstBattleColumn;
        if (battle < 0 || battle >= battles) return std::nullopt;
        return battle;
    }
    return BattleOfColumn(battles, results_.totalsInFront, column);
}

// ---- drawing --------------------------------------------------------------------

void SeriesPage::drawCell(StringGrid& sender, int column, int row, const CellRect& rect, Canvas& canvas,
                          bool shots) const {
    const QString& text = sender.cell(column, row);
    if (text.isEmpty()) return;
    const WindowState& window = context_.window;
    const int last = window.checked(series_controls::kToBegin) ? sender.columnCount() : sender.columnCount() - 2;
    Rgb background = row < sender.fixedRows() ? kButtonFace : kTableBackground;
    // A semicolon divides a cell's text into two parts; without one this is -1 and the text is not
    // split.
    const qsizetype cut = text.indexOf(u';');
    const std::optional<int> battle = battleOfColumn(column);

    if (row == 2 && column >= 2 && column <= last - 1) {
        // A battle's outcome title takes its outcome's colour, a battle without
        // figures grey; the totals' titles stay on the button face.
        if (battle) background = stateColour(results_.battles[std::size_t(*battle)]);
        canvas.fillRect(rect, background);
        canvas.textOut(rect.left, rect.top, text);
    }
    const std::optional<SeriesTable> table = tableOf(sender);
    if (row > 2 && column > 1 && battle && table) {
        const std::vector<int>& order = orders_.rows[std::size_t(*table)];
        const int data = row - sender.fixedRows();
        // Turns the shown row into a player index. With three fixed rows and the order {2, 0, 1},
        // row 4 is data row 1 and shows player 0. A table without a stored order for that row
        // still stands in the players' own order, so the row number serves directly.
        const int player = data < int(order.size()) ? order[std::size_t(data)] : data;
        if (player < int(results_.players.size())) {
            // Null when the player had no part in this battle; the cell then keeps the table's
            // background.
            if (const AllyFigures* figures = results_.figuresIn(results_.players[std::size_t(player)], *battle)) {
                const SeriesCell cell = FigureCell(*table, *figures);
                // The shots table passes the plain mark for every figure, so its cells show
                // survival but no lowest or highest.
                DrawMarkedCell(sender, canvas, column, row, cell.alive, shots ? kPlainMark : cell.mark);
                // Kept for the two-line text further down, which fills the cell again and would
                // otherwise wipe out the survival colour.
                background = cell.alive ? (*cell.alive ? kAliveColour : kDestroyedColour) : kTableBackground;
            }
        }
    }
    if (row == 0) {
        background = kButtonFace;
        canvas.fillRect(rect, background);
        canvas.textOut(rect.left + 2, rect.top + 2, text);
    }
    if (cut >= 0 && row == 0) {
        // A battle's date and time on one line, as the exports show them.
        canvas.fillRect(rect, background);
        // The semicolon itself is dropped: "a;b" is drawn as "a b".
        canvas.textOut(rect.left + 2, rect.top + 2, text.left(cut) + u' ' + text.mid(cut + 1));
    } else if (cut >= 0) {
        canvas.fillRect(rect, background);
        canvas.textOut(rect.left + 2, rect.top + 2, text.left(cut));
        // The meta parts as a second line below the cell, where the next row covers them.
        canvas.textOut(rect.left + 3, rect.top + 22, text.mid(cut + 1));
    }
}

void SeriesPage::SeriesGridExpDrawCell(StringGrid& sender, int column, int row, const CellRect& rect,
                                       Canvas& canvas) const {
    drawCell(sender, column, row, rect, canvas, false);
}

void SeriesPage::SeriesGridShotsDrawCell(StringGrid& sender, int column, int row, const CellRect& rect,
                                         Canvas& canvas) const {
    drawCell(sender, column, row, rect, canvas, true);
}

// ---- title clicks -----------------------------------------------------------------

void SeriesPage::sortTable(StringGrid& grid, std::size_t order, void (*sort)(StringGrid&, int), int column) {
    const int first = grid.fixedRows();
    const int rows = grid.rowCount() - first;
    if (rows < 1) return;
    // The sort runs on the column's texts beside each row's number, so the
    // order it gives is known and the results' rows follow it.
    StringGrid keys(QString(), 2, grid.rowCount(), 0, first, 0, 0);
    for (int r = first; r < grid.rowCount(); ++r) {
        keys.setCell(0, r, grid.cell(column, r));
        // The row number travels with its key as text, counted from the top of the grid, title
        // rows included.
        keys.setCell(1, r, QString::number(r));
    }
    sort(keys, 0);
    std::vector<int> source(std::size_t(rows), 0);
    // source[i] is the grid row that belongs at data position i after the sort.
    for (int i = 0; i < rows; ++i) source[std::size_t(i)] = keys.cell(1, first + i).toInt();
    std::vector<int>& players = orders_.rows[order];
    // No order yet, or one for another number of rows: the table is taken to stand in the players'
    // own order, 0, 1, 2 and so on.
    if (int(players.size()) != rows) {
        players.assign(std::size_t(rows), 0);
        std::iota(players.begin(), players.end(), 0);
    }
    std::vector<int> sorted(std::size_t(rows), 0);
    // The new order is laid over the previous one, because the grid's rows were already rearranged
    // by it. With first = 3, players {2, 0, 1} and source {5, 3, 4}, the result is {1, 2, 0}.
    // Storing source alone would tie rows to the wrong players from the second sort on.
    for (int i = 0; i < rows; ++i) sorted[std::size_t(i)] = players[std::size_t(source[std::size_t(i)] - first)];
    players = std::move(sorted);
    seriesChanged();
    // Row numbers are distinct, so an ascending source means that no row changed place.
    if (!std::is_sorted(source.begin(), source.end())) grid.reorderRows(first, source);
    // The sort left its mark on column 0 of the keys; it is carried over to the column that was
    // clicked.
    if (keys.sortMark().column == 0) grid.setSortMark({column, keys.sortMark().descending});
}

void SeriesPage::SeriesGridFixedCellClick(StringGrid& sender, int column, int row) {
    if (running_ || column < kFirstBattleColumn || row >= sender.fixedRows()) return;
    const std::optional<SeriesTable> table = tableOf(sender);
    if (!table) return;
    const int total = TotalColumn(int(results_.battles.size()), results_.totalsInFront);
    // The average column directly follows the total. Without battles neither exists, so the
    // computed position is not trusted.
    const bool summaryColumn = !results_.battles.empty() && (column == total || column == total + 1);
    if (!summaryColumn && !context_.window.checked(series_controls::kGroupPlayers)) return;
    // The order is kept under the table's own index, so the five tables can each be sorted
    // differently.
    sortTable(sender, std::size_t(*table), *table == SupportTable ? &SortByPairSum : &SortByNumber, column);
}

void SeriesPage::SeriesGridSummaryFixedCellClick(StringGrid& sender, int column, int row) {
    if (running_ || row != 0) return;
    // Column 0 holds names, and columns 4 and 8 are compared by the sum of their pairs; the rest
    // compare as single numbers.
    void (*sort)(StringGrid&, int) = column == 0                  ? &SortByName
                                     : column == 4 || column == 8 ? &SortByPairSum
                                                                  : &SortByNumber;
    sortTable(sender, SeriesOrders::kSummary, sort, column);
}

// ---- wheel --------------------------------------------------------------------------

bool SeriesPage::SeriesGridsMouseWheelDown(StringGrid& sender, KeyModifiers modifiers) {
    if (shiftOnly(modifiers)) {
        // Shift turns the wheel sideways, one column a step.
        sender.setLeftColumn(sender.leftColumn() + 1);
    } else if (sender.rowCount() - sender.visibleRowCount() > sender.topRow()) {
        sender.setTopRow(sender.topRow() + 3);
    }
    return true;
}

bool SeriesPage::SeriesGridsMouseWheelUp(StringGrid& sender, KeyModifiers modifiers) {
    if (shiftOnly(modifiers)) {
        if (sender.leftColumn() > sender.fixedColumns()) sender.setLeftColumn(sender.leftColumn() - 1);
    } else if (sender.topRow() > sender.fixedRows()) {
        // The upper bound keeps the title rows out of the scrolled part: from top row 4 with three
        // fixed rows the difference is 1, and 3 is used.
        sender.setTopRow(std::max(sender.topRow() - sender.fixedRows(), sender.fixedRows()));
    }
    return true;
}

// ---- double click -----------------------------------------------------------------

void SeriesPage::SeriesGridExpDblClick(StringGrid& sender, std::optional<GridCell> cell) {
    if (!cell) return;
    WindowState& window = context_.window;
    const auto [column, row] = *cell;
    // Handled before the test of running_, so a player can be looked up during a run too.
    if (column == 0 && row >= sender.fixedRows()) {
        const QString& name = sender.cell(0, row);
        if (name.isEmpty()) return;
        // Names may hold characters with a meaning in an address, so they are percent-encoded; the
        // result is plain ASCII, which Latin-1 converts without loss.
        context_.desktop.open(SeriesPlayerSearch(window) + QString::fromLatin1(QUrl::toPercentEncoding(name)));
        return;
    }
    // A single battle resets the author's counters, so none opens while a run collects them.
    if (running_ || row >= sender.fixedRows()) return;
    const std::optional<int> battle = battleOfColumn(column);
    // The total and average columns stand for no battle, so a double click there does nothing.
    if (!battle) return;
    context_.pages().OpenAsSingleBattle(results_.battles[std::size_t(*battle)].path);
    window.setCurrentTab(series_controls::kPageControl, series_controls::kSinglePage);
}

}  // namespace vantrel
