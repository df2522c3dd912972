/*
 * Draws a battle's damage over time as two stepped lines, dealt and received, with a mark for each
 * event, and describes the mark nearest the pointer in a tooltip. The battle is asked of its
 * source anew at each paint and each mouse move. Painting stores where each mark landed together
 * with its event's index; the mouse handler searches those positions and reads the event through
 * the index. Hovering therefore works on the layout of the last paint.
 */
#include "app/timeline_chart_widget.h"

#include "model/window_state.h"
#include "single/recorded_battle.h"
#include "single/timeline_texts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

const QColor kDealtColour(46, 139, 87);
const QColor kReceivedColour(192, 57, 43);
// Room around the plot in pixels: damage labels on the left, the legend on top, clock labels
// below.
constexpr int kLeft = 56, kRight = 16, kTop = 30, kBottom = 28;
constexpr double kHoverPixels = 8;

// A step of 1, 2 or 5 times a power of ten giving about five lines.
double niceStep(double range) {
    // The floor of 1 keeps log10 away from zero. A range of 2300 gives raw 460 and power 100, and
    // the first factor that reaches it is 5: a step of 500.
    const double raw = std::max(range, 1.0) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power) return factor * power;
    // Reached when raw lies above five times the power: a range of 4000 gives raw 800, so the step
    // is 1000.
    return 10 * power;
}

bool isHit(TimelineEventKind kind) {
    return kind == TimelineEventKind::Dealt || kind == TimelineEventKind::Received;
}

QColor lineColour(bool dealt) { return dealt ? kDealtColour : kReceivedColour; }

// The marks of a kill (a cross) and of the author's death (a diamond), on the
// chart and in its legend.
void drawKill(QPainter& painter, QPointF at) {
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(at + QPointF(-5, -5), at + QPointF(5, 5));
    painter.drawLine(at + QPointF(-5, 5), at + QPointF(5, -5));
}

// The black brush stays set on the painter, so whatever is drawn next has to choose its own.
void drawDeath(QPainter& painter, QPointF at, double halfHeight, double halfWidth) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({at + QPointF(0, -halfHeight), at + QPointF(halfWidth, 0),
                                   at + QPointF(0, halfHeight), at + QPointF(-halfWidth, 0)}));
}

}  // namespace

TimelineChartWidget::TimelineChartWidget(const WindowState& window, BattleSource battle, QWidget* parent)
    : QWidget(parent), window_(window), battle_(std::move(battle)) {
    // Without tracking, moves arrive only while a button is held, and hovering would show nothing.
    setMouseTracking(true);
    setMinimumHeight(140);
}

void TimelineChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect());
}

void TimelineChartWidget::paint(QPainter& painter, const QRect& area) {
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // Cleared before the early returns, so a chart without a plot leaves no old marks to hover
    // over.
    marks_.clear();
    const RecordedBattle* battle = battle_ ? battle_() : nullptr;
    if (!battle || battle->timeline.events.empty()) {
        painter.setPen(Qt::darkGray);
        const QString text = battle ? TimelineStateText(window_, *battle) : QString();
        painter.drawText(area.adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, text);
        return;
    }
    const std::vector<TimelineEvent>& events = battle->timeline.events;
    // Takes the last event's clock as the end, which relies on the events being in time order.
    const double lastClock = std::max(events.back().clock, 1.0);
    // Rounded up to whole minutes: 130 seconds give 180. With the floor of 1 above, the result is
    // at least 60, so x never divides by zero.
    const double timeEnd = std::ceil(lastClock / 60) * 60;
    const double top = double(std::max(battle->timeline.sums.dealt, battle->timeline.sums.received));
    const double yStep = niceStep(top);
    // The top of the scale is a whole number of steps: 2300 with a step of 500 gives 2500. When no
    // damage was done it is one step, since y divides by it.
    const double yEnd = std::max(yStep, std::ceil(top / yStep) * yStep);
    const QRectF plot(area.left() + kLeft, area.top() + kTop, area.width() - kLeft - kRight,
                      area.height() - kTop - kBottom);
    if (plot.width() < 20 || plot.height() < 20) return;
    const auto x = [&](double clock) {
        return plot.left() + std::clamp(clock, 0.0, timeEnd) / timeEnd * plot.width();
    };
    // Painter coordinates grow downwards, so zero damage lies at the plot's bottom and more damage
    // lies higher.
    const auto y = [&](double damage) { return plot.bottom() - damage / yEnd * plot.height(); };

    // Grid, scales.
    const QFontMetrics metrics(painter.font());
    painter.setPen(QColor(225, 225, 225));
    for (double d = 0; d <= yEnd + 0.5; d += yStep)
        painter.drawLine(QPointF(plot.left(), y(d)), QPointF(plot.right(), y(d)));
    // Beyond 15 minutes the lines stand two minutes apart to keep the labels readable: 960 seconds
    // get nine lines instead of seventeen.
    const double minuteStep = timeEnd > 900 ? 120 : 60;
    for (double t = 0; t <= timeEnd + 0.5; t += minuteStep)
        painter.drawLine(QPointF(x(t), plot.top()), QPointF(x(t), plot.bottom()));
    painter.setPen(Qt::darkGray);
    for (double d = 0; d <= yEnd + 0.5; d += yStep) {
        const QString label = QString::number(qint64(d));
        painter.drawText(QRectF(area.left(), y(d) - 8, kLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter, label);
    }
    for (double t = 0; t <= timeEnd + 0.5; t += minuteStep)
        painter.drawText(QRectF(x(t) - 30, plot.bottom() + 4, 60, 16), Qt::AlignHCenter | Qt::AlignTop,
                         TimelineClockText(t));
    painter.drawRect(plot);

    // The two cumulative lines, a mark per hit.
    for (const TimelineEventKind kind : {TimelineEventKind::Received, TimelineEventKind::Dealt}) {
        const QColor colour = lineColour(kind == TimelineEventKind::Dealt);
        QPainterPath line(QPointF(x(0), y(0)));
        double sum = 0;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind != kind) continue;
            // Goes level to the hit's time at the old sum, then straight up to the new one. Hits
            // of 300 at 60 s and 200 at 90 s pass through (60, 0), (60, 300), (90, 300) and (90,
            // 500).
            line.lineTo(x(events[i].clock), y(sum));
            sum += events[i].damage;
            line.lineTo(x(events[i].clock), y(sum));
        }
        // Both lines run on to the last event of either kind, so they end at the same time.
        line.lineTo(x(lastClock), y(sum));
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    }
    double dealt = 0, received = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const TimelineEvent& e = events[i];
        // The hit is added before its mark is placed, so the mark sits at the top of its step.
        if (e.kind == TimelineEventKind::Dealt) dealt += e.damage;
        if (e.kind == TimelineEventKind::Received) received += e.damage;
        // A kill is marked on the dealt line, a death on the received one, at the height reached
        // by then.
        const bool onDealt = e.kind == TimelineEventKind::Dealt || e.kind == TimelineEventKind::Kill;
        const QPointF at(x(e.clock), y(onDealt ? dealt : received));
        if (isHit(e.kind)) {
            painter.setPen(QPen(Qt::white, 1));
            painter.setBrush(lineColour(onDealt));
            painter.drawEllipse(at, 3.5, 3.5);
        } else if (e.kind == TimelineEventKind::Kill) {
            drawKill(painter, at);
        } else {
            drawDeath(painter, at, 7, 6);
        }
        // The index is into the whole event list, not into the events of one kind, as the mouse
        // handler looks it up there.
        marks_.push_back({at, int(i)});
    }

    // The legend: the two lines and the two marks, in the current language.
    painter.setBrush(Qt::NoBrush);
    double lx = plot.left();
    const double ly = area.top() + kTop / 2.0;
    const auto legend = [&](const QString& text, const std::function<void(QPointF)>& symbol) {
        symbol(QPointF(lx + 9, ly));
        // Set after the symbol, which changes the pen to its own colour.
        painter.setPen(Qt::black);
        painter.drawText(QPointF(lx + 22, ly + metrics.ascent() / 2.0 - 1), text);
        // The 36 pixels are the 22 before the text and a gap of 14 before the next entry.
        lx += 36 + metrics.horizontalAdvance(text);
    };
    for (const TimelineEventKind kind : {TimelineEventKind::Dealt, TimelineEventKind::Received})
        legend(TimelineKindText(window_, kind), [&](QPointF c) {
            painter.setPen(QPen(lineColour(kind == TimelineEventKind::Dealt), 2));
            painter.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
        });
    legend(TimelineKindText(window_, TimelineEventKind::Kill), [&](QPointF c) { drawKill(painter, c); });
    legend(TimelineKindText(window_, TimelineEventKind::Death), [&](QPointF c) {
        drawDeath(painter, c, 6, 5);
        painter.setBrush(Qt::NoBrush);
    });
}

void TimelineChartWidget::mouseMoveEvent(QMouseEvent* event) {
    const RecordedBattle* battle = battle_ ? battle_() : nullptr;
    const QPointF pointer = event->position();
    const Mark* nearest = nullptr;
    double best = kHoverPixels;
    for (const Mark& mark : marks_) {
        const double distance = std::hypot(mark.at.x() - pointer.x(), mark.at.y() - pointer.y());
        // Starting from the hover radius, the search takes marks up to 8 pixels away. At equal
        // distance the later mark wins, which is also the one painted on top.
        if (distance <= best) {
            best = distance;
            nearest = &mark;
        }
    }
    // The marks date from the last paint but the battle is the current one, so an index may lie
    // past the end of a shorter timeline.
    if (!battle || !nearest || nearest->event >= int(battle->timeline.events.size())) {
        QToolTip::hideText();
        return;
    }
    const TimelineEvent& e = battle->timeline.events[std::size_t(nearest->event)];
    const RecordedVehicleName other = battle->nameOf(e.vehicle);
    QString text = TimelineClockText(e.clock) + u' ' + TimelineKindText(window_, e.kind);
    // Player and tank are each added only when known, and the damage only for hits, so the text
    // has no empty brackets or stray commas.
    if (!other.player.isEmpty()) text += QStringLiteral(": ") + other.player;
    if (!other.tank.isEmpty()) text += QStringLiteral(" (") + other.tank + u')';
    if (isHit(e.kind)) text += QStringLiteral(", ") + QString::number(e.damage);
    QToolTip::showText(event->globalPosition().toPoint(), text, this);
}

}  // namespace vantrel
