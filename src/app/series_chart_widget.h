#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "base/file_failure.h"
#include "series/series_chart.h"

class QComboBox;
class QPainter;

namespace vantrel {

class WindowState;

// The series' charts, drawn with QPainter from the finished series: the
// players' evening averages of experience, damage and kills as three bar
// panels sorted by the chosen figure, and the team's experience per battle in
// its outcome's colour. Every word comes from the window's texts, so the
// chart follows the language.
class SeriesChartWidget : public QWidget {
public:
    explicit SeriesChartWidget(const WindowState& window, QWidget* parent = nullptr);

    // Where the charts come from: the series page's results. Without a
    // source the page shows the empty chart.
    using Source = std::function<SeriesChart(ChartFigure sortBy)>;
    void setSource(Source source);

    void setSortFigure(ChartFigure figure);
    // Takes the height the current series needs (a row per player above the
    // battles) and repaints; the page scrolls when the window is lower.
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
    void paint(QPainter& painter, const QRect& area) const;
    SeriesChart chart() const { return source_ ? source_(sortBy_) : SeriesChart{}; }

    const WindowState& window_;
    ChartFigure sortBy_ = ChartFigure::Experience;
    Source source_;
};

}  // namespace vantrel
