#include "catalogue/catalogue_page.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <vector>

#include "base/safe_move.h"
#include "catalogue/catalogue_row.h"
#include "catalogue/catalogue_texts.h"
#include "catalogue/replay_files.h"
#include "model/long_operation.h"
#include "refdata/ini_store.h"
#include "refdata/language_load.h"
#include "tables/grid_operations.h"
#include "tables/grid_sort.h"

namespace vantrel {

namespace {
const QString kAllReplays = QStringLiteral("sg_AllReplays");
const QString kFavouriteReplays = QStringLiteral("sg_FavoriteReplays");
const QString kFolderField = QStringLiteral("ed_AllReplaysFolder");
const QString kReplayPath = QStringLiteral("ReplayPath");
const QString kMainTabs = QStringLiteral("AnalyseType");
}  // namespace

CataloguePage::CataloguePage(AppContext& context, Handlers& handlers)
    : context_(context), handlers_(handlers) {}

void CataloguePage::registerHandlers() {
    handlers_.set(QStringLiteral("ProcessReplays"), [this] { ProcessReplays(); });
    handlers_.set(QStringLiteral("CatalogueStartUp"), [this] { CatalogueStartUp(); });
    handlers_.set(QStringLiteral("bt_SelectFolderClick"), [this] { bt_SelectFolderClick(); });
    handlers_.set(QStringLiteral("bt_RefreshClick"), [this] { bt_RefreshClick(); });
    handlers_.set(QStringLiteral("ed_AllReplaysFolderDblClick"), [this] { ed_AllReplaysFolderDblClick(); });
    handlers_.set(QStringLiteral("bt_AddToFavoritesClick"), [this] { bt_AddToFavoritesClick(); });
    handlers_.set(QStringLiteral("bt_DeleteSelectedClick"), [this] { bt_DeleteSelectedClick(); });
    handlers_.set(QStringLiteral("bt_ProcessInVTClick"), [this] { bt_ProcessInVTClick(); });
    handlers_.setDoubleClick(
        QStringLiteral("ReplaysListDblClick"),
        [this](StringGrid& sender, std::optional<GridCell> cell) { ReplaysListDblClick(sender, cell); });
    handlers_.setCellClick(
        QStringLiteral("ReplaysListFixedCellClick"),
        [this](StringGrid& sender, int column, int) { ReplaysListFixedCellClick(sender, column); });
    handlers_.setRowsSelected(
        QStringLiteral("ReplaysListSelectionChange"),
        [this](StringGrid& sender, int top, int bottom) { setSelectedRows(sender.name(), top, bottom); });
    handlers_.setDrawCell(
        QStringLiteral("ReplaysListOnDrawCell"),
        [this](StringGrid& sender, int column, int row, const CellRect& rect, Canvas& canvas) {
            ReplaysListOnDrawCell(sender, column, row, rect, canvas);
        });
}

void CataloguePage::setSelectedRows(const QString& table, int top, int bottom) {
    selections_.insert(table, RowRange{std::min(top, bottom), std::max(top, bottom)});
}

RowRange CataloguePage::selectedRows(const StringGrid& table) const {
    RowRange range = selections_.value(table.name(), RowRange());
    range.top = std::max(range.top, table.fixedRows());
    range.bottom = std::min(range.bottom, table.rowCount() - 1);
    return range;
}

StringGrid& CataloguePage::allReplays() { return context_.window.grid(kAllReplays); }
StringGrid& CataloguePage::favouriteReplays() { return context_.window.grid(kFavouriteReplays); }

bool CataloguePage::favouritesTabActive() const {
    return context_.window.currentTab(QStringLiteral("pc_ReplaysList")) ==
           QLatin1String("ts_FavoriteReplays");
}

StringGrid& CataloguePage::activeTable() { return favouritesTabActive() ? favouriteReplays() : allReplays(); }

void CataloguePage::showTab(const QString& page) { context_.window.setCurrentTab(kMainTabs, page); }

QStringList CataloguePage::everyFavouritesWord() const {
    QStringList languages = context_.window.list(QString::fromUtf8(kLanguageSelector)).items();
    if (!languages.contains(QStringLiteral("ru"))) languages.append(QStringLiteral("ru"));
    QStringList words =
        TextInEveryLanguage(IniStore(context_.tanksIniPath()), languages, QStringLiteral("favs"));
    const QString current = context_.window.text(favouritesHolder());
    if (!words.contains(current)) words.append(current);
    return words;
}

void CataloguePage::CatalogueStartUp() {
    WindowState& window = context_.window;
    if (!window.checked(QStringLiteral("cb_AutoProcessReplays")) || !FolderExists(window.text(kFolderField)))
        return;
    ProcessReplays();
    showTab(QStringLiteral("ts_ReplaysList"));
}

void CataloguePage::bt_SelectFolderClick() {
    const QString chosen = BrowseForFolder(context_.desktop, context_.window.text(browseHolder()));
    if (chosen.isEmpty()) return;
    const QString folder = WithTrailingSeparator(chosen);
    if (!FolderExists(folder)) return;
    context_.window.setText(kFolderField, folder);
    context_.desktop.repaint();
    ProcessReplays();
}

void CataloguePage::bt_RefreshClick() {
    if (FolderExists(context_.window.text(kFolderField))) ProcessReplays();
}

void CataloguePage::ed_AllReplaysFolderDblClick() {
    context_.desktop.open(context_.window.text(kFolderField));
}

void CataloguePage::bt_AddToFavoritesClick() {
    if (favouritesTabActive()) return;
    StringGrid& all = allReplays();
    StringGrid& favourites = favouriteReplays();
    const QStringList everyWord = everyFavouritesWord();
    const QString favouritesWord = context_.window.text(favouritesHolder());
    const RowRange selected = selectedRows(all);
    std::vector<FileFailure> failures;
    LongOperation operation(context_.window, context_.desktop, {});
    for (int row = selected.bottom; row >= selected.top; --row) {
        if (!operation.itemDone()) break;
        const QString path = all.cell(kCataloguePathColumn, row);
        if (path.isEmpty()) continue;
        const QFileInfo file(path);
        const QString folder =
            ExistingFavouritesFolder(WithTrailingSeparator(file.absolutePath()), everyWord, favouritesWord);
        const QString target = folder + file.fileName();
        if (!QDir().mkpath(folder)) {
            failures.push_back({folder, QStringLiteral("The folder cannot be created.")});
            continue;
        }
        if (std::optional<FileFailure> failure = MoveFileWithoutOverwrite(path, target)) {
            failures.push_back(std::move(*failure));
            continue;
        }

        // The moved replay leaves one table and enters the other in one step.
        StringGrid::Batch allBatch(all);
        StringGrid::Batch favouritesBatch(favourites);
        QStringList texts = all.rowTexts(row).mid(0, kCatalogueShownColumns);
        texts.append(target);
        const int added = favourites.rowCount();
        favourites.setRowCount(added + 1);
        favourites.assignRow(added, texts);
        DeleteGridRow(all, row);
    }
    AutoSizeGridColumns(favourites);
    if (!failures.empty()) context_.desktop.showMessage(FileFailuresMessage(failures));
}

void CataloguePage::bt_DeleteSelectedClick() {
    StringGrid& table = activeTable();
    const RowRange selected = selectedRows(table);
    if (selected.count() == 0) return;
    const QString question = context_.window.text(deleteSelectedHolder()) + QLatin1Char(' ') +
                             QString::number(selected.count()) + '?';
    if (context_.desktop.showMessage(question, Desktop::Buttons::OkCancel) != Desktop::Answer::Ok) return;
    LongOperation operation(context_.window, context_.desktop, {});
    for (int row = selected.bottom; row >= selected.top; --row) {
        if (!operation.itemDone()) break;
        const QString path = table.cell(kCataloguePathColumn, row);
        if (path.isEmpty()) continue;
        if (RecycleReplayFile(context_.desktop, path)) DeleteGridRow(table, row);
    }
}

void CataloguePage::bt_ProcessInVTClick() {
    StringGrid& table = activeTable();
    const RowRange selected = selectedRows(table);
    if (selected.count() == 0) return;
    if (selected.count() == 1) {
        // A row without a path takes no part: the replay of an earlier
        // analysis is not opened again in its place.
        const QString path = table.cell(kCataloguePathColumn, selected.top);
        if (path.isEmpty()) return;
        context_.window.setText(kReplayPath, path);
        handlers_.run(QStringLiteral("SingleReplayAnalyseClick"));
        showTab(QStringLiteral("SingleReplay"));
        return;
    }
    const QString listName = QStringLiteral("Label_replaysList");
    ListControl& list = context_.window.list(listName);
    list.clear();
    for (int row = selected.top; row <= selected.bottom; ++row) {
        const QString path = table.cell(kCataloguePathColumn, row);
        if (!path.isEmpty()) list.add(path);
    }
    context_.window.listChanged(listName);
    if (list.count() == 0) return;
    showTab(QStringLiteral("SeriesReplays"));
    handlers_.run(QStringLiteral("SeriesAnalysisButtonClick"));
}

void CataloguePage::ReplaysListDblClick(StringGrid& sender, std::optional<GridCell> cell) {
    if (!cell || cell->row < sender.fixedRows() || cell->row >= sender.rowCount()) return;
    context_.window.setText(kReplayPath, sender.cell(kCataloguePathColumn, cell->row));
    handlers_.run(QStringLiteral("SingleReplayAnalyseClick"));
    showTab(QStringLiteral("SingleReplay"));
}

void CataloguePage::ReplaysListFixedCellClick(StringGrid& sender, int column) {
    if (column == sort_.column) {
        sort_.descending = !sort_.descending;
    } else {
        sort_.column = column;
        sort_.descending = true;
    }
    if (sort_.descending)
        SortDescending(sender, column);
    else
        SortAscending(sender, column);
}

}  // namespace vantrel
