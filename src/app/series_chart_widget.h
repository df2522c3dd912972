#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/file_failure.h"
#include "series/series_chart.h"

class QComboBox;
class QPainter;

namespace vantrel {

class WindowState;

// The series' charts, drawn with QPainter from the finished series: the
// players' averages of experience, damage and kills as three bar panels
// sorted by the chosen figure, each player with the battles behind them, and
// the team's experience per battle in its outcome's colour, per day or week
// when the battles would not fit. Every word comes from the window's texts,
// so the chart follows the language.
class SeriesChartWidget : public QWidget {
public:
    explicit SeriesChartWidget(const WindowState& window, QWidget* parent = nullptr);

    // Where the charts come from: the series page's results. Without a
    // source the page shows the empty chart. The source hands out the chart
    // it built until what it shows changes: the same chart is not laid out
    // or measured again.
    using Source = std::function<std::shared_ptr<const SeriesChart>(ChartFigure sortBy)>;
    void setSource(Source source);

    void setSortFigure(ChartFigure figure);
    // The least battles a player needs to be charted; none: the series' default.
    void setMinimumBattles(std::optional<int> minimum);
    // The least battles in force, chosen or by default.
    int minimumBattles() const;
    std::size_t playersShown() const { return players_.size(); }
    // Takes the height the current series needs (a row per player above the
    // battles) and repaints when the chart changed; the page scrolls when the
    // window is lower.
    void refresh();
    ChartFigure sortFigure() const { return sortBy_; }
    // The chart at the given size, as it is painted on screen.
    QImage image(const QSize& size) const;
    // Writes image(size()) as PNG, the whole chart however little of it is
    // scrolled into view; the file and why when that failed.
    std::optional<FileFailure> savePng(const QString& path) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Paints the chart laid out in area; only what lies in visible is drawn.
    void paint(QPainter& painter, const QRect& area, const QRect& visible) const;
    // Picks the players to chart and takes the height they need.
    void layOut();
    std::shared_ptr<const SeriesChart> chart() const;
    // The width of the players' names column, measured once per chart, players picked and font.
    int namesWidth(const std::shared_ptr<const SeriesChart>& chart, const std::vector<std::size_t>& rows,
                   const QPainter& painter) const;

    const WindowState& window_;
    ChartFigure sortBy_ = ChartFigure::Experience;
    Source source_;
    std::shared_ptr<const SeriesChart> shown_;
    std::optional<int> minimum_;
    std::vector<std::size_t> players_;  // the shown chart's players with the least battles
    struct MeasuredNames {
        std::shared_ptr<const SeriesChart> chart;
        std::size_t rows = 0;  // the players picked of it: more least battles, fewer
        QFont font;
        int dpi = 0;
        int width = 0;
    };
    mutable MeasuredNames names_;
};

}  // namespace vantrel
