/*
 * Styles a label as a link through its own font and palette and emits clicked() for a left release
 * inside it.
 */
#include "app/link_label.h"

#include <QMouseEvent>

namespace vantrel {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the label before release gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace vantrel
