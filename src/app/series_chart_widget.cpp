/*
 * Draws a series as two stacked parts: a table of players with three bar panels, and below it a
 * column chart of the battles, grouped to suit the width. The source hands out a shared chart;
 * refresh() compares it with the one laid out, and layOut() then picks the players and sets the
 * minimum height. Painting takes the chart afresh and reuses that pick while both are the same
 * object. Screen and PNG go through the same paint(), which differs only in the area and the
 * visible part it is given.
 */
#include "app/series_chart_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "model/window_state.h"
#include "series/battle_columns.h"
#include "series/chart_texts.h"
#include "series/label_step.h"

namespace vantrel {
namespace {

// Indexed by a figure's position in kChartFigures, as are the headings in texts.figures, so the
// three must keep the same order and length.
const QColor kFigureColours[] = {QColor(70, 130, 180), QColor(205, 92, 92), QColor(107, 142, 35)};
const QColor kOutline(90, 90, 90);

QColor qColour(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

constexpr int kMargin = 8, kGap = 12, kTitleHeight = 22;
// Rows of the players' bars, and the least room the battles take.
constexpr int kRowHeight = 18, kBattlesHeight = 240;

// The players take a title row, a row of headings, a note when some are
// left out, and a row each.
int playersHeight(std::size_t players, bool leftOut) {
    // Both layOut() and paint() use this height, so the room reserved and the room drawn agree.
    // Ten players with none left out take 2 * 22 + 10 * 18 + 12 = 236 pixels; the note about
    // players left out adds 22.
    return (leftOut ? 3 : 2) * kTitleHeight + int(players) * kRowHeight + kGap;
}

QColor outcomeColour(BattleOutcome outcome) { return qColour(OutcomeColour(outcome)); }

QFont titleFont(const QPainter& painter) {
    QFont bold = painter.font();
    bold.setBold(true);
    return bold;
}
// Measures with the bold font on the painter's own device. The plain font's metrics would come out
// too narrow for titles, and another device's resolution could give other widths.
QFontMetrics titleMetrics(const QPainter& painter) { return QFontMetrics(titleFont(painter), painter.device()); }

void title(QPainter& painter, const QRect& area, const QString& text) {
    painter.save();
    painter.setFont(titleFont(painter));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

// A number at the end of its bar: behind it when there is room, else inside.
void barNumber(QPainter& painter, const QRect& bar, int right, const QString& text) {
    // With a bar ending at 150 and a text 30 wide, the width is 36 and the outside box runs from
    // 153 to 188. If the panel ends at 180 that is too far, and the number is drawn inside,
    // right-aligned against the bar's end.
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
    // Half open: end is the row after the last one to draw.
    std::size_t first = 0, end = 0;
};
RowRange rowsIn(const QRect& visible, int top, std::size_t rows) {
    // With the rows starting at 100 and 190 to 279 visible, this gives 90 / 18 = 5 and 179 / 18 +
    // 1 = 10, so rows 5 to 9. Negative results are cut to 0 before the cast to size_t, where they
    // would turn into huge numbers.
    const int from = std::max(0, (visible.top() - top) / kRowHeight);
    const int to = std::max(0, (visible.bottom() - top) / kRowHeight + 1);
    return {std::min(std::size_t(from), rows), std::min(std::size_t(to), rows)};
}

// A view of the chart's players in the order of rows. It holds references, so the chart and the
// list must outlive it. The index operator takes a position in the table, not an index into
// chart.players.
struct ShownPlayers {
    const SeriesChart& chart;
    const std::vector<std::size_t>& rows;  // indices into chart.players
    int minimum = 1;
    const PlayerBars& operator[](std::size_t row) const { return chart.players[rows[row]]; }
    bool leftOut() const { return rows.size() < chart.players.size(); }
};

// Lays out the columns from left to right: names, battle counts, then one bar panel per figure.
// Widths and scales come from whole lists, while rows are drawn only where they are visible, so
// scrolling does not shift or rescale anything.
void playersPanels(QPainter& painter, const QRect& area, const QRect& visible, const ShownPlayers& players,
                   ChartFigure sortBy, const ChartTexts& texts, int measuredNames) {
    title(painter, QRect(area.left(), area.top(), area.width(), kTitleHeight), texts.players);
    int headings = area.top() + kTitleHeight;
    if (players.leftOut()) {
        painter.drawText(
            QRect(area.left(), headings, area.width(), kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
            texts.playersShown.arg(players.minimum).arg(players.rows.size()).arg(players.chart.players.size()));
        headings += kTitleHeight;
    }
    const QFontMetrics metrics = painter.fontMetrics();
    // Names get at most a quarter of the area; longer ones are elided when drawn.
    const int namesWidth = std::min(measuredNames + 6, area.width() / 4);
    // The battle counts right of the names, as wide as their title or the largest count.
    int most = 0;
    // Counts every player of the chart, even those left out, so a change of the minimum does not
    // alter this column's width.
    for (const PlayerBars& p : players.chart.players) most = std::max(most, p.battles);
    const int countsWidth = std::max(titleMetrics(painter).horizontalAdvance(texts.playerBattles),
                                     metrics.horizontalAdvance(QString::number(most))) +
                            8;
    const int top = headings + kTitleHeight;
    const RowRange rows = rowsIn(visible, top, players.rows.size());
    title(painter, QRect(area.left() + namesWidth, headings, countsWidth - 8, kTitleHeight), texts.playerBattles);
    for (std::size_t i = rows.first; i < rows.end; ++i) {
        const int y = top + int(i) * kRowHeight;
        painter.drawText(QRect(area.left(), y, namesWidth - 6, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(players[i].name, Qt::ElideRight, namesWidth - 6));
        painter.drawText(QRect(area.left() + namesWidth, y, countsWidth - 8, kRowHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(players[i].battles));
    }

    const int figuresLeft = area.left() + namesWidth + countsWidth;
    // Three panels with two gaps between them. With figuresLeft at 200 and the right edge at 899,
    // each is (899 - 200 - 24) / 3 = 225 wide, and they start at 200, 437 and 674.
    const int panelWidth = (area.right() - figuresLeft - 2 * kGap) / 3;
    for (std::size_t f = 0; f < kChartFigures.size(); ++f) {
        const ChartFigure figure = kChartFigures[f];
        const int left = figuresLeft + int(f) * (panelWidth + kGap);
        QString heading = texts.figures[f];
        if (figure == sortBy) heading += QStringLiteral(" ▼");
        title(painter, QRect(left, headings, panelWidth, kTitleHeight), heading);
        // The scale comes from all players shown, not just the visible rows; otherwise the bars
        // would change length while scrolling.
        double highest = 0;
        for (std::size_t i = 0; i < players.rows.size(); ++i)
            highest = std::max(highest, players[i].of(figure).value);
        for (std::size_t i = rows.first; i < rows.end; ++i) {
            const ChartValue& value = players[i].of(figure);
            // Forty pixels are kept free for the number behind the longest bar. In a panel of 225,
            // half the highest value gives 185 / 2, cut to 92. When the highest is 0 there is no
            // division, and each bar is one pixel wide.
            const int length = highest > 0 ? int(value.value / highest * (panelWidth - 40)) : 0;
            const QRect bar(left, top + int(i) * kRowHeight + 2, std::max(length, 1), kRowHeight - 4);
            painter.fillRect(bar, kFigureColours[f]);
            barNumber(painter, bar, left + panelWidth, value.text);
        }
    }
}

// The texts of a column: over its bar, and the two lines under it.
struct ColumnLabels {
    QString value, first, second;
};

// A single battle shows its map and time, with the day added when the series covers several. A
// grouped column shows its day and its number of battles. The year appears only when the first and
// last columns differ in it.
ColumnLabels columnLabels(const BattleColumns& shown, const BattleColumn& column, bool severalDays,
                          bool severalYears) {
    const QString day = column.day.isValid() ? column.day.toString(severalYears ? QStringLiteral("dd.MM.yy")
                                                                                : QStringLiteral("dd.MM"))
                                             : QStringLiteral("?");
    const QString value = QString::number(std::llround(column.mean()));
    if (shown.grouping == BattleGrouping::Battle)
        return {value, column.map, severalDays ? day + u' ' + column.time : column.time};
    return {value, day, QString::number(column.battles)};
}

// The member pointer picks which of the three texts is measured, so each line can get a spacing of
// its own.
int widest(const QFontMetrics& metrics, const std::vector<ColumnLabels>& labels, QString ColumnLabels::*line) {
    int width = 0;
    for (const ColumnLabels& l : labels) width = std::max(width, metrics.horizontalAdvance(l.*line));
    return width;
}

void legendAndTitle(QPainter& painter, const QRect& area, const QString& heading, const ChartTexts& texts) {
    const QFontMetrics metrics = painter.fontMetrics();
    // Legend of the outcome colours, right of the title.
    int x = area.right();
    // Placed from the right edge inwards, so the order read on screen is the reverse: win, draw,
    // defeat.
    const std::pair<const QString&, BattleOutcome> legend[] = {
        {texts.defeat, BattleOutcome::Defeat}, {texts.draw, BattleOutcome::Draw}, {texts.win, BattleOutcome::Win}};
    for (const auto& [word, outcome] : legend) {
        // The 22 pixels are the 12 of the square, 4 before the word and 6 after it. A word 40 wide
        // thus moves x by 62. On leaving the loop, x is the left edge of the legend, which limits
        // the title.
        x -= metrics.horizontalAdvance(word) + 22;
        painter.fillRect(QRect(x, area.top() + 6, 12, 12), outcomeColour(outcome));
        painter.drawText(QPoint(x + 16, area.top() + 16), word);
    }
    // The title gives way to the legend in a narrow window.
    const int room = x - area.left() - kGap;
    title(painter, QRect(area.left(), area.top(), room, kTitleHeight),
          titleMetrics(painter).elidedText(heading, Qt::ElideRight, room));
}

void battleBars(QPainter& painter, const QRect& area, const SeriesChart& chart, const ChartTexts& texts) {
    const BattleColumns shown = GroupBattleBars(chart.battles, area.width());
    const QString& heading = shown.grouping == BattleGrouping::Battle ? texts.battles
                             : shown.grouping == BattleGrouping::Day  ? texts.battlesByDay
                                                                      : texts.battlesByWeek;
    legendAndTitle(painter, area, heading, texts);
    // The legend stands even without battles, but front() and back() below need at least one
    // column.
    if (shown.columns.empty()) return;

    const QFontMetrics metrics = painter.fontMetrics();
    // Comparing the two ends is enough as long as the columns come in order of day.
    const bool severalDays = shown.columns.front().day != shown.columns.back().day;
    const bool severalYears = shown.columns.front().day.year() != shown.columns.back().day.year();
    std::vector<ColumnLabels> labels;
    labels.reserve(shown.columns.size());
    for (const BattleColumn& column : shown.columns)
        labels.push_back(columnLabels(shown, column, severalDays, severalYears));

    const int lineHeight = metrics.height();
    // One text line is kept above the tallest bar for its value, and two below the bars for the
    // labels.
    const int top = area.top() + kTitleHeight + lineHeight + 4;
    const int bottom = area.bottom() - 2 * lineHeight - 4;
    const double left = area.left();
    // Kept as a fraction so rounding does not add up across the columns: 300 columns in 1000
    // pixels have slots of 3.33.
    const double slot = double(area.width()) / double(shown.columns.size());
    // Each line of labels on every step-th column, so that none touches the
    // next or leaves the row; a single battle's map takes the room its time
    // leaves.
    const int columns = int(shown.columns.size());
    // For single battles only the time line sets the spacing, since the map is elided further down
    // to the room it gets. For days and weeks both lines are drawn in full, so the wider one
    // counts.
    const double widestUnder = shown.grouping == BattleGrouping::Battle
                                   ? widest(metrics, labels, &ColumnLabels::second)
                                   : std::max(widest(metrics, labels, &ColumnLabels::first),
                                              widest(metrics, labels, &ColumnLabels::second));
    const int underStep = LabelStep(slot, widestUnder);
    // One flag per column for each kind of label. Values and lower labels are spaced separately,
    // so a column may carry one without the other.
    std::vector<char> valued(shown.columns.size(), 0), under(shown.columns.size(), 0);
    for (const int c : LabelledColumns(columns, slot, widest(metrics, labels, &ColumnLabels::value)))
        valued[std::size_t(c)] = 1;
    for (const int c : LabelledColumns(columns, slot, widestUnder)) under[std::size_t(c)] = 1;

    double highest = 0;
    for (const BattleColumn& column : shown.columns) highest = std::max(highest, column.mean());
    // Pixels per unit of experience. It is derived from mean(), so the stacked parts stay below
    // top only if they add up to that mean.
    const double scale = highest > 0 ? double(bottom - top) / highest : 0;
    const double barWidth = std::max(slot * 2 / 3, 1.0);
    for (std::size_t i = 0; i < shown.columns.size(); ++i) {
        const BattleColumn& column = shown.columns[i];
        // Centres the bar in its slot: with a slot of 30 the bar is 20 wide and starts 5 pixels
        // in.
        const double barLeft = left + (double(i) + 0.5) * slot - barWidth / 2;
        // The outcomes' parts stacked from the bottom, their edges rounded once so none leaves a gap.
        double stacked = 0;
        int lower = bottom;
        // The position in the array is cast to the outcome, so the array must follow the order of
        // BattleOutcome. Empty parts are skipped, as the one-pixel minimum height would otherwise
        // show them.
        for (std::size_t o = 0; o < column.experience.size(); ++o) {
            if (column.experience[o] <= 0) continue;
            stacked += column.experience[o];
            // Computed from the running total, not from the part alone. At a scale of 0.1, two
            // parts of 304 end 30 and 61 pixels up; rounding each by itself would put the top at
            // 60.
            const int upper = bottom - int(std::lround(stacked * scale));
            painter.fillRect(QRectF(barLeft, upper, barWidth, std::max(lower - upper, 1)),
                             outcomeColour(BattleOutcome(o)));
            lower = upper;
        }
        // A column without experience still has lower at bottom; moving the top up one pixel keeps
        // the outline's height from going negative.
        const int barTop = std::min(lower, bottom - 1);
        painter.setPen(kOutline);
        painter.drawRect(QRectF(barLeft, barTop, barWidth - 1, bottom - barTop - 1));
        // Back to black for the labels, which would otherwise take the outline's grey.
        painter.setPen(Qt::black);
        const int index = int(i);
        if (valued[i]) {
            const double width = metrics.horizontalAdvance(labels[i].value);
            painter.drawText(LabelBox(left, slot, index, width, barTop - lineHeight - 2, lineHeight),
                             Qt::AlignCenter, labels[i].value);
        }
        if (!under[i]) continue;
        // The room depends on the spacing of labelled columns, so a long map name is cut before it
        // reaches the next label.
        const QString first =
            metrics.elidedText(labels[i].first, Qt::ElideRight, int(LabelRoom(columns, slot, underStep, index)));
        for (const auto& [line, text] : {std::pair{0, first}, std::pair{1, labels[i].second}}) {
            const double width = metrics.horizontalAdvance(text);
            painter.drawText(LabelBox(left, slot, index, width, bottom + 2 + line * lineHeight, lineHeight),
                             Qt::AlignCenter, text);
        }
    }
}

}  // namespace

SeriesChartWidget::SeriesChartWidget(const WindowState& window, QWidget* parent)
    : QWidget(parent), window_(window) {
    setAutoFillBackground(true);
    // This height holds until the first refresh(), when layOut() sets one that fits the chart.
    setMinimumSize(300, 200);
}

// The source is asked again because it receives the figure to sort by. update() is needed as well:
// if the same chart comes back, refresh() returns early, yet the arrow has to move to another
// heading.
void SeriesChartWidget::setSortFigure(ChartFigure figure) {
    sortBy_ = figure;
    refresh();
    update();
}

// No value means the chart's own default. The chart itself stays the same, so a new layout is
// enough and the source is not asked.
void SeriesChartWidget::setMinimumBattles(std::optional<int> minimum) {
    if (minimum == minimum_) return;
    minimum_ = minimum;
    layOut();
}

int SeriesChartWidget::minimumBattles() const {
    // A minimum set by the caller comes first, then the default for the chart laid out, and 1
    // before there is any chart.
    return minimum_ ? *minimum_ : shown_ ? DefaultMinimumBattles(*shown_) : 1;
}

// Calls the new source at once, so whatever it reads must be ready by then.
void SeriesChartWidget::setSource(Source source) {
    source_ = std::move(source);
    refresh();
}

std::shared_ptr<const SeriesChart> SeriesChartWidget::chart() const {
    // The result is not null, and the empty chart is one shared object, so refresh() sees no
    // change from one call to the next while there is nothing to show.
    static const auto kNone = std::make_shared<const SeriesChart>();
    std::shared_ptr<const SeriesChart> chart = source_ ? source_(sortBy_) : nullptr;
    return chart ? chart : kNone;
}

void SeriesChartWidget::refresh() {
    std::shared_ptr<const SeriesChart> current = chart();
    // Compares the objects, not their contents: the source must hand out a new chart when the data
    // changes, as an edit in place would not bring a new layout.
    if (current == shown_) return;
    shown_ = std::move(current);
    layOut();
}

void SeriesChartWidget::layOut() {
    players_ = shown_ ? PlayersWithBattles(*shown_, minimumBattles()) : std::vector<std::size_t>{};
    // Must be dropped here: namesWidth() compares only the number of rows, so another pick of the
    // same size would otherwise reuse the old width.
    names_ = MeasuredNames{};
    const bool leftOut = shown_ && players_.size() < shown_->players.size();
    // Ten players with none left out need 16 + 236 + 240 = 492 pixels. Any height beyond that goes
    // to the battles.
    setMinimumHeight(2 * kMargin + playersHeight(players_.size(), leftOut) + kBattlesHeight);
    update();
}

int SeriesChartWidget::namesWidth(const std::shared_ptr<const SeriesChart>& chart,
                                  const std::vector<std::size_t>& rows, const QPainter& painter) const {
    // Part of the key because a picture and the screen can differ in resolution. Measuring covers
    // the names of all rows, far too much to repeat at each paint for thousands of players.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    if (names_.chart != chart || names_.rows != rows.size() || names_.font != painter.font() ||
        names_.dpi != dpi) {
        const QFontMetrics metrics = painter.fontMetrics();
        int width = 0;
        for (const std::size_t p : rows)
            width = std::max(width, metrics.horizontalAdvance(chart->players[p].name));
        names_ = MeasuredNames{chart, rows.size(), painter.font(), dpi, width};
    }
    return names_.width;
}

// area is the whole chart and sets the layout; visible is the part to be drawn and just saves
// work. Texts are read anew at each paint, so changed wording shows at the next one.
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
    // The players take the rows they need; the battles the rest. The players
    // picked are those of the chart laid out, which the one held is while
    // the source hands out the same.
    const int minimum = minimum_ ? *minimum_ : DefaultMinimumBattles(chart);
    std::vector<std::size_t> picked;
    // Reached when the source has moved on since the last layout: the new chart gets its own pick,
    // since indices in players_ belong to the old one.
    if (held != shown_) picked = PlayersWithBattles(chart, minimum);
    // Refers to one of the two lists without copying it; both outlive shown.
    const ShownPlayers shown{chart, held == shown_ ? players_ : picked, minimum};
    const int players = playersHeight(shown.rows.size(), shown.leftOut());
    const QRect playersArea(inner.left(), inner.top(), inner.width(), players);
    // Skipping a part out of view also spares measuring names or grouping battles.
    if (playersArea.intersects(visible))
        playersPanels(painter, playersArea, visible, shown, sortBy_, texts, namesWidth(held, shown.rows, painter));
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
    // Catches up with a chart that changed while the widget was hidden.
    refresh();
}

QImage SeriesChartWidget::image(const QSize& size) const {
    // The pixels start out undefined; the white fill in paint() covers them all, because the
    // visible part is the whole picture.
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // A painter on an image does not take over the widget's font, so it is set here to match the
    // screen.
    painter.setFont(font());
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect whole(QPoint(0, 0), size);
    paint(painter, whole, whole);
    return picture;
}

std::optional<FileFailure> SeriesChartWidget::savePng(const QString& path) const {
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure before
    // that leaves an existing file as it was.
    QSaveFile file(path);
    const auto failure = [&] { return FileFailure{path, file.errorString()}; };
    if (!file.open(QIODevice::WriteOnly)) return failure();
    // Uses the widget's full size, so players scrolled out of view are in the picture too.
    if (!image(size()).save(&file, "PNG")) {
        file.cancelWriting();
        return failure();
    }
    // The file takes its final name here, which can still fail after all the data has been
    // written.
    if (!file.commit()) return failure();
    return std::nullopt;
}

}  // namespace vantrel
