#pragma once

#include <QString>

#include "catalogue/catalogue_row.h"
#include "model/app_context.h"
#include "model/unreadable_files.h"
#include "refdata/ini_store.h"
#include "refdata/tank_names.h"
#include "tables/string_grid.h"

namespace vantrel {

// The words of a row that come from the window: the tank name by the
// tanks.ini and lists given, the battle type in the window's language.
void WordRowWithWindow(QStringList& cells, const CatalogueRowWords& words, const WindowState& window,
                       const TankNames& tankNames);

// The interface half of a row, on the interface thread: an unreadable file is
// noted for the scan's one message, the short tone sounds, column 3 takes the
// tank name from the open store, the row is written whole, and the columns
// widen to its texts.
void WriteCatalogueRow(AppContext& context, const IniStore& store, const QString& path, CatalogueRow row,
                       StringGrid& table, int rowIndex, UnreadableFiles& unreadable);

// Fills row rowIndex (which exists and is empty) of a catalogue table from the
// replay file at path, with the window's current words and the tanks.ini
// store opened for this one row; the status bar names a replay that opened
// and repaints, and an unreadable file is told at once.
void BuildCatalogueRow(AppContext& context, const QString& path, int rowIndex, StringGrid& table);

}  // namespace vantrel
