#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace vantrel {

// Child widgets that keep their distances to chosen edges of their parent as
// the parent is resized, measured from a design-time layout of the parent.
class Anchors : public QObject {
public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    // designSize: the parent's size for which the rectangles below are given.
    Anchors(QWidget* parent, QSize designSize);

    // Places child at rect and keeps it anchored to the given edges. A child
    // anchored neither top nor bottom keeps the top edge someone else sets.
    void place(QWidget* child, QRect rect, int edges = Left | Top);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QWidget* child;
        QRect rect;
        int edges;
    };
    void apply(const Entry& entry) const;

    QWidget* parent_;
    QSize design_;
    std::vector<Entry> entries_;
};

}  // namespace vantrel
