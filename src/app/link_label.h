#pragma once

#include <QLabel>

namespace vantrel {

// A label drawn as a link (blue, bold, underlined, hand cursor) that reports clicks.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vantrel
