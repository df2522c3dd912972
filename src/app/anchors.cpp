/*
 * Each layout is computed afresh from the design rectangle, never from the last geometry, so
 * clamping on a small parent leaves no lasting error. place() stores an entry and applies it at
 * once; the parent's resize events reapply them all.
 */
#include "app/anchors.h"

#include <QEvent>

namespace vantrel {

Anchors::Anchors(QWidget* parent, QSize designSize) : QObject(parent), parent_(parent), design_(designSize) {
    parent_->installEventFilter(this);
}

void Anchors::place(QWidget* child, QRect rect, int edges) {
    child->setGeometry(rect);
    entries_.push_back({child, rect, edges});
    apply(entries_.back());
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent_ && event->type() == QEvent::Resize)
        for (const Entry& entry : entries_) apply(entry);
    return false;
}

void Anchors::apply(const Entry& e) const {
    const QSize now = parent_->size();
    // With a design width of 400 and a parent now 500 wide, dw is 100: a Left|Right child widens
    // by 100, a Right-only child moves by 100.
    const int dw = now.width() - design_.width(), dh = now.height() - design_.height();
    QRect r = e.rect;
    if ((e.edges & Right) && (e.edges & Left))
        r.setWidth(std::max(0, r.width() + dw));
    else if (e.edges & Right)
        r.moveLeft(r.left() + dw);
    if ((e.edges & Bottom) && (e.edges & Top))
        r.setHeight(std::max(0, r.height() + dh));
    else if (e.edges & Bottom)
        r.moveTop(r.top() + dh);
    else if (!(e.edges & Top))
        r.moveTop(e.child->y());
    e.child->setGeometry(r);
}

}  // namespace vantrel
