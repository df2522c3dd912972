/*
 * Finishes a computed catalogue row on the interface thread: the window's words go into its cells,
 * then the cells into the table. BuildCatalogueRow does this for a single file, while a caller
 * with many rows opens the store once and calls WriteCatalogueRow for each.
 */
#include "catalogue/build_catalogue_row.h"

#include "refdata/tank_names.h"
#include "tables/grid_operations.h"
#include "model/control_names.h"

namespace vantrel {

void WordRowWithWindow(QStringList& cells, const CatalogueRowWords& words, const WindowState& window,
                       const TankNames& tankNames) {
    // Indexing needs cells that already reach these columns; a word that is absent leaves its cell
    // as it was.
    if (words.tankKey) cells[kCatalogueTankColumn] = LookupTankName(*words.tankKey, tankNames);
    if (words.battleType) cells[kCatalogueBattleTypeColumn] = window.text(*words.battleType);
}

void WriteCatalogueRow(AppContext& context, const IniStore& store, const QString& path, CatalogueRow row,
                       StringGrid& table, int rowIndex, UnreadableFiles& unreadable) {
    if (row.unreadable()) unreadable.add(path);
    if (row.tone) context.desktop.tone(400, 200);
    // Must come before assignRow, which would otherwise write the row without these words.
    WordRowWithWindow(row.cells, row.words, context.window, TankNamesFor(context, store));
    table.assignRow(rowIndex, row.cells);
    FitColumnsToRow(table, rowIndex);
}

void BuildCatalogueRow(AppContext& context, const QString& path, int rowIndex, StringGrid& table) {
    const CatalogueTexts texts = ReadCatalogueTexts(context.window, context.currentLanguage);
    CatalogueRow row = ComputeCatalogueRow(path, texts);
    if (row.opened) {
        context.window.setText(ctl::StatusBar, texts.currentReplay + QLatin1Char(' ') + path);
        context.desktop.repaint();
    }
    const IniStore store(context.tanksIniPath());
    UnreadableFiles unreadable;
    WriteCatalogueRow(context, store, path, std::move(row), table, rowIndex, unreadable);
    // Reported last, once the row stands in the table.
    unreadable.report(context.window, context.desktop);
}

}  // namespace vantrel
