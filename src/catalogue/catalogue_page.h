#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "catalogue/ordered_parallel.h"
#include "model/app_context.h"
#include "model/handlers.h"
#include "tables/canvas.h"
#include "tables/string_grid.h"

namespace vantrel {

// The selected rows of a catalogue table: the top and bottom row of the range
// the user selected, both included. The grid widget reports every change to
// the handler ReplaysListSelectionChange, which stores it here
// (setSelectedRows). A table
// starts with its first data row selected; handlers use the range clipped to
// the table's data rows, so a range left behind by deletions or a new scan
// never reaches past the last row.
struct RowRange {
    int top = 1, bottom = 1;
    int count() const { return bottom >= top ? bottom - top + 1 : 0; }
    bool contains(int row) const { return row >= top && row <= bottom; }
    friend bool operator==(const RowRange&, const RowRange&) = default;
};

// The title-click sort: one remembered column and direction, shared by both
// catalogue tables.
struct CatalogueSortState {
    int column = 0;
    bool descending = true;
};

// The page "Управление реплеями": the replay folder and its favourites in the
// tables sg_AllReplays and sg_FavoriteReplays, and the handlers of the page's
// buttons, field and tables. Handlers of other pages (the single battle, the
// series run) are reached by name through the registry.
class CataloguePage {
public:
    CataloguePage(AppContext& context, Handlers& handlers);

    // Registers every handler of the page under its control-event name:
    // bt_SelectFolderClick, bt_RefreshClick, ed_AllReplaysFolderDblClick,
    // bt_AddToFavoritesClick, bt_DeleteSelectedClick, bt_ProcessInVTClick,
    // ProcessReplays, CatalogueStartUp (actions); ReplaysListDblClick (double
    // click); ReplaysListFixedCellClick (title click); ReplaysListOnDrawCell
    // (cell drawing); ReplaysListSelectionChange (the selected rows).
    void registerHandlers();

    // The selection model the grid widget writes and the handlers read.
    void setSelectedRows(const QString& table, int top, int bottom);
    // The selection clipped to the table's data rows (empty when it has none).
    RowRange selectedRows(const StringGrid& table) const;

    // The creation handler's reset of the shared sort state: column 0, descending.
    void ResetSortState() { sort_ = CatalogueSortState(); }
    const CatalogueSortState& sortState() const { return sort_; }

    // Lists the replay folder and its favourites and builds one row per file.
    void ProcessReplays();
    // The threads that compute a scan's rows (ReadingWorkerCount() unless
    // set): the result never depends on it, only the time.
    void setScanWorkers(int workers) { scanWorkers_ = workers; }
    // The start-up step: with cb_AutoProcessReplays checked and an existing
    // folder, scan it and show the catalogue tab.
    void CatalogueStartUp();

    void bt_SelectFolderClick();
    void bt_RefreshClick();
    void ed_AllReplaysFolderDblClick();
    void bt_AddToFavoritesClick();
    void bt_DeleteSelectedClick();
    void bt_ProcessInVTClick();
    void ReplaysListDblClick(StringGrid& sender, std::optional<GridCell> cell);
    void ReplaysListFixedCellClick(StringGrid& sender, int column);
    void ReplaysListOnDrawCell(StringGrid& sender, int column, int row, const CellRect& rect, Canvas& canvas);

private:
    StringGrid& allReplays();
    StringGrid& favouriteReplays();
    // The table of the active tab of pc_ReplaysList.
    StringGrid& activeTable();
    bool favouritesTabActive() const;
    void showTab(const QString& page);
    // The favourites word of every language of the selector, Russian included,
    // then the current one (ExistingFavouritesFolder).
    QStringList everyFavouritesWord() const;

    AppContext& context_;
    Handlers& handlers_;
    CatalogueSortState sort_;
    QHash<QString, RowRange> selections_;
    int scanWorkers_ = ReadingWorkerCount();
};

}  // namespace vantrel
