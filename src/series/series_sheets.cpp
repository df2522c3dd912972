/*
 * Turns the results of a series into sheets of cells and writes those sheets into the window's
 * grids. ReadSeriesWords collects the words and titles, LayOutSeries combines them with the
 * results and the row orders into SeriesSheets, and DrawSeriesSheets turns each cell into grid
 * text and fits the widths. While a run lasts, DrawBattleColumn writes single battle columns
 * straight into the grids, in first-appearance order and without totals. ReadSeriesWords takes
 * some titles from the grids themselves, so it has to run while they still hold them, before a
 * drawing made with its words.
 */
#include "series/series_sheets.h"

#include <algorithm>
#include <numeric>

#include "model/window_state.h"
#include "refdata/map_names.h"
#include "series/series_texts.h"
#include "tables/cell_encoding.h"
#include "tables/grid_operations.h"
#include "tables/outcome_colours.h"
#include "tables/number_format.h"
#include "tables/utilites.h"

namespace vantrel {

namespace {

using namespace series_holders;

constexpr int kTitleRows = 3;

// A count of 0 gives "0" instead of a division by zero. The division is done in long double, so 7
// over 2 battles is 3.5 and not the 3 of integer division.
QString average(std::int64_t sum, int count) {
    return count == 0 ? QStringLiteral("0") : DecimalText2(float((long double)sum / count));
}

// Has no test for a count of 0: the caller must rule it out first, as totalCells does for the
// support table.
QString rounded(std::int64_t sum, int count) { return QString::number(RoundHalfEven((long double)sum / count)); }

// The player's total and average cells of one table.
std::pair<QString, QString> totalCells(SeriesTable table, const PlayerTotals& t) {
    switch (table) {
    case ExpTable:
        return {QString::number(t.experience), average(t.experience, t.experienceCount)};
    case FragsTable:
        return {QString::number(t.frags), average(t.frags, t.fragsCount)};
    case DamageTable:
        return {QString::number(t.damage), average(t.damage, t.damageCount)};
    case SupportTable:
        // Radio and track share one count, so a single test covers both averages.
        return {PairText(t.radio, t.track), t.supportCount == 0 ? PairText(0, 0)
                                                                : PairText(rounded(t.radio, t.supportCount),
                                                                           rounded(t.track, t.supportCount))};
    default:
        break;
    }
    // Applies one formatter to the four shot sums, so the total cell and the average cell list
    // them in the same order. ShotsTable gets here through the default label above.
    auto sums = [&](auto text) {
        return ShotsText(text(t.shots[0]), text(t.shots[1]), text(t.shots[2]), text(t.shots[3]));
    };
    return {sums([](std::int64_t s) { return QString::number(s); }),
            sums([&](std::int64_t s) { return average(s, t.shotsCount); })};
}

// Titles of a battle column, rows 0 to 2.
std::array<SeriesCell, 3> battleTitles(const SeriesBattle& battle, const SeriesWords& words) {
    const QString word = words.stateWord(battle.state, battle.outcome);
    const SeriesCell outcome = SeriesCell::outcomeOf(word, battle.state, battle.outcome);
    // A battle that was not counted leaves its date and map cells blank; only row 2 tells what
    // became of it.
    if (battle.state != BattleState::Counted) return {SeriesCell{}, SeriesCell{}, outcome};
    return {SeriesCell::date(battle.date, battle.time), SeriesCell::text(MapTitle(words, battle)), outcome};
}

// The row counts of the tables: players up to the last one with a name, as
// trailing rows without a name are dropped.
int namedPlayers(const SeriesResults& results) {
    // Only the tail is cut: the names A, empty, B, empty give 3. The empty row between A and B
    // stays, so the code that fills rows must cope with a player without a name.
    int named = int(results.players.size());
    while (named > 0 && results.players[std::size_t(named - 1)].name.isEmpty()) --named;
    return named;
}

// An order is used only if it has exactly one entry per row; otherwise, as with the empty order of
// a new run, the rows follow the players' own order 0, 1, 2 and so on. The entries themselves are
// not checked, so whoever stores an order must keep them valid indexes into the players.
std::vector<int> orderOf(const std::vector<int>& order, int rows) {
    if (int(order.size()) == rows) return order;
    std::vector<int> identity(std::size_t(rows), 0);
    std::iota(identity.begin(), identity.end(), 0);
    return identity;
}

SeriesSheet playerSheet(SeriesTable table, const SeriesResults& results, const std::vector<int>& order,
                        const SeriesWords& words, bool sortHintEmptied, int named) {
    const int battles = int(results.battles.size());
    // The sheet is always built with the totals last, whatever results.totalsInFront says; the
    // move at the end of the function puts them in front. With 10 battles the total is column 12,
    // the average column 13, and the sheet has 14 columns.
    const int total = TotalColumn(battles, false);
    SeriesSheet sheet(total + 2, kTitleRows + named, 1, kTitleRows);
    const auto& corners = words.corners[std::size_t(table)];
    // corners is a flat array filled row by row, two cells to a row: column 1 of row 2 is entry 2
    // * 2 + 1 = 5. ReadSeriesWords fills it by the same formula, so the two must change together.
    for (int r = 0; r < kTitleRows; ++r)
        for (int c = 0; c < 2; ++c) sheet.put(c, r, SeriesCell::text(corners[std::size_t(r * 2 + c)]));
    for (int b = 0; b < battles; ++b) {
        const auto titles = battleTitles(results.battles[std::size_t(b)], words);
        for (int r = 0; r < kTitleRows; ++r) sheet.put(b + kFirstBattleColumn, r, titles[std::size_t(r)]);
    }
    sheet.put(total, 0, SeriesCell::text(words.total));
    sheet.put(total + 1, 0, SeriesCell::text(words.average));
    if (!sortHintEmptied) sheet.put(total, 1, SeriesCell::text(words.pressToSort));
    if (table != ShotsTable) {
        const OutcomeCounts counts = results.outcomes();
        const int b = counts.battles();
        // The win rate in whole percent: 7 wins in 20 battles give 35, and 1 in 3 gives 33. No
        // battles give 0 rather than a division by zero.
        const std::int64_t rate = b == 0 ? 0 : RoundHalfEven((long double)counts.wins * 100 / b);
        sheet.put(
            total, 2,
            SeriesCell::text(words.battleCount + QLatin1String(": ") + QString::number(b) + QLatin1String(", ") +
                             words.wins + QLatin1String(": ") + QString::number(counts.wins)));
        sheet.put(total + 1, 2,
                  SeriesCell::text(QString::number(counts.wins) + u'/' + QString::number(counts.draws) + u'/' +
                                   QString::number(counts.defeats) + QLatin1String("  ") + QString::number(rate) +
                                   u'%'));
    }
    for (int i = 0; i < named; ++i) {
        // i is the row shown and order[i] the player it shows, so sorting a table never moves the
        // players in the results.
        const SeriesPlayer& player = results.players[std::size_t(order[std::size_t(i)])];
        const int row = kTitleRows + i;
        sheet.put(0, row, SeriesCell::text(player.name));
        sheet.put(1, row, SeriesCell::text(player.tanks));
        for (const SeriesPlayer::Played& played : player.played)
            sheet.put(played.battle + kFirstBattleColumn, row, FigureCell(table, results.figures(played)));
        // A player without a name keeps the row and its battle figures but gets no total or
        // average.
        if (player.name.isEmpty()) continue;
        auto [sum, mean] = totalCells(table, player.totals);
        sheet.put(total, row, SeriesCell::text(std::move(sum)));
        sheet.put(total + 1, row, SeriesCell::text(std::move(mean)));
    }
    // In front, the total and the average come before the battles, which keep
    // the order they were fought in.
    if (results.totalsInFront) sheet.moveColumnsToFront(kFirstBattleColumn, total, 2);
    return sheet;
}

// A total and its average over the battles that hold the figure; both empty
// for a player with none of them.
std::pair<QString, QString> countedCells(std::int64_t sum, int count) {
    // Returns empty texts where average would give "0", so a figure that was never recorded can be
    // told from a sum that is really zero.
    if (count == 0) return {};
    return {QString::number(sum), average(sum, count)};
}

SeriesSheet summarySheet(const SeriesResults& results, const std::vector<int>& order, const SeriesWords& words,
                         int named) {
    SeriesSheet sheet(kSummaryColumns, std::max(named + 1, 1), 1, 1);
    for (int c = 0; c < kSummaryColumns; ++c)
        sheet.put(c, 0, SeriesCell::text(words.summaryTitles[std::size_t(c)]));
    // The order here fixes the columns: the four totals go to columns 1 to 4 and their averages to
    // 5 to 8. It has to match the order of summaryTitles in ReadSeriesWords, or figures would
    // stand under the wrong titles.
    const SeriesTable sources[] = {ExpTable, FragsTable, DamageTable, SupportTable};
    // After the base columns: the totals of stun and combined damage, then their averages.
    constexpr int kAddedTotals = kSummaryBaseColumns, kAddedAverages = kSummaryBaseColumns + 2;
    for (int i = 0; i < named; ++i) {
        const SeriesPlayer& player = results.players[std::size_t(order[std::size_t(i)])];
        sheet.put(0, i + 1, SeriesCell::text(player.name));
        if (player.name.isEmpty()) continue;
        for (int s = 0; s < 4; ++s) {
            auto [sum, mean] = totalCells(sources[s], player.totals);
            sheet.put(1 + s, i + 1, SeriesCell::text(std::move(sum)));
            sheet.put(5 + s, i + 1, SeriesCell::text(std::move(mean)));
        }
        const PlayerTotals& t = player.totals;
        const std::pair<QString, QString> added[] = {countedCells(t.stun, t.stunCount),
                                                     countedCells(t.combined, t.combinedCount)};
        for (int a = 0; a < 2; ++a) {
            // An empty total means no battle held the figure; nothing is put, so the sheet stores
            // no cell for it.
            if (added[a].first.isEmpty()) continue;
            sheet.put(kAddedTotals + a, i + 1, SeriesCell::text(added[a].first));
            sheet.put(kAddedAverages + a, i + 1, SeriesCell::text(added[a].second));
        }
    }
    return sheet;
}

SeriesSheet enemiesSheet(const SeriesResults& results, const SeriesWords& words) {
    // One title row plus one row per enemy over all battles: battles with 15 and 14 enemies make
    // 30 rows. The row counter further down runs on across the battles and so ends exactly at this
    // number.
    int rows = 1;
    for (const SeriesBattle& battle : results.battles) rows += int(battle.enemies.size());
    const int columns = int(words.enemyTitles.size());
    SeriesSheet sheet(columns, rows, 0, 1);
    for (int c = 0; c < columns; ++c) sheet.put(c, 0, SeriesCell::text(words.enemyTitles[std::size_t(c)]));
    int row = 1;
    for (const SeriesBattle& battle : results.battles) {
        if (battle.enemies.empty()) continue;
        const QString when = battle.date + u' ' + battle.time;
        const QString map = MapTitle(words, battle);
        for (const EnemyFigures& enemy : battle.enemies) {
            SeriesCell alive = SeriesCell::text(enemy.alive ? QStringLiteral("+") : QStringLiteral("-"));
            alive.alive = enemy.alive;
            const SeriesCell cells[] = {SeriesCell::text(when),
                                        SeriesCell::text(map),
                                        SeriesCell::text(enemy.name),
                                        SeriesCell::text(enemy.tank),
                                        alive,
                                        SeriesCell::text(enemy.frags.shown()),
                                        SeriesCell::text(enemy.experience.shown()),
                                        SeriesCell::text(enemy.damage.shown()),
                                        SeriesCell::text(enemy.radio.shown()),
                                        SeriesCell::text(enemy.track.shown())};
            // Bounded on both sides, as the column count comes from the titles found in the grid:
            // with fewer titles than cells the last cells are left out, with more the extra
            // columns stay blank.
            for (int c = 0; c < columns && c < int(std::size(cells)); ++c) sheet.put(c, row, cells[c]);
            ++row;
        }
    }
    return sheet;
}

// A table redrawn keeps its columns' widths and, when asked, the mark of its last sort.
void drawSheet(StringGrid& grid, const SeriesSheet& sheet, bool keepSortMark) {
    StringGrid::Batch batch(grid);
    // The sort mark and the widths must be read before the columns are dropped below, as they
    // belong to the old columns.
    const StringGrid::SortMark mark = grid.sortMark();
    std::vector<int> widths;
    for (int c = 0; c < grid.columnCount(); ++c) widths.push_back(grid.columnWidth(c));
    // Dropping every column first leaves no text of an earlier drawing behind.
    grid.setColumnCount(0);
    grid.setColumnCount(sheet.columns());
    grid.setRowCount(sheet.rows());
    for (int c = 0; c < sheet.columns() && c < int(widths.size()); ++c)
        grid.setColumnWidth(c, widths[std::size_t(c)]);
    for (int r = 0; r < sheet.rows(); ++r)
        for (const auto& [column, cell] : sheet.filled(r)) grid.setCell(column, r, GridText(cell));
    if (keepSortMark && mark.column < sheet.columns()) grid.setSortMark(mark);
}

// Sets only the columns that both the grid and the list have; further ones keep their width.
void fitColumns(StringGrid& grid, const std::vector<int>& widths) {
    StringGrid::Batch batch(grid);
    for (int c = 0; c < grid.columnCount() && c < int(widths.size()); ++c)
        grid.setColumnWidth(c, widths[std::size_t(c)]);
}

}  // namespace

// Outcome cells fall to the default and give their plain word, so their state and outcome are
// found only in the SeriesCell. A figure whose survival is not known passes an empty string in
// place of the alive text.
QString GridText(const SeriesCell& cell) {
    switch (cell.kind) {
    case SeriesCell::Kind::Date:
        return DateTitleText(cell.value, cell.time);
    case SeriesCell::Kind::Figure:
        return BattleFigureText(cell.value, cell.mark, cell.alive ? AliveText(*cell.alive) : QString());
    default:
        return cell.value;
    }
}

// A row outside the sheet and a column with nothing put both give the shared empty cell, so
// callers need no range test. The binary search relies on each row being sorted by column, which
// put and moveColumnsToFront maintain. A reference to a stored cell does not survive a later put
// into the same row, which may move the cells.
const SeriesCell& SeriesSheet::at(int column, int row) const {
    static const SeriesCell kEmpty;
    if (row < 0 || row >= rows_) return kEmpty;
    const auto& cells = cells_[std::size_t(row)];
    const auto it = std::lower_bound(cells.begin(), cells.end(), column,
                                     [](const std::pair<int, SeriesCell>& c, int col) { return c.first < col; });
    return it != cells.end() && it->first == column ? it->second : kEmpty;
}

// The row must exist, as it is not checked here. A second put to the same place replaces the cell,
// and a new one is inserted where it keeps the row sorted for the search in at.
void SeriesSheet::put(int column, int row, SeriesCell cell) {
    auto& cells = cells_[std::size_t(row)];
    const auto it = std::lower_bound(cells.begin(), cells.end(), column,
                                     [](const std::pair<int, SeriesCell>& c, int col) { return c.first < col; });
    if (it != cells.end() && it->first == column)
        it->second = std::move(cell);
    else
        cells.insert(it, {column, std::move(cell)});
}

// With 3 battles the call is (2, 5, 2): columns 5 and 6 become 2 and 3, the battles 2, 3, 4 become
// 4, 5, 6, and columns 0 and 1 stay. Only the numbers are changed in the loop, so each row must be
// sorted again afterwards. first must not be greater than from.
void SeriesSheet::moveColumnsToFront(int first, int from, int count) {
    for (auto& cells : cells_) {
        for (auto& [column, cell] : cells) {
            if (column >= from && column < from + count)
                column = first + (column - from);
            else if (column >= first && column < from)
                column += count;
        }
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
}

// Can only shrink the sheet: a count at or above the present one changes nothing, and a negative
// one counts as 0.
void SeriesSheet::keepColumns(int count) {
    if (count >= columns_) return;
    columns_ = std::max(count, 0);
    for (auto& cells : cells_)
        std::erase_if(cells, [&](const std::pair<int, SeriesCell>& c) { return c.first >= columns_; });
}

// Rows 0 to 2 are titles, so row 4 is the second player: a series with one named player has 4 rows
// and counts as empty. Column 1 is the tank wherever the totals stand, as they move no further
// forward than column 2.
bool SeriesSheets::empty() const {
    const SeriesSheet& exp = players[ExpTable];
    return exp.rows() <= 4 || exp.columns() <= 1 || exp.at(1, 4).value.isEmpty();
}

Rgb OutcomeColour(BattleOutcome outcome) {
    switch (outcome) {
    case BattleOutcome::Win:
        return kWinColour;
    case BattleOutcome::Draw:
        return kDrawColour;
    case BattleOutcome::Defeat:
        break;
    }
    return kDefeatColour;
}

// The state goes first, and result matters only for a counted battle: a duplicate shows the
// duplicate word even if its outcome is a win.
QString SeriesWords::stateWord(BattleState state, BattleOutcome result) const {
    switch (state) {
    case BattleState::Failed:
        return error;
    case BattleState::OldVersion:
        return oldVersion;
    case BattleState::Duplicate:
        return duplicate;
    case BattleState::Counted:
        break;
    }
    switch (result) {
    case BattleOutcome::Win:
        return win;
    case BattleOutcome::Draw:
        return draw;
    case BattleOutcome::Defeat:
        break;
    }
    return defeat;
}

// Copies every text, so the words stay as they were read when the window's language changes later.
// The corner and enemies' titles are read from the grids' present cells, and a grid too small to
// have a corner cell gives an empty text.
SeriesWords ReadSeriesWords(const WindowState& window, const QString& language) {
    auto w = [&](Control holder) { return window.text(holder); };
    SeriesWords words;
    words.language = language;
    words.win = w(kWin);
    words.draw = w(kDraw);
    words.defeat = w(kDefeat);
    words.error = w(kError);
    words.oldVersion = w(kOldVersion);
    words.duplicate = w(kDuplicate);
    words.total = w(kTotal);
    words.average = w(kAverage);
    words.pressToSort = w(kPressToSort);
    words.battleCount = w(kBattleCount);
    words.wins = w(kWins);
    words.summaryTitles = {w(kName),           w(kTotalExp),   w(kTotalFrags),    w(kTotalDamage),
                           w(kTotalSupport),   w(kAverageExp), w(kAverageFrags),  w(kAverageDamage),
                           w(kAverageSupport), w(kTotalStun),  w(kTotalCombined), w(kAverageStun),
                           w(kAverageCombined)};
    words.nations = w(kNationsShort);
    words.domination = w(kDominationShort);
    words.assault = w(kAssaultShort);
    words.ctf = w(kCtfShort);
    words.ctf30x30 = w(kCtf30x30Short);
    words.epic = w(kEpicShort);
    for (int t = 0; t < SeriesTableCount; ++t) {
        const StringGrid& grid = window.grid(kSeriesGridNames[std::size_t(t)]);
        for (int r = 0; r < kTitleRows; ++r)
            for (int c = 0; c < 2; ++c)
                words.corners[std::size_t(t)][std::size_t(r * 2 + c)] =
                    r < grid.rowCount() && c < grid.columnCount() ? grid.cell(c, r) : QString();
    }
    const StringGrid& enemies = window.grid(series_controls::kEnemiesGrid);
    for (int c = 0; c < enemies.columnCount(); ++c) words.enemyTitles.push_back(enemies.cell(c, 0));
    return words;
}

QString MapTitle(const SeriesWords& words, const SeriesBattle& battle) {
    const QString map = MapDisplayName(battle.mapCode, words.language, battle.map);
    const QString& gameplayId = battle.gameplayId;
    struct Mode {
        const char* id;
        const QString* word;
        bool separated;
    };
    // assault2 shows the nations word; ctf's word stands alone (empty by default).
    const Mode modes[] = {{"nations", &words.nations, true},  {"domination", &words.domination, true},
                          {"assault", &words.assault, true},  {"ctf", &words.ctf, false},
                          {"assault2", &words.nations, true}, {"ctf30x30", &words.ctf30x30, true},
                          {"epic", &words.epic, true}};
    // The ids are compared whole, so "ctf" does not catch "ctf30x30". A separated mode adds a
    // comma and its word to the map's name, and the comma appears even if the word is empty.
    for (const Mode& mode : modes) {
        if (gameplayId != QLatin1String(mode.id)) continue;
        return mode.separated ? map + QLatin1String(", ") + *mode.word : map + *mode.word;
    }
    return map + gameplayId;
}

SeriesCell FigureCell(SeriesTable table, const AllyFigures& f) {
    // An experience, frags or damage figure without a mark shows "error" in place of its value.
    // The support table differs: it keeps the value and falls back to the plain mark.
    auto marked = [&](const RecordFigure& figure, const std::optional<int>& mark) {
        return mark ? SeriesCell::figure(figure.shown(), *mark, f.alive)
                    : SeriesCell::figure(QStringLiteral("error"), kPlainMark, f.alive);
    };
    switch (table) {
    case ExpTable:
        return marked(f.experience, f.experienceMark);
    case FragsTable:
        return marked(f.frags, f.fragsMark);
    case DamageTable:
        return marked(f.damage, f.damageMark);
    case SupportTable:
        return SeriesCell::figure(PairText(f.radio.shown(), f.track.shown()), f.supportMark.value_or(kPlainMark),
                                  f.alive);
    default:
        break;
    }
    return SeriesCell::figure(
        ShotsText(f.shots.shown(), f.piercings.shown(), f.directHits.shown(), f.explosionHits.shown()), kPlainMark,
        f.alive);
}

SeriesSheets LayOutSeries(const SeriesResults& results, const SeriesOrders& orders, const SeriesWords& words,
                          bool sortHintEmptied) {
    // Counted once for the five tables, so they all have the same rows, though each may have its
    // own order.
    const int named = namedPlayers(results);
    SeriesSheets sheets;
    sheets.totalsInFront = results.totalsInFront;
    for (int t = 0; t < SeriesTableCount; ++t)
        sheets.players[std::size_t(t)] = playerSheet(
            SeriesTable(t), results, orderOf(orders.rows[std::size_t(t)], named), words, sortHintEmptied, named);
    sheets.summary = LayOutSummary(results, orders, words);
    sheets.enemies = enemiesSheet(results, words);
    return sheets;
}

std::vector<int> SummaryOrder(const SeriesResults& results, const SeriesOrders& orders) {
    return orderOf(orders.rows[SeriesOrders::kSummary], namedPlayers(results));
}

SeriesSheet LayOutSummary(const SeriesResults& results, const SeriesOrders& orders, const SeriesWords& words) {
    // orderOf returns one entry per named player whichever way it goes, so the size of the order
    // serves as the row count.
    const std::vector<int> order = SummaryOrder(results, orders);
    return summarySheet(results, order, words, int(order.size()));
}

// With 10 battles the table has columns 0 to 13. Totals last: column 2 is battle 0, column 11 is
// battle 9, and 12 and 13 give nothing. Totals in front: column 4 is battle 0 and column 13 is
// battle 9, while 2 and 3 become 0 and 1 after the subtraction and are turned away by the second
// test.
std::optional<int> BattleOfColumn(int battles, bool totalsInFront, int column) {
    if (battles < 1 || column < kFirstBattleColumn || column >= battles + 4) return std::nullopt;
    // In front, the total and the average stand before the battles.
    const int source = totalsInFront ? column - 2 : column;
    if (source < kFirstBattleColumn || source >= battles + kFirstBattleColumn) return std::nullopt;
    return source - kFirstBattleColumn;
}

void DrawBattleColumn(WindowState& window, const SeriesResults& results, int battle,
                      const std::vector<int>& players, const SeriesWords& words) {
    const SeriesGrids grids(window);
    // No allowance for totals in front: during a run the grids hold only name, tank and battles,
    // and the totals come with the final drawing.
    const int column = battle + kFirstBattleColumn;
    const auto titles = battleTitles(results.battles[std::size_t(battle)], words);
    for (StringGrid* grid : grids)
        for (int r = 0; r < kTitleRows; ++r) grid->setCell(column, r, GridText(titles[std::size_t(r)]));
    for (const int p : players) {
        const SeriesPlayer& player = results.players[std::size_t(p)];
        // The row is the player's own index, not a sorted one, so player 0 is always in row 3
        // while the run lasts. The experience table's row count stands for all five when rows are
        // added.
        const int row = kTitleRows + p;
        while (grids.exp().rowCount() <= row) grids.addRow();
        // Null when the player has no figures in this battle; name and tank are still written, and
        // the battle's cell is left alone.
        const AllyFigures* figures = results.figuresIn(player, battle);
        for (int t = 0; t < SeriesTableCount; ++t) {
            StringGrid& grid = grids[SeriesTable(t)];
            grid.setCell(0, row, player.name);
            grid.setCell(1, row, player.tanks);
            if (figures) grid.setCell(column, row, GridText(FigureCell(SeriesTable(t), *figures)));
        }
    }
}

void DrawSeriesSheets(WindowState& window, const SeriesSheets& sheets, bool keepSortMarks) {
    const SeriesGrids grids(window);
    for (int t = 0; t < SeriesTableCount; ++t)
        drawSheet(grids[SeriesTable(t)], sheets.players[std::size_t(t)], keepSortMarks);
    StringGrid& summary = window.grid(series_controls::kSummaryGrid);
    drawSheet(summary, sheets.summary, keepSortMarks);
    drawSheet(window.grid(series_controls::kEnemiesGrid), sheets.enemies, keepSortMarks);

    // The five tables share their columns' widths: the widest text of any.
    std::vector<int> widths(std::size_t(grids.exp().columnCount()), 0);
    // The widths are measured on the grids' texts, so this must follow the drawing above. All five
    // are measured before any is set: a column needing 40, 55 and 30 in three tables gets at least
    // 55 in each.
    for (const StringGrid* grid : grids) {
        const std::vector<int> own = GridColumnWidths(*grid);
        for (std::size_t c = 0; c < widths.size() && c < own.size(); ++c) widths[c] = std::max(widths[c], own[c]);
    }
    for (StringGrid* grid : grids) fitColumns(*grid, widths);
    // The summary has columns of its own and is fitted alone. The enemies' table is not fitted
    // here and keeps the widths that drawSheet put back.
    fitColumns(summary, GridColumnWidths(summary));
}

}  // namespace vantrel
