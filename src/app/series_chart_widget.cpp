#include "app/series_chart_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

#include "model/window_state.h"
#include "series/chart_texts.h"

namespace vantrel {
namespace {

const QColor kFigureColours[] = {QColor(70, 130, 180), QColor(205, 92, 92), QColor(107, 142, 35)};
const QColor kOutline(90, 90, 90);

QColor qColour(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

constexpr int kMargin = 8, kGap = 12, kTitleHeight = 22;
// Rows of the players' bars, and the least room the battles take.
constexpr int kRowHeight = 18, kBattlesHeight = 240;

int playersHeight(std::size_t players) { return 2 * kTitleHeight + int(players) * kRowHeight + kGap; }

QColor outcomeColour(BattleOutcome outcome) { return qColour(OutcomeColour(outcome)); }

void title(QPainter& painter, const QRect& area, const QString& text) {
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

// A number at the end of its bar: behind it when there is room, else inside.
void barNumber(QPainter& painter, const QRect& bar, int right, const QString& text) {
    const int width = painter.fontMetrics().horizontalAdvance(text) + 6;
    const QRect outside(bar.right() + 3, bar.top(), width, bar.height());
    if (outside.right() <= right)
        painter.drawText(outside, Qt::AlignLeft | Qt::AlignVCenter, text);
    else
        painter.drawText(QRect(bar.right() - width, bar.top(), width, bar.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
}

// The players' rows that lie in visible: a series of thousands of players
// has a chart far taller than the screen.
struct RowRange {
    std::size_t first = 0, end = 0;
};
RowRange rowsIn(const QRect& visible, int top, std::size_t rows) {
    const int from = std::max(0, (visible.top() - top) / kRowHeight);
    const int to = std::max(0, (visible.bottom() - top) / kRowHeight + 1);
    return {std::min(std::size_t(from), rows), std::min(std::size_t(to), rows)};
}

void playersPanels(QPainter& painter, const QRect& area, const QRect& visible, const SeriesChart& chart,
                   ChartFigure sortBy, const ChartTexts& texts, int measuredNames) {
    title(painter, QRect(area.left(), area.top(), area.width(), kTitleHeight), texts.players);
    const QFontMetrics metrics = painter.fontMetrics();
    const int namesWidth = std::min(measuredNames + 6, area.width() / 4);
    const int top = area.top() + 2 * kTitleHeight;
    const RowRange rows = rowsIn(visible, top, chart.players.size());
    for (std::size_t i = rows.first; i < rows.end; ++i)
        painter.drawText(QRect(area.left(), top + int(i) * kRowHeight, namesWidth - 6, kRowHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(chart.players[i].name, Qt::ElideRight, namesWidth - 6));

    const int panelWidth = (area.width() - namesWidth - 2 * kGap) / 3;
    for (std::size_t f = 0; f < kChartFigures.size(); ++f) {
        const ChartFigure figure = kChartFigures[f];
        const int left = area.left() + namesWidth + int(f) * (panelWidth + kGap);
        QString heading = texts.figures[f];
        if (figure == sortBy) heading += QStringLiteral(" ▼");
        title(painter, QRect(left, area.top() + kTitleHeight, panelWidth, kTitleHeight), heading);
        double highest = 0;
        for (const PlayerBars& p : chart.players) highest = std::max(highest, p.of(figure).value);
        for (std::size_t i = rows.first; i < rows.end; ++i) {
            const ChartValue& value = chart.players[i].of(figure);
            const int length = highest > 0 ? int(value.value / highest * (panelWidth - 40)) : 0;
            const QRect bar(left, top + int(i) * kRowHeight + 2, std::max(length, 1), kRowHeight - 4);
            painter.fillRect(bar, kFigureColours[f]);
            barNumber(painter, bar, left + panelWidth, value.text);
        }
    }
}

void battleBars(QPainter& painter, const QRect& area, const SeriesChart& chart, const ChartTexts& texts) {
    title(painter, QRect(area.left(), area.top(), area.width(), kTitleHeight), texts.battles);
    const QFontMetrics metrics = painter.fontMetrics();
    // Legend of the outcome colours, right of the title.
    int x = area.right();
    const std::pair<const QString&, BattleOutcome> legend[] = {
        {texts.defeat, BattleOutcome::Defeat}, {texts.draw, BattleOutcome::Draw}, {texts.win, BattleOutcome::Win}};
    for (const auto& [word, outcome] : legend) {
        x -= metrics.horizontalAdvance(word) + 22;
        painter.fillRect(QRect(x, area.top() + 6, 12, 12), outcomeColour(outcome));
        painter.drawText(QPoint(x + 16, area.top() + 16), word);
    }
    if (chart.battles.empty()) return;

    const int labelsHeight = 2 * metrics.height() + 4;
    const int top = area.top() + kTitleHeight + metrics.height() + 4;
    const int bottom = area.bottom() - labelsHeight;
    const int slot = area.width() / int(chart.battles.size());
    std::int64_t highest = 0;
    for (const BattleBar& b : chart.battles) highest = std::max(highest, b.teamExperience);
    for (std::size_t i = 0; i < chart.battles.size(); ++i) {
        const BattleBar& battle = chart.battles[i];
        const int left = area.left() + int(i) * slot;
        const int height = highest > 0 ? int(double(battle.teamExperience) / double(highest) * (bottom - top)) : 0;
        const QRect bar(left + slot / 6, bottom - height, std::max(slot * 2 / 3, 2), std::max(height, 1));
        painter.fillRect(bar, outcomeColour(battle.outcome));
        painter.setPen(kOutline);
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, bar.top() - metrics.height() - 2, slot, metrics.height()), Qt::AlignCenter,
                         QString::number(battle.teamExperience));
        painter.drawText(QRect(left, bottom + 2, slot, metrics.height()), Qt::AlignCenter,
                         metrics.elidedText(battle.map, Qt::ElideRight, slot - 2));
        painter.drawText(QRect(left, bottom + 2 + metrics.height(), slot, metrics.height()), Qt::AlignCenter,
                         battle.time);
    }
}

}  // namespace

SeriesChartWidget::SeriesChartWidget(const WindowState& window, QWidget* parent)
    : QWidget(parent), window_(window) {
    setAutoFillBackground(true);
    setMinimumSize(300, 200);
}

void SeriesChartWidget::setSortFigure(ChartFigure figure) {
    sortBy_ = figure;
    refresh();
    update();
}

void SeriesChartWidget::setSource(Source source) {
    source_ = std::move(source);
    refresh();
}

std::shared_ptr<const SeriesChart> SeriesChartWidget::chart() const {
    static const auto kNone = std::make_shared<const SeriesChart>();
    std::shared_ptr<const SeriesChart> chart = source_ ? source_(sortBy_) : nullptr;
    return chart ? chart : kNone;
}

void SeriesChartWidget::refresh() {
    std::shared_ptr<const SeriesChart> current = chart();
    if (current == shown_) return;
    shown_ = std::move(current);
    setMinimumHeight(2 * kMargin + playersHeight(shown_->players.size()) + kBattlesHeight);
    update();
}

int SeriesChartWidget::namesWidth(const std::shared_ptr<const SeriesChart>& chart, const QPainter& painter) const {
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    if (names_.chart != chart || names_.font != painter.font() || names_.dpi != dpi) {
        const QFontMetrics metrics = painter.fontMetrics();
        int width = 0;
        for (const PlayerBars& p : chart->players) width = std::max(width, metrics.horizontalAdvance(p.name));
        names_ = MeasuredNames{chart, painter.font(), dpi, width};
    }
    return names_.width;
}

void SeriesChartWidget::paint(QPainter& painter, const QRect& area, const QRect& visible) const {
    painter.fillRect(visible, Qt::white);
    painter.setPen(Qt::black);
    const ChartTexts texts = ReadChartTexts(window_);
    // Held for the paint, whatever the source hands out meanwhile.
    const std::shared_ptr<const SeriesChart> held = this->chart();
    const SeriesChart& chart = *held;
    const QRect inner = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (chart.players.empty() && chart.battles.empty()) {
        painter.drawText(inner, Qt::AlignCenter, texts.empty);
        return;
    }
    // The players take the rows they need; the battles the rest.
    const int players = playersHeight(chart.players.size());
    const QRect playersArea(inner.left(), inner.top(), inner.width(), players);
    if (playersArea.intersects(visible))
        playersPanels(painter, playersArea, visible, chart, sortBy_, texts, namesWidth(held, painter));
    const QRect battlesArea(inner.left(), inner.top() + players, inner.width(), inner.height() - players);
    if (battlesArea.intersects(visible)) battleBars(painter, battlesArea, chart, texts);
}

void SeriesChartWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setFont(font());
    paint(painter, rect(), event->rect());
}

void SeriesChartWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

QImage SeriesChartWidget::image(const QSize& size) const {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setFont(font());
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect whole(QPoint(0, 0), size);
    paint(painter, whole, whole);
    return picture;
}

std::optional<FileFailure> SeriesChartWidget::savePng(const QString& path) const {
    QSaveFile file(path);
    const auto failure = [&] { return FileFailure{path, file.errorString()}; };
    if (!file.open(QIODevice::WriteOnly)) return failure();
    if (!image(size()).save(&file, "PNG")) {
        file.cancelWriting();
        return failure();
    }
    if (!file.commit()) return failure();
    return std::nullopt;
}

}  // namespace vantrel
