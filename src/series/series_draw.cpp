/*
 * Paints the cells of the series tables, for both draw handlers, through drawCell. The steps there
 * are not exclusive: a later one may paint over an earlier one, and the background colour chosen
 * on the way is what the last fill uses. A cell that meets none of the conditions is left as it
 * is.
 */
#include "model/window_state.h"
#include "series/series_page.h"
#include "series/series_texts.h"
#include "tables/cell_encoding.h"
#include "tables/marked_cell.h"
#include "tables/outcome_colours.h"

namespace vantrel {

namespace {

// The outcome row's background: the last test that matches wins. An empty
// word matches nothing.
std::optional<Rgb> outcomeBackground(const WindowState& window, const QString& text) {
    using namespace series_holders;
    // Looks for the word anywhere in the text, so a title with more around the word still gets its
    // colour.
    auto has = [&](Control holder) {
        const QString word = window.text(holder);
        return !word.isEmpty() && text.contains(word);
    };
    std::optional<Rgb> colour;
    if (has(kWin)) colour = kWinColour;
    if (has(kDraw)) colour = kDrawColour;
    if (has(kDefeat)) colour = kDefeatColour;
    if (has(kLeaved) || has(kError) || has(kOldVersion) || has(kDuplicate)) colour = kNoFiguresGrey;
    // Comes last, so a text with both the win word and a percent sign ends in the button colour.
    if (has(kBattleCount) || text.contains(u'%')) colour = kButtonFace;
    return colour;
}

}  // namespace

void SeriesPage::drawCell(StringGrid& sender, int column, int row, const CellRect& rect, Canvas& canvas,
                          bool shots) const {
    // Painting only reads the cell: the texts are the tables' results.
    const QString& text = sender.cell(column, row);
    if (text.isEmpty()) return;
    const WindowState& window = context_.window;
    // Of 8 columns, row 2 is painted here in columns 2 to 5, leaving out the two totals at the
    // end; with the totals in front it is painted in 2 to 7.
    const int last = window.checked(series_controls::kToBegin) ? sender.columnCount() : sender.columnCount() - 2;
    Rgb background = row < sender.fixedRows() ? kButtonFace : kTableBackground;
    // Stays -1 for a text without meta parts, which skips the steps for figures and for the second
    // line.
    const qsizetype cut = text.indexOf(u';');

    if (row == 2 && column >= 2 && column <= last - 1) {
        if (const auto colour = outcomeBackground(window, text)) background = *colour;
        canvas.fillRect(rect, background);
        canvas.textOut(rect.left, rect.top, text);
    }
    if (row > 2 && column > 1 && cut >= 0) {
        const std::optional<bool> alive = ReadCellAlive(text);
        // Shots cells are drawn without a mark, so theirs is not looked for in the text.
        const std::optional<int> mark = shots ? std::optional<int>(kMarkNone) : TryReadCellMark(text);
        DrawMarkedCell(sender, canvas, column, row, alive, mark);
        // The fill further down covers the whole cell again, so the colour has to be carried on to
        // it.
        background = alive ? (*alive ? kAliveColour : kDestroyedColour) : kTableBackground;
    }
    if (row == 0) {
        background = kButtonFace;
        canvas.fillRect(rect, background);
        canvas.textOut(rect.left + 2, rect.top + 2, text);
    }
    // A date title in row 0 also gets here: its full text is wiped and drawn again as the date,
    // with the time 22 below the top.
    if (cut >= 0) {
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

}  // namespace vantrel
