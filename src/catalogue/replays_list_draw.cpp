#include "catalogue/catalogue_page.h"
#include "catalogue/catalogue_texts.h"
#include "tables/marked_cell.h"
#include "model/control_names.h"

namespace vantrel {

namespace {
// The desktop's default system colours; the headless model has no theme.
constexpr Rgb kGradientActiveCaption{185, 209, 234};
constexpr Rgb kDrawYellow{255, 255, 216};
constexpr int kOutcomeColumn = 6;
// A replay that joined while the window is open: a tinted row with a bar at its left edge.
constexpr Rgb kNewReplayTint{214, 232, 255};
constexpr Rgb kNewReplayBar{0, 120, 215};
constexpr int kNewReplayBarWidth = 4;
}  // namespace

void CataloguePage::ReplaysListOnDrawCell(StringGrid& sender, int column, int row, const CellRect& rect,
                                          Canvas& canvas) {
    CellRect r = rect;
    r.left -= 1;
    r.right += 1;
    const QString& text = sender.cell(column, row);
    const bool isNew = row >= sender.fixedRows() && isNewReplay(sender, row);
    // The bar stands before the text of the first column, not over it.
    const int shift = isNew && column == 0 ? kNewReplayBarWidth + 2 : 0;
    auto markNew = [&] {
        if (isNew && column == 0)
            canvas.fillRect({r.left, r.top, r.left + kNewReplayBarWidth, r.bottom}, kNewReplayBar);
    };
    if (row >= sender.fixedRows() && isRowSelected(sender, row)) {
        canvas.fillRect(r, kGradientActiveCaption);
        canvas.textOut(r.left + 2 + shift, r.top + 2, text);
        markNew();
        return;
    }
    if (text.isEmpty() && !isNew) return;

    const WindowState& window = context_.window;
    Rgb fill = row == 0 ? kButtonFace : isNew ? kNewReplayTint : kTableBackground;
    if (row != 0 && column == kOutcomeColumn) {
        if (text == window.text(ctl::Label_common_win))
            fill = kLightGreen;
        else if (text == window.text(ctl::Label_common_draw))
            fill = kDrawYellow;
        else if (text == window.text(ctl::Label_common_defeat))
            fill = kLightRed;
    }
    if (text == window.text(ctl::Label_common_error) || text == window.text(ctl::Label_common_old_ver))
        fill = kNoFiguresGrey;
    canvas.fillRect(r, fill);
    canvas.textOut(r.left + shift, r.top, text);
    markNew();
}

}  // namespace vantrel
