#pragma once

#include <functional>
#include <optional>

#include "model/column_menu.h"
#include "tables/canvas.h"
#include "tables/string_grid.h"

namespace vantrel {

struct KeyModifiers {
    bool shift = false, control = false, alt = false;
    friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

// The window's event handlers, one member per event, each of the type its
// event calls: the window's model fills them from its pages, and the Qt
// layer's tables point at the members (&Handlers::OpenReplayClick, ...), so an
// event bound to a handler of another kind does not compile. An empty member
// is an event nobody handles; the window then does nothing.
struct Handlers {
    using Action = std::function<void()>;
    // The sender table and the cell inside it.
    using CellAction = std::function<void(StringGrid& sender, int column, int row)>;
    // The cell under the pointer, nothing when the pointer is off the cells.
    using DoubleClick = std::function<void(StringGrid& sender, std::optional<GridCell> cell)>;
    // Paints over the default painting of one cell.
    using DrawCell =
        std::function<void(StringGrid& sender, int column, int row, const CellRect& rect, Canvas& canvas)>;
    // The range of rows selected in a table, top and bottom included.
    using RowsSelected = std::function<void(StringGrid& sender, int top, int bottom)>;
    // A click on a data row with the keys held, or the pointer dragged on to
    // the row with the button down.
    using RowPick = std::function<void(StringGrid& sender, int row, KeyModifiers modifiers, bool dragging)>;
    // True when the handler took the wheel step (the table then does not scroll itself).
    using Wheel = std::function<bool(StringGrid& sender, KeyModifiers modifiers)>;
    // The lines of the menu over a table's titles (none: no menu).
    using TitleMenu = std::function<std::vector<ColumnMenuItem>(StringGrid& sender)>;
    // A column of the menu shown or hidden.
    using ColumnChosen = std::function<void(StringGrid& sender, const QString& column, bool shown)>;

    // The window and its dialogs.
    Action FormCreate, FormClose, AboutClick, AboutLanguageLoad, cb_language_selectorChange,
        bt_UpdateTankNamesClick;
    Action bt_SaveChartClick, HTMLExportClick, XlsExportClick;
    // The settings page: the application id edited.
    Action ed_ApplicationIdChange;

    // The column chooser of every table.
    TitleMenu TitlesMenu;
    ColumnChosen TitlesMenuChoose;

    // The single battle: the hidden button SingleReplayAnalyse and Enter in ReplayPath analyse.
    Action SingleReplayAnalyseClick, OpenReplayClick, ViewReplayClick;
    DrawCell SingleGridsDrawCell;
    CellAction SingleGridsFixedCellClick;
    DoubleClick AlliesGridDblClick, EnemiesGridDblClick;

    // The series and its summary.
    Action SeriesAnalysisButtonClick;
    CellAction SeriesGridFixedCellClick, SeriesGridSummaryFixedCellClick;
    DrawCell SeriesGridExpDrawCell, SeriesGridShotsDrawCell;
    Wheel SeriesGridsMouseWheelDown, SeriesGridsMouseWheelUp;
    DoubleClick SeriesGridExpDblClick;

    // The catalogue.
    Action bt_SelectFolderClick, bt_RefreshClick, ed_AllReplaysFolderDblClick, bt_AddToFavoritesClick;
    Action bt_DeleteSelectedClick, bt_ProcessInVTClick, bt_WatchInGameClick, ed_ReplaysFilterChange,
        pc_ReplaysListChange;
    DoubleClick ReplaysListDblClick;
    CellAction ReplaysListFixedCellClick;
    RowsSelected ReplaysListSelectionChange;
    RowPick ReplaysListRowPick;
    DrawCell ReplaysListOnDrawCell;

    // The catalogue's statistics tab.
    Action cb_StatsGroupingChange, cb_StatsRangeChange, bt_StatsExportClick;
    CellAction StatsGridFixedCellClick;
    DoubleClick StatsGridDblClick;
};

}  // namespace vantrel
