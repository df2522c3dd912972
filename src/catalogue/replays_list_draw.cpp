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
}  // namespace

void CataloguePage::ReplaysListOnDrawCell(StringGrid& sender, int column, int row, const CellRect& rect,
                                          Canvas& canvas) {
    CellRect r = rect;
    r.left -= 1;
    r.right += 1;
    const QString& text = sender.cell(column, row);
    if (row >= sender.fixedRows() && selectedRows(sender).contains(row)) {
        canvas.fillRect(r, kGradientActiveCaption);
        canvas.textOut(r.left + 2, r.top + 2, text);
        return;
    }
    if (text.isEmpty()) return;

    const WindowState& window = context_.window;
    Rgb fill = row == 0 ? kButtonFace : kTableBackground;
    if (row != 0 && column == kOutcomeColumn) {
        if (text == window.text(ctl::Label_common_win))
            fill = kLightGreen;
        else if (text == window.text(ctl::Label_common_draw))
            fill = kDrawYellow;
        else if (text == window.text(ctl::Label_common_defeat))
            fill = kLightRed;
    }
    if (text == window.text(ctl::Label_common_error) ||
        text == window.text(ctl::Label_common_old_ver))
        fill = kNoFiguresGrey;
    canvas.fillRect(r, fill);
    canvas.textOut(r.left, r.top, text);
}

}  // namespace vantrel
