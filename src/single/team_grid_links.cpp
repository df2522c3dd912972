/*
 * Opens web pages from double clicks on the two team tables. The clicked column chooses between
 * the player's and the clan's page, the row's id cells name whose page it is, and the battle's
 * region chooses the portal. Ids are read from the clicked row itself, so no separate list has to
 * follow the rows when they are sorted.
 */
#include "single/team_grid_links.h"

#include <QUrl>

#include "model/app_context.h"
#include "refdata/ini_store.h"
#include "model/portal_holders.h"
#include "tables/string_grid.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

constexpr int kNameColumn = 1;
constexpr int kClanColumn = 2;
constexpr int kClanIdColumn = 10;
constexpr int kAccountIdColumn = 11;

void openWithId(AppContext& context, const QString& base, const QString& id) {
    // An id of "0" names no page, so nothing is opened, for instance from the clan cell of such a
    // row.
    if (id == QLatin1String("0")) return;
    context.desktop.open(base + QString::fromLatin1(QUrl::toPercentEncoding(id)));
}

PortalBases portalsOfRow(const AppContext& context, const StringGrid& grid, int row) {
    const QString region =
        BattleRegion(context.window.text(kBattleRegionHolder), grid.cell(kAccountIdColumn, row));
    return RegionPortalBases(region, IniStore(context.tanksIniPath()), context.window);
}

}  // namespace

void TeamGridDblClick(AppContext& context, const StringGrid& grid, std::optional<GridCell> cell) {
    // Fixed rows are titles, and a row at or past rowCount has no cells to read ids from.
    if (!cell || cell->row < grid.fixedRows() || cell->row >= grid.rowCount()) return;
    if (cell->column == kNameColumn)
        openWithId(context, portalsOfRow(context, grid, cell->row).player, grid.cell(kAccountIdColumn, cell->row));
    else if (cell->column == kClanColumn)
        openWithId(context, portalsOfRow(context, grid, cell->row).clan, grid.cell(kClanIdColumn, cell->row));
}

void AlliesGridDblClick(AppContext& context, std::optional<GridCell> cell) {
    TeamGridDblClick(context, context.window.grid(ctl::AlliesGrid), cell);
}

void EnemiesGridDblClick(AppContext& context, std::optional<GridCell> cell) {
    TeamGridDblClick(context, context.window.grid(ctl::EnemiesGrid), cell);
}

}  // namespace vantrel
