#pragma once

#include <functional>
#include <optional>

#include "model/app_context.h"
#include "model/handlers.h"

namespace vantrel {

// The series page's handlers: the run over the replay list, and the drawing,
// title clicks, wheel and double clicks of the series and summary tables.
// While a run lasts no second run starts and no series table is sorted, since
// the run relies on the five tables keeping equal row orders.
class SeriesPage {
public:
    explicit SeriesPage(AppContext& context) : context_(context) {}

    // Binds the window's series events to the handlers below.
    void registerHandlers(Handlers& handlers);

    bool running() const { return running_; }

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
    void drawCell(StringGrid& sender, int column, int row, const CellRect& rect, Canvas& canvas, bool shots) const;

    AppContext& context_;
    bool running_ = false;
};

}  // namespace vantrel
