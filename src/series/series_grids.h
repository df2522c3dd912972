#pragma once

#include <QString>
#include <array>

#include "tables/string_grid.h"
#include "model/control_names.h"

namespace vantrel {

class WindowState;

// The five per-player series tables, which share their rows during a run.
enum SeriesTable { ExpTable, FragsTable, DamageTable, SupportTable, ShotsTable, SeriesTableCount };

inline const std::array<GridId, SeriesTableCount> kSeriesGridNames = {
    ctl::SeriesGridExp, ctl::SeriesGridFrags, ctl::SeriesGridDamage, ctl::SeriesGridSupport, ctl::SeriesGridShots};

// The five tables of a window, in SeriesTable order.
struct SeriesGrids {
    explicit SeriesGrids(WindowState& window);
    std::array<StringGrid*, SeriesTableCount> grids;

    StringGrid& operator[](SeriesTable table) const { return *grids[std::size_t(table)]; }
    StringGrid& exp() const { return *grids[ExpTable]; }
    auto begin() const { return grids.begin(); }
    auto end() const { return grids.end(); }
    // Adds one row at the bottom of all five tables and returns its index.
    int addRow() const;
};

// Whether the table is one of the five series tables.
bool IsSeriesGrid(const StringGrid& grid);

}  // namespace vantrel
