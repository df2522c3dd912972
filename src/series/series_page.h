#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "model/app_context.h"
#include "model/handlers.h"
#include "series/series_chart.h"
#include "series/series_sheets.h"

namespace vantrel {

// What the exports read of the series shown: its tables drawn in the current
// language and the orders the user sorted them in.
class ShownSeries {
public:
    virtual ~ShownSeries() = default;
    virtual SeriesSheets sheets() const = 0;
    // The replay author's counters over the series.
    virtual AuthorCounters authorCounters() const = 0;
    // The exports empty the sort hint of the total columns, on screen too.
    virtual void EmptySortHints() = 0;
};

// The series page: the results of the last run and the handlers of the run
// over the replay list, and of the drawing, title clicks, wheel and double
// clicks of the series and summary tables. The tables are drawn from the
// results. While a run lasts no second run starts and no series table is
// sorted, since the run draws into rows that must keep their order.
class SeriesPage : public ShownSeries {
public:
    explicit SeriesPage(AppContext& context) : context_(context) {}

    // Binds the window's series events to the handlers below.
    void registerHandlers(Handlers& handlers);

    bool running() const { return running_; }
    const SeriesResults& results() const { return results_; }

    SeriesSheets sheets() const override;
    AuthorCounters authorCounters() const override { return results_.author; }
    // The charts of the series shown, players sorted by the figure: built
    // once per change of the results, their orders or words, the same chart
    // handed out until then. While a run lasts, like the tables, none.
    std::shared_ptr<const SeriesChart> chart(ChartFigure sortBy) const;
    void EmptySortHints() override;
    // Draws the series shown again in the current language (after a change of
    // language): tables, their sort orders kept, and the author's page.
    void Redraw();
    // The tables were emptied for new replays: nothing of the last run is shown.
    void ForgetSeries();

    // The series run over Label_replaysList.
    void SeriesAnalysisButtonClick();

    void SeriesGridFixedCellClick(StringGrid& sender, int column, int row);
    void SeriesGridSummaryFixedCellClick(StringGrid& sender, int column, int row);
    void SeriesGridExpDrawCell(StringGrid& sender, int column, int row, const CellRect& rect,
                               Canvas& canvas) const;
    void SeriesGridShotsDrawCell(StringGrid& sender, int column, int row, const CellRect& rect,
                                 Canvas& canvas) const;
    // Both return true: the handler takes every wheel step of the table.
    bool SeriesGridsMouseWheelDown(StringGrid& sender, KeyModifiers modifiers);
    bool SeriesGridsMouseWheelUp(StringGrid& sender, KeyModifiers modifiers);
    // The cell under the pointer; a battle column opens its replay as a single
    // battle.
    void SeriesGridExpDblClick(StringGrid& sender, std::optional<GridCell> cell);

private:
    // The tables' words in the current language.
    SeriesWords words() const { return ReadSeriesWords(context_.window, context_.currentLanguage); }
    void drawCell(StringGrid& sender, int column, int row, const CellRect& rect, Canvas& canvas, bool shots) const;
    // The battle a column of a player table shows, while a run lasts or after it.
    std::optional<int> battleOfColumn(int column) const;
    // Sorts one table as the sort does and keeps the order it gave.
    void sortTable(StringGrid& grid, std::size_t order, void (*sort)(StringGrid&, int), int column);

    // Every change of the results or of their orders counts here.
    void seriesChanged() { ++seriesVersion_; }

    AppContext& context_;
    bool running_ = false;
    SeriesResults results_;
    SeriesOrders orders_;
    bool sortHintEmptied_ = false;
    std::uint64_t seriesVersion_ = 0;
    struct BuiltChart {
        std::uint64_t seriesVersion = 0;
        ChartFigure sortBy = ChartFigure::Experience;
        SeriesWords words;
        std::shared_ptr<const SeriesChart> chart;
    };
    mutable BuiltChart builtChart_;
};

}  // namespace vantrel
