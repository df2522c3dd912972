/*
 * Turns the window's catalogue events into changes of two row stores, one for the replay folder
 * and one for its favourites, and fills the two grids from them. A handler usually changes or
 * sorts a store first and then presents it, which reads the filter box afresh, refills the grid
 * and rewrites the count. The listener for shown rows comes last, so that it finds the grids
 * already filled. Battle facts, row words, new marks and the unfinished sets are keyed by file
 * path beside the stores, so code that moves or removes a file must carry or drop its entries
 * there too.
 */
#include "catalogue/catalogue_page.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <vector>

#include "base/file_stamp.h"
#include "base/make_folder.h"
#include "base/safe_move.h"
#include "catalogue/build_catalogue_row.h"
#include "catalogue/catalogue_messages.h"
#include "catalogue/catalogue_row.h"
#include "catalogue/catalogue_texts.h"
#include "catalogue/game_client.h"
#include "catalogue/replay_files.h"
#include "model/control_names.h"
#include "model/file_failure_texts.h"
#include "model/language_load.h"
#include "model/long_operation.h"
#include "model/text_catalogue.h"
#include "refdata/ini_store.h"
#include "tables/grid_operations.h"
#include "tables/grid_sort.h"
#include "tables/marked_cell.h"

namespace vantrel {

namespace {
// The table names also choose the row store: rowsOf and setSelectedRows compare with
// kFavouriteReplays, and a grid of another name falls to the all-replays rows.
constexpr auto kAllReplays = ctl::sg_AllReplays;
constexpr auto kFavouriteReplays = ctl::sg_FavoriteReplays;
constexpr auto kFolderField = ctl::ed_AllReplaysFolder;
constexpr auto kMainTabs = ctl::AnalyseType;
constexpr auto kFilterField = ctl::ed_ReplaysFilter;
constexpr auto kCountLabel = ctl::Label_ReplaysCount;
constexpr auto kPlayersScope = ctl::cb_ReplaysFilterPlayers;
}  // namespace

// Only a reference is kept, so the context must outlive the page.
CataloguePage::CataloguePage(AppContext& context) : context_(context) {}

// The handlers hold a bare pointer to this page, so it must stay at its address and live as long
// as they can be called.
void CataloguePage::registerHandlers(Handlers& handlers) {
    handlers.bt_SelectFolderClick = std::bind_front(&CataloguePage::bt_SelectFolderClick, this);
    handlers.bt_RefreshClick = std::bind_front(&CataloguePage::bt_RefreshClick, this);
    handlers.ed_AllReplaysFolderDblClick = std::bind_front(&CataloguePage::ed_AllReplaysFolderDblClick, this);
    handlers.bt_AddToFavoritesClick = std::bind_front(&CataloguePage::bt_AddToFavoritesClick, this);
    handlers.bt_DeleteSelectedClick = std::bind_front(&CataloguePage::bt_DeleteSelectedClick, this);
    handlers.bt_ProcessInVTClick = std::bind_front(&CataloguePage::bt_ProcessInVTClick, this);
    handlers.bt_WatchInGameClick = std::bind_front(&CataloguePage::bt_WatchInGameClick, this);
    handlers.ReplaysListDblClick = std::bind_front(&CataloguePage::ReplaysListDblClick, this);
    // The row of the clicked title cell is dropped, since the sort needs only the column.
    handlers.ReplaysListFixedCellClick = [this](StringGrid& sender, int column, int) {
        ReplaysListFixedCellClick(sender, column);
    };
    handlers.ReplaysListSelectionChange = [this](StringGrid& sender, int top, int bottom) {
        setSelectedRows(sender.name(), top, bottom);
    };
    handlers.ReplaysListRowPick = [this](StringGrid& sender, int row, KeyModifiers modifiers, bool dragging) {
        rowsOf(sender).pickRow(row, modifiers.control, modifiers.shift, dragging);
    };
    handlers.ed_ReplaysFilterChange = std::bind_front(&CataloguePage::ed_ReplaysFilterChange, this);
    handlers.pc_ReplaysListChange = std::bind_front(&CataloguePage::pc_ReplaysListChange, this);
    handlers.ReplaysListOnDrawCell = std::bind_front(&CataloguePage::ReplaysListOnDrawCell, this);
}

void CataloguePage::setSelectedRows(const QString& table, int top, int bottom) {
    (table == kFavouriteReplays ? favouriteRows_ : allRows_).selectRows(top, bottom);
}

std::vector<int> CataloguePage::selectedRows(const StringGrid& table) const {
    return rowsOf(table).selectedRows();
}

bool CataloguePage::isRowSelected(const StringGrid& table, int row) const { return rowsOf(table).isSelected(row); }

// rowsFollowed compares the address of this result with favouriteRows_ to choose the followed
// folder, so the member itself must be returned, not a copy.
CatalogueRows& CataloguePage::rowsOf(const StringGrid& table) {
    return table.name() == kFavouriteReplays ? favouriteRows_ : allRows_;
}

const CatalogueRows& CataloguePage::rowsOf(const StringGrid& table) const {
    return table.name() == kFavouriteReplays ? favouriteRows_ : allRows_;
}

// For a change that concerns one table. When both change, presentBoth spares the listener a second
// call.
void CataloguePage::present(CatalogueRows& rows, StringGrid& table) {
    showRows(rows, table);
    if (shownRowsListener_) shownRowsListener_();
}

void CataloguePage::showRows(CatalogueRows& rows, StringGrid& table) {
    // The text of the box, also when it was typed while a long operation held the commands back.
    rows.setFilter(context_.window.text(kFilterField));
    // The scope is set anew at each presentation, so ticking the box takes effect at the next one.
    // An empty function puts the search back on the rows' own texts.
    if (context_.window.checked(kPlayersScope))
        rows.setFilterScope(std::bind_front(&CataloguePage::playerMatches, this));
    else
        rows.setFilterScope({});
    rows.present(table);
    table.setSortMark({sort_.column, sort_.descending});
    showReplayCount();
}

// Finds the text anywhere inside a name, ignoring case. The text must arrive already case-folded,
// because only the names are folded here.
bool CataloguePage::playerMatches(const QString& file, const QStringList& cells, const QString& foldedText) const {
    // The author is one of the battle's players too.
    constexpr int kAuthorColumn = 2;
    // value() gives an empty author for a row with fewer than three cells, where an index would
    // read past the end.
    if (cells.value(kAuthorColumn).toCaseFolded().contains(foldedText)) return true;
    // Only complete rows have facts, so a battle without them can be found by its author alone.
    const auto facts = facts_.constFind(file);
    if (facts == facts_.constEnd()) return false;
    for (const quint32 player : facts->players)
        if (playerNames_.foldedName(player).contains(foldedText)) return true;
    return false;
}

// The count belongs to the active tab, so it is rewritten on a switch; the grids keep their
// contents and need no refill.
void CataloguePage::pc_ReplaysListChange() {
    showReplayCount();
    if (shownRowsListener_) shownRowsListener_();
}

// Scope, text and tab are set before presentBoth because it reads all three: the first two make
// the filter, and the tab decides whose rows are counted.
void CataloguePage::FindInCatalogue(const QString& text, bool inPlayersNames) {
    WindowState& window = context_.window;
    window.setChecked(kPlayersScope, inPlayersNames);
    window.setText(kFilterField, text);
    window.setCurrentTab(ctl::pc_ReplaysList, ctl::ts_AllReplays);
    presentBoth();
}

// Reads the grids rather than the row stores, so rows hidden by the filter are left out. A row
// without facts still gives an entry, with a null pointer. The other pointers lead into facts_,
// and a later insert or removal there can leave them dangling.
std::vector<ArchiveBattle> CataloguePage::shownBattles() const {
    std::vector<ArchiveBattle> battles;
    for (const StringGrid* table :
         {&context_.window.grid(kAllReplays), &context_.window.grid(kFavouriteReplays)}) {
        for (int r = table->fixedRows(); r < table->rowCount(); ++r) {
            const QString& path = table->cell(kCataloguePathColumn, r);
            if (path.isEmpty()) continue;
            const auto facts = facts_.constFind(path);
            battles.push_back({table->rowTexts(r), facts == facts_.constEnd() ? nullptr : &*facts});
        }
    }
    return battles;
}

namespace {

// What a file's row keeps moves with the file to its new name.
template <class Value>
void moveEntry(QHash<QString, Value>& kept, const QString& from, const QString& to) {
    // The value is taken out before the insert, since inserting may rehash the table and
    // invalidate the iterator. With no entry under the old name nothing happens; an entry already
    // under the new name is replaced.
    const auto entry = kept.find(from);
    if (entry == kept.end()) return;
    Value value = std::move(*entry);
    kept.erase(entry);
    kept.insert(to, std::move(value));
}

}  // namespace

// The words are copied but the facts are moved out, so the caller must not read row.facts of a
// complete row afterwards. The removal matters when a file is read again and is no longer
// complete: its former facts would otherwise still feed the filter and the statistics.
void CataloguePage::keepRow(const QString& path, CatalogueRow& row) {
    words_.insert(path, row.words);
    if (row.kind == CatalogueRowKind::Complete)
        facts_.insert(path, playerNames_.intern(std::move(row.facts)));
    else
        facts_.remove(path);
}

// Covers facts and words only. The new mark and the unfinished entry are carried by
// bt_AddToFavoritesClick itself.
void CataloguePage::moveKept(const QString& from, const QString& to) {
    moveEntry(facts_, from, to);
    moveEntry(words_, from, to);
}

// Names interned for the file's players stay in playerNames_, where other battles may share them.
void CataloguePage::forgetKept(const QString& path) {
    facts_.remove(path);
    words_.remove(path);
}

// The texts and tank names are read once and serve both tables. A row whose file has no kept words
// is left as it stands.
void CataloguePage::RewordRows() {
    const CatalogueTexts texts = ReadCatalogueTexts(context_.window, context_.currentLanguage);
    const IniStore store(context_.tanksIniPath());
    const TankNames tankNames = TankNamesFor(context_, store);
    auto reword = [&](const QString& file, QStringList& cells) {
        const auto words = words_.constFind(file);
        if (words == words_.constEnd()) return;
        WordRowCells(cells, *words, texts);
        WordRowWithWindow(cells, *words, context_.window, tankNames);
    };
    for (CatalogueRows* rows : {&allRows_, &favouriteRows_}) {
        rows->rewrite(reword);
        // A sort by a column of words orders by the new words.
        keepSorted(*rows);
    }
    presentBoth();
    // Widths are measured from the grid's cells, so this has to follow presentBoth, which puts the
    // new words there.
    for (StringGrid* table : {&allReplays(), &favouriteReplays()}) {
        StringGrid::Batch batch(*table);
        // The title row too: the new words may be longer.
        for (int row = 0; row < table->rowCount(); ++row) FitColumnsToRow(*table, row);
    }
}

bool CataloguePage::statisticsTabActive() const {
    return context_.window.currentTab(ctl::pc_ReplaysList) == ctl::ts_Statistics;
}

// Orders the store only; the grid shows the new order after the next presentation.
void CataloguePage::keepSorted(CatalogueRows& rows) { rows.sort(sort_.column, sort_.descending); }

void CataloguePage::presentBoth() {
    // The shown rows' listener (the statistics) is told once, of both tables.
    showRows(allRows_, allReplays());
    // Each call writes the count and this second one stands, made when both stores have taken the
    // current filter.
    showRows(favouriteRows_, favouriteReplays());
    if (shownRowsListener_) shownRowsListener_();
}

// On the statistics tab the count is that of the all-replays rows, as only the favourites tab is
// tested for. Any text in the filter box counts as filtering, even a single space.
void CataloguePage::showReplayCount() {
    const CatalogueRows& rows = favouritesTabActive() ? favouriteRows_ : allRows_;
    const WindowState& window = context_.window;
    context_.window.setText(
        kCountLabel, ReplayCountText(window.text(countFilteredHolder()), window.text(countAllHolder()),
                                     !window.text(kFilterField).isEmpty(), rows.shownCount(), rows.totalCount(),
                                     QLocale::system()));
}

void CataloguePage::ed_ReplaysFilterChange() { presentBoth(); }

void CataloguePage::unmarkNew(const QStringList& paths) {
    for (const QString& path : paths) newReplays_.remove(path);
}

bool CataloguePage::isNewReplay(const StringGrid& table, int row) const {
    return newReplays_.contains(rowsOf(table).fileOfRow(row));
}

StringGrid& CataloguePage::allReplays() { return context_.window.grid(kAllReplays); }
StringGrid& CataloguePage::favouriteReplays() { return context_.window.grid(kFavouriteReplays); }

bool CataloguePage::favouritesTabActive() const {
    return context_.window.currentTab(ctl::pc_ReplaysList) == ctl::ts_FavoriteReplays;
}

// The statistics tab also yields the all-replays table here, so the file buttons test
// statisticsTabActive before they ask for it.
StringGrid& CataloguePage::activeTable() { return favouritesTabActive() ? favouriteReplays() : allReplays(); }

void CataloguePage::showTab(PageId page) { context_.window.setCurrentTab(kMainTabs, page); }

QStringList CataloguePage::textInEveryLanguage(const QString& key) const {
    QStringList languages = context_.window.list(kLanguageSelector).items();
    if (!languages.contains(QStringLiteral("ru"))) languages.append(QStringLiteral("ru"));
    return TextInEveryLanguage(IniStore(context_.tanksIniPath()), languages, key);
}

// The word now in the window is added when the ini file does not hold it, so the list always
// includes the one in use.
QStringList CataloguePage::everyFavouritesWord() const {
    QStringList words = textInEveryLanguage(QStringLiteral("favs"));
    const QString current = context_.window.text(favouritesHolder());
    if (!words.contains(current)) words.append(current);
    return words;
}

// The first start, no folder chosen yet (the field holds its prompt in some
// language): the game's replay folder, when found, stands in the field.
void CataloguePage::proposeGameReplayFolder() {
    if (!gameReplayFolderFinder_) return;
    WindowState& window = context_.window;
    // The built-in prompt joins those of the ini file, so an untouched field is recognised even
    // when the file lacks the key.
    QStringList prompts = textInEveryLanguage(QStringLiteral("replays_folder"));
    prompts.append(QString::fromUtf8(kReplaysFolderPlaceholder));
    // A folder already chosen matches none of the prompts and is left alone.
    if (!prompts.contains(window.text(kFolderField))) return;
    const QString found = gameReplayFolderFinder_();
    if (!found.isEmpty()) window.setText(kFolderField, found);
}

// The proposal comes before the folder test, which reads the same field: a game folder found now
// can be scanned in this very start.
void CataloguePage::CatalogueStartUp() {
    WindowState& window = context_.window;
    proposeGameReplayFolder();
    if (!window.checked(ctl::cb_AutoProcessReplays) || !FolderExists(window.text(kFolderField))) return;
    showTab(ctl::ts_ReplaysList);
    if (startUpScanPoster_)
        startUpScanPoster_([this] { ProcessReplays(); });
    else
        ProcessReplays();
}

// A cancelled dialog or a folder that does not exist leaves the field and the tables as they were.
void CataloguePage::bt_SelectFolderClick() {
    const QString chosen = BrowseForFolder(context_.desktop, context_.window.text(browseHolder()));
    if (chosen.isEmpty()) return;
    const QString folder = WithTrailingSeparator(chosen);
    if (!FolderExists(folder)) return;
    context_.window.setText(kFolderField, folder);
    // Repainted at once so that the new path is visible before the scan begins.
    context_.desktop.repaint();
    ProcessReplays();
}

// If the folder has gone, the rows of the last scan stay.
void CataloguePage::bt_RefreshClick() {
    if (FolderExists(context_.window.text(kFolderField))) ProcessReplays();
}

void CataloguePage::ed_AllReplaysFolderDblClick() { context_.desktop.open(context_.window.text(kFolderField)); }

// Moves the files one by one and takes over the state kept under each path as soon as its move
// succeeds. A failure skips only its own file, and a stop ends the loop, so files not moved keep
// their rows in the all-replays table.
void CataloguePage::bt_AddToFavoritesClick() {
    if (favouritesTabActive() || statisticsTabActive()) return;
    StringGrid& all = allReplays();
    const QStringList everyWord = everyFavouritesWord();
    const QString favouritesWord = context_.window.text(favouritesHolder());
    const std::vector<int> selected = allRows_.selectedRows();
    // Rows leave allRows_ only after the loop: removing them inside it would shift the row numbers
    // still waiting in selected.
    QSet<QString> moved;
    std::vector<FileFailure> failures;
    LongOperation operation(context_.window, context_.desktop, {});
    for (auto row = selected.rbegin(); row != selected.rend(); ++row) {
        // A stop does not undo earlier moves; the code after the loop still brings both tables up
        // to date with them.
        if (!operation.itemDone()) break;
        // A battle left before its end has no results, but is a battle the player may keep.
        const QString path = allRows_.fileOfRow(*row);
        if (!RowShowsBattleOf(all.rowTexts(*row), path)) continue;
        const QFileInfo file(path);
        const QString folder =
            ExistingFavouritesFolder(WithTrailingSeparator(file.absolutePath()), everyWord, favouritesWord);
        const QString target = folder + file.fileName();
        if (std::optional<FileFailure> failure = MakeFolder(folder)) {
            failures.push_back(std::move(*failure));
            continue;
        }
        if (std::optional<FileFailure> failure = MoveFileWithoutOverwrite(path, target)) {
            failures.push_back(std::move(*failure));
            continue;
        }

        favouriteRows_.append(target, MovedRowCells(all.rowTexts(*row), path, target));
        moved.insert(allRows_.fileOfRow(*row));
        moveKept(path, target);
        // remove() tells whether the mark was there, so a replay already opened does not become
        // new by moving.
        if (newReplays_.remove(path)) newReplays_.insert(target);
        // Followed there from the stamp it moved with; one without results is still looked at for them.
        if (const std::optional<FileStamp> stamp = ReadFileStamp(target))
            favouritesFollowed_.follower.heldAt({target, *stamp});
        // The later rechecks look for the file in its new folder's set, and no longer under a path
        // where it is gone.
        if (allFollowed_.unfinished.remove(path)) favouritesFollowed_.unfinished.insert(target);
    }
    // The moved replays leave one table before the other shows them.
    allRows_.remove(moved);
    // Only the favourites need sorting, because taking rows out of the other table does not
    // disturb its order.
    keepSorted(favouriteRows_);
    presentBoth();
    AutoSizeGridColumns(favouriteReplays());
    if (!failures.empty())
        context_.desktop.showMessage(FileFailuresMessage(failures, FileFailureTextsOf(context_.window)));
}

void CataloguePage::bt_DeleteSelectedClick() {
    if (statisticsTabActive()) return;
    StringGrid& table = activeTable();
    CatalogueRows& rows = rowsOf(table);
    // Every row stands for its file, error and old-version rows too.
    QStringList files;
    // Paths are gathered before the question, and from here on the work goes by file, not by row
    // number.
    for (int row : rows.selectedRows()) files.append(rows.fileOfRow(row));
    if (files.isEmpty()) return;
    const WindowState& window = context_.window;
    const QString more = window.text(moreFilesHolder());
    const QString question =
        FileCountMessage(window.text(deleteSelectedHolder()), QStringLiteral("?"), files, more);
    if (context_.desktop.showMessage(question, Desktop::Buttons::OkCancel) != Desktop::Answer::Ok) return;
    QSet<QString> recycled;
    QStringList refused;
    QString firstReason;
    LongOperation operation(context_.window, context_.desktop, {});
    for (const QString& file : files) {
        // Files not reached after a stop are neither recycled nor refused: they keep their rows
        // and are not reported.
        if (!operation.itemDone()) break;
        QString reason;
        if (RecycleReplayFile(context_.desktop, file, reason)) {
            recycled.insert(file);
            continue;
        }
        refused.append(file);
        // The message names the refused files but gives one reason, the first that is not empty.
        if (firstReason.isEmpty()) firstReason = reason;
    }
    rows.remove(recycled);
    unmarkNew(QStringList(recycled.begin(), recycled.end()));
    for (const QString& file : recycled) forgetKept(file);
    // Without this a recheck of unfinished replays would go on looking at files that are gone.
    rowsFollowed(table).unfinished.subtract(recycled);
    presentBoth();
    // The system's reason follows the names: the user can mend it (a folder
    // without a trash, a file held open) and try again.
    if (!refused.isEmpty())
        context_.desktop.showMessage(FileCountMessage(window.text(trashFailedHolder()), QString(), refused, more) +
                                     (firstReason.isEmpty() ? QString() : u'\n' + firstReason));
}

void CataloguePage::bt_ProcessInVTClick() {
    if (statisticsTabActive()) return;
    StringGrid& table = activeTable();
    const std::vector<int> selected = rowsOf(table).selectedRows();
    if (selected.empty()) return;
    // The number of selected rows decides, not the number of paths. Two selected rows of which one
    // has no path still go to the series, with a list of one file.
    if (selected.size() == 1) {
        // A row without a path takes no part: the replay of an earlier
        // analysis is not opened again in its place.
        const QString path = table.cell(kCataloguePathColumn, selected.front());
        if (path.isEmpty()) return;
        unmarkNew({path});
        context_.pages().OpenAsSingleBattle(path);
        showTab(ctl::SingleReplay);
        return;
    }
    constexpr auto listName = ctl::Label_replaysList;
    ListControl& list = context_.window.list(listName);
    list.clear();
    for (int row : selected) {
        const QString path = table.cell(kCataloguePathColumn, row);
        if (!path.isEmpty()) list.add(path);
    }
    // Told even when no path was added, because clear() has already emptied the list.
    context_.window.listChanged(listName);
    if (list.count() == 0) return;
    unmarkNew(list.items());
    showTab(ctl::SeriesReplays);
    context_.pages().RunSeries();
}

// The game shows a replay of its own version only: say which one is needed
// instead of starting a game that cannot show it.
void CataloguePage::bt_WatchInGameClick() {
    if (statisticsTabActive()) return;
    StringGrid& table = activeTable();
    const std::vector<int> selected = rowsOf(table).selectedRows();
    if (selected.empty()) return;
    // selectedRows runs top to bottom, so of several selected replays the topmost is the one
    // played.
    const QString file = rowsOf(table).fileOfRow(selected.front());
    const WindowState& window = context_.window;
    Desktop& desktop = context_.desktop;
    const std::optional<GameClient> client = FindGameClient(file);
    if (!client) {
        desktop.showMessage(window.text(watchNoGameHolder()));
        return;
    }
    const QString replayVersion = ReplayGameVersion(file);
    if (!ClientPlaysReplay(client->version, replayVersion)) {
        const QString unknown = QStringLiteral("?");
        // Both versions are filled in by one arg() call, %1 for the replay and %2 for the client,
        // so a percent sign inside the first cannot be taken for a placeholder.
        desktop.showMessage(window.text(watchVersionHolder())
                                .arg(replayVersion.isEmpty() ? unknown : replayVersion,
                                     client->version.isEmpty() ? unknown : client->version));
        return;
    }
    QString wine;
    if (kClientNeedsWine) {
        // Debian's wine64 package alone installs no "wine".
        for (const char* name : {"wine", "wine64"})
            if (wine.isEmpty()) wine = desktop.findProgram(QString::fromLatin1(name));
        if (wine.isEmpty()) {
            desktop.showMessage(window.text(watchNoWineHolder()));
            return;
        }
    }
    if (!desktop.startProgram(WatchReplayStart(*client, file, !kClientNeedsWine, wine)))
        desktop.showMessage(window.text(watchFailedHolder()).arg(QDir::toNativeSeparators(client->program)));
}

void CataloguePage::ReplaysListDblClick(StringGrid& sender, std::optional<GridCell> cell) {
    // The click may have hit no cell, the title or the space below the last row; the cell is read
    // only after these are ruled out.
    if (!cell || cell->row < sender.fixedRows() || cell->row >= sender.rowCount()) return;
    const QString path = sender.cell(kCataloguePathColumn, cell->row);
    if (!path.isEmpty()) unmarkNew({path});
    context_.pages().OpenAsSingleBattle(path);
    showTab(ctl::SingleReplay);
}

// A first click on a column sorts it descending and the next one reverses it. From column 0
// descending, clicking column 3 gives 3 descending, again gives 3 ascending, and then column 0
// gives 0 descending.
void CataloguePage::ReplaysListFixedCellClick(StringGrid& sender, int column) {
    if (column == sort_.column) {
        sort_.descending = !sort_.descending;
    } else {
        sort_.column = column;
        sort_.descending = true;
    }
    CatalogueRows& rows = rowsOf(sender);
    keepSorted(rows);
    present(rows, sender);
}

namespace {
// The desktop's default system colours; the headless model has no theme.
constexpr Rgb kGradientActiveCaption{185, 209, 234};
constexpr Rgb kDrawYellow{255, 255, 216};
constexpr int kOutcomeColumn = 6;
// A replay that joined while the window is open: a tinted row with a bar at its left edge.
constexpr Rgb kNewReplayTint{214, 232, 255};
constexpr Rgb kNewReplayBar{0, 120, 215};
constexpr int kNewReplayBarWidth = 4;
}  // namespace

// Selection wins over every other colour. For the rest, the fill starts from title, new or plain,
// an outcome replaces it in its own column, and the grey of an error or old version replaces
// either.
void CataloguePage::ReplaysListOnDrawCell(StringGrid& sender, int column, int row, const CellRect& rect,
                                          Canvas& canvas) {
    // The area is one pixel wider on each side. With rect.left at 100, r.left is 99: plain text
    // starts at 99, while in the first column of a new replay the bar covers 99 to 103 and the
    // text starts at 105, or 107 when selected.
    CellRect r = rect;
    r.left -= 1;
    r.right += 1;
    const QString& text = sender.cell(column, row);
    // The title rows are excluded first, so isNewReplay is asked only about rows that stand for
    // files.
    const bool isNew = row >= sender.fixedRows() && isNewReplay(sender, row);
    // The bar stands before the text of the first column, not over it.
    const int shift = isNew && column == 0 ? kNewReplayBarWidth + 2 : 0;
    // Called after the fill in both branches, since a later fill would cover the bar.
    auto markNew = [&] {
        if (isNew && column == 0)
            canvas.fillRect({r.left, r.top, r.left + kNewReplayBarWidth, r.bottom}, kNewReplayBar);
    };
    if (row >= sender.fixedRows() && isRowSelected(sender, row)) {
        canvas.fillRect(r, kGradientActiveCaption);
        canvas.textOut(r.left + 2 + shift, r.top + 2, text);
        markNew();
        return;
    }
    // An empty cell of a new replay is still painted, so the tint runs across the whole row
    // without gaps.
    if (text.isEmpty() && !isNew) return;

    const WindowState& window = context_.window;
    Rgb fill = row == 0 ? kButtonFace : isNew ? kNewReplayTint : kTableBackground;
    if (row != 0 && column == kOutcomeColumn) {
        // The cell is compared with the window's current words, so after a change of language the
        // outcome colours depend on RewordRows having rewritten the rows.
        if (text == window.text(ctl::Label_common_win))
            fill = kLightGreen;
        else if (text == window.text(ctl::Label_common_draw))
            fill = kDrawYellow;
        else if (text == window.text(ctl::Label_common_defeat))
            fill = kLightRed;
    }
    // Tested in whichever column the word stands, not just in the outcome column.
    if (text == window.text(ctl::Label_common_error) || text == window.text(ctl::Label_common_old_ver))
        fill = kNoFiguresGrey;
    canvas.fillRect(r, fill);
    canvas.textOut(r.left + shift, r.top, text);
    markNew();
}

}  // namespace vantrel
