#pragma once

#include <QWidget>
#include <functional>
#include <vector>

namespace vantrel {

class WindowState;
struct RecordedBattle;

// The single battle's timeline: the author's damage dealt and received as
// two cumulative lines over the battle's time, each hit a mark on its line,
// kills and the author's death as marks of their own. Hovering a mark names
// the event. Every word comes from the window's texts.
class TimelineChartWidget : public QWidget {
public:
    using BattleSource = std::function<const RecordedBattle*()>;
    TimelineChartWidget(const WindowState& window, BattleSource battle, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Mark {
        QPointF at;
        int event;
    };
    // Paints the chart into area and notes where each event's mark went.
    void paint(QPainter& painter, const QRect& area);

    const WindowState& window_;
    BattleSource battle_;
    std::vector<Mark> marks_;
};

}  // namespace vantrel
