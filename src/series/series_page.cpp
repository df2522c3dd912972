#include "series/series_page.h"

namespace vantrel {

void SeriesPage::registerHandlers(Handlers& handlers) {
    handlers.SeriesAnalysisButtonClick = std::bind_front(&SeriesPage::SeriesAnalysisButtonClick, this);
    handlers.SeriesGridFixedCellClick = std::bind_front(&SeriesPage::SeriesGridFixedCellClick, this);
    handlers.SeriesGridSummaryFixedCellClick = std::bind_front(&SeriesPage::SeriesGridSummaryFixedCellClick, this);
    handlers.SeriesGridExpDrawCell = std::bind_front(&SeriesPage::SeriesGridExpDrawCell, this);
    handlers.SeriesGridShotsDrawCell = std::bind_front(&SeriesPage::SeriesGridShotsDrawCell, this);
    handlers.SeriesGridsMouseWheelDown = std::bind_front(&SeriesPage::SeriesGridsMouseWheelDown, this);
    handlers.SeriesGridsMouseWheelUp = std::bind_front(&SeriesPage::SeriesGridsMouseWheelUp, this);
    handlers.SeriesGridExpDblClick = std::bind_front(&SeriesPage::SeriesGridExpDblClick, this);
}

}  // namespace vantrel
