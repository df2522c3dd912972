#include "app/qt_canvas.h"

#include <QFontMetrics>

namespace vantrel {

void QtCanvas::fillRect(const CellRect& rect, const Rgb& colour) {
    // The right and bottom edges lie outside the cell.
    painter_.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                      QColor(colour.red, colour.green, colour.blue));
}

void QtCanvas::textOut(int x, int y, const QString& text) {
    painter_.setPen(QColor(textColour_.red, textColour_.green, textColour_.blue));
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), text);
}

}  // namespace vantrel
