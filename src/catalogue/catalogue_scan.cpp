// The catalogue page's reading of the replay folder and its favourites: the
// scan, and the following of the folders between scans.
#include "catalogue/catalogue_page.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <optional>
#include <vector>

#include "catalogue/build_catalogue_row.h"
#include "catalogue/catalogue_row.h"
#include "catalogue/ordered_parallel.h"
#include "catalogue/replay_files.h"
#include "model/control_names.h"
#include "model/long_operation.h"
#include "tables/grid_operations.h"

namespace vantrel {

namespace {

// One file of a scan: where its path comes from and where its row goes.
struct ScanItem {
    QString path;
    StringGrid* table;
    int row;
};

// The rows of a list go bottom up while the scan shows them: the path that
// sorts last stands in row 1 (file names that begin with the date put the
// newest replay at the top); at the end the rows take the sort's order.
void appendItems(std::vector<ScanItem>& items, const QStringList& paths, StringGrid& table) {
    const int n = int(paths.size());
    for (int i = n - 1; i >= 0; --i) items.push_back({paths[i], &table, n - i});
}

// A cancelled scan keeps the rows it built: the all-replays table fills from
// row 1 down, then the favourites; the rows not reached go.
void dropRowsNotBuilt(StringGrid& all, StringGrid& favourites, int allCount, int built) {
    all.setRowCount(1 + std::min(built, allCount));
    favourites.setRowCount(1 + std::max(built - allCount, 0));
}

std::vector<ListedFile> StampsOf(const QStringList& paths) {
    std::vector<ListedFile> listing;
    listing.reserve(std::size_t(paths.size()));
    for (const QString& path : paths)
        if (const std::optional<FileStamp> stamp = ReadFileStamp(path)) listing.push_back({path, *stamp});
    return listing;
}

// The replay files of a folder by the scan's own rule, with their stamps.
std::vector<ListedFile> ListWithStamps(const QString& folder) {
    ListControl list;
    ListReplayFiles(list, folder);
    return StampsOf(list.items());
}

}  // namespace

void CataloguePage::ProcessReplays() {
    WindowState& window = context_.window;
    constexpr auto allListName = ctl::Label_AllReplaysList;
    constexpr auto favouritesListName = ctl::Label_favoriteReplaysList;
    ListControl& allList = window.list(allListName);
    ListControl& favouritesList = window.list(favouritesListName);
    StringGrid& all = allReplays();
    StringGrid& favourites = favouriteReplays();

    allList.clear();
    favouritesList.clear();
    for (StringGrid* table : {&all, &favourites}) {
        StringGrid::Batch batch(*table);
        ClearGridData(*table);
        // Columns widen to their rows' texts as the rows arrive; the titles
        // too, or a short scan leaves them cut.
        FitColumnsToRow(*table, 0);
    }
    allRows_.rebuilding();
    favouriteRows_.rebuilding();
    facts_.clear();
    words_.clear();
    playerNames_ = PlayerNames();

    const QString folder = WithTrailingSeparator(window.text(ctl::ed_AllReplaysFolder));
    const QString favouritesFolder =
        ExistingFavouritesFolder(folder, everyFavouritesWord(), window.text(favouritesHolder()));
    ListReplayFiles(allList, folder);
    ListReplayFiles(favouritesList, favouritesFolder);
    window.listChanged(allListName);
    window.listChanged(favouritesListName);

    all.setRowCount(allList.count() + 1);
    favourites.setRowCount(favouritesList.count() + 1);

    ProgressState& progress = window.progress();
    progress.minimum = 0;
    progress.maximum = allList.count() + favouritesList.count();
    progress.position = 0;
    window.progressChanged();
    window.setVisible(ctl::SeriesProgress, true);

    std::vector<ScanItem> items;
    items.reserve(std::size_t(progress.maximum));
    appendItems(items, allList.items(), all);
    appendItems(items, favouritesList.items(), favourites);

    // Reading and decoding run on workers; everything the window sees (message,
    // tone, the row) happens here, row by row in scan order, exactly as a
    // sequential scan would do it. The words and the tank-name store are taken
    // once: nothing can change them while the scan runs. The status, the
    // progress and the rows reach the screen at the operation's pace.
    const CatalogueTexts texts = ReadCatalogueTexts(window, context_.currentLanguage);
    const IniStore store(context_.tanksIniPath());
    UnreadableFiles unreadable;
    constexpr auto statusBar = ctl::StatusBar;
    QString lastOpened;
    // Rows between two showings reach the views as one change.
    std::optional<StringGrid::Batch> allRows, favouriteRows;
    LongOperation operation(window, context_.desktop, [&] {
        allRows.reset();
        favouriteRows.reset();
        if (!lastOpened.isEmpty()) window.setText(statusBar, texts.currentReplay + QLatin1Char(' ') + lastOpened);
        window.progressChanged();
    });
    int built = 0;
    // Each file's stamp before its row is read: a later write shows as a change when the folder is followed.
    std::vector<ListedFile> allStamps, favouriteStamps;
    QSet<QString> allUnfinished, favouritesUnfinished;
    OrderedParallelFor<StampedRow>(
        int(items.size()), scanWorkers_, [&](int i) { return ReadStampedRow(items[std::size_t(i)].path, texts); },
        [&](int i, StampedRow stamped) {
            const ScanItem& item = items[std::size_t(i)];
            CatalogueRow& row = stamped.row;
            const bool inAll = item.table == &all;
            if (stamped.stamp) (inAll ? allStamps : favouriteStamps).push_back({item.path, *stamped.stamp});
            if (!row.finished()) (inAll ? allUnfinished : favouritesUnfinished).insert(item.path);
            if (!allRows) {
                allRows.emplace(all);
                favouriteRows.emplace(favourites);
            }
            if (row.opened) lastOpened = item.path;
            keepRow(item.path, row);
            // Writing the row also widens the columns to its texts.
            WriteCatalogueRow(context_, store, item.path, std::move(row), *item.table, item.row, unreadable);
            ++progress.position;
            ++built;
            return operation.itemDone();
        });
    allRows.reset();
    favouriteRows.reset();
    if (built < int(items.size())) dropRowsNotBuilt(all, favourites, allList.count(), built);

    window.setVisible(ctl::SeriesProgress, false);
    window.setText(ctl::StatusBar, QString());
    allFollowed_.follower.restart(allStamps);
    favouritesFollowed_.follower.restart(favouriteStamps);
    allFollowed_.unfinished = std::move(allUnfinished);
    favouritesFollowed_.unfinished = std::move(favouritesUnfinished);
    adoptScan(allList.items(), favouritesList.items(), folder, favouritesFolder);
    context_.desktop.repaint();
    unreadable.report(window, context_.desktop);
}

void CataloguePage::adoptScan(const QStringList& allFiles, const QStringList& favouriteFiles,
                              const QString& folder, const QString& favouritesFolder) {
    // Row 1 holds the path that sorts last.
    auto bottomUp = [](QStringList files) {
        std::reverse(files.begin(), files.end());
        return files;
    };
    allRows_.adopt(allReplays(), bottomUp(allFiles));
    favouriteRows_.adopt(favouriteReplays(), bottomUp(favouriteFiles));
    keepSorted(allRows_);
    keepSorted(favouriteRows_);
    allFollowed_.folder = folder;
    favouritesFollowed_.folder = favouritesFolder;
    presentBoth();
    if (followedFoldersListener_) followedFoldersListener_(followedFolders());
}

// ---- following the folders between scans: a look reads only what changed,
// on workers, and the rows join their table in one step.
QStringList CataloguePage::followedFolders() const {
    QStringList folders;
    if (allFollowed_.folder.isEmpty()) return folders;
    for (const FollowedFolder* followed : {&allFollowed_, &favouritesFollowed_})
        if (FolderExists(followed->folder)) folders.append(followed->folder);
    return folders;
}

template <class Look>
bool CataloguePage::forEachFollowed(Look look) {
    if (allFollowed_.folder.isEmpty()) return false;
    look(allRows_, allReplays(), allFollowed_);
    look(favouriteRows_, favouriteReplays(), favouritesFollowed_);
    return allFollowed_.follower.settling() || favouritesFollowed_.follower.settling();
}

bool CataloguePage::FollowReplayFolder(FolderFollower::Clock::time_point now) {
    return forEachFollowed([&](CatalogueRows& rows, StringGrid& table, FollowedFolder& followed) {
        // A folder that is gone (a drive away for a moment) takes no row away: Refresh does.
        if (!FolderExists(followed.folder)) return;
        takeChanges(rows, table, followed,
                    followed.follower.update(ListWithStamps(followed.folder), rows.files(), now));
    });
}

bool CataloguePage::RecheckUnfinishedReplays(FolderFollower::Clock::time_point now) {
    return forEachFollowed([&](CatalogueRows& rows, StringGrid& table, FollowedFolder& followed) {
        if (followed.unfinished.isEmpty()) return;
        const QStringList files(followed.unfinished.begin(), followed.unfinished.end());
        takeChanges(rows, table, followed, followed.follower.recheck(StampsOf(files), now));
    });
}

bool CataloguePage::RecheckEveryReplay(FolderFollower::Clock::time_point now) {
    return forEachFollowed([&](CatalogueRows& rows, StringGrid& table, FollowedFolder& followed) {
        const QSet<QString> held = rows.files();
        takeChanges(rows, table, followed,
                    followed.follower.recheck(StampsOf(QStringList(held.begin(), held.end())), now));
    });
}

void CataloguePage::takeChanges(CatalogueRows& rows, StringGrid& table, FollowedFolder& followed,
                                const FolderFollower::Changes& changes) {
    if (changes.read.isEmpty() && changes.removed.isEmpty()) return;
    const QSet<QString> removed(changes.removed.begin(), changes.removed.end());
    rows.remove(removed);
    unmarkNew(changes.removed);
    followed.unfinished.subtract(removed);
    for (const QString& path : changes.removed) forgetKept(path);

    WindowState& window = context_.window;
    const QSet<QString> held = rows.files();
    const int count = int(changes.read.size());
    const bool showProgress = count > kRowsShownWithProgress;
    ProgressState& progress = window.progress();
    if (showProgress) {
        progress = ProgressState{0, count, 0};
        window.progressChanged();
        window.setVisible(ctl::SeriesProgress, true);
    }
    // As a scan does: the words and the store once, the rows computed on
    // workers and written here in path order.
    const CatalogueTexts texts = ReadCatalogueTexts(window, context_.currentLanguage);
    const IniStore store(context_.tanksIniPath());
    UnreadableFiles unreadable;
    StringGrid scratch(table.name(), kCatalogueColumns, table.fixedRows() + 1, 0, table.fixedRows(), 0, 0);
    std::vector<std::pair<QString, QStringList>> added;
    QHash<QString, QStringList> changed;
    int delivered = 0;
    LongOperation operation(window, context_.desktop, [&] {
        if (showProgress) window.progressChanged();
    });
    OrderedParallelFor<CatalogueRow>(
        count, scanWorkers_, [&](int i) { return ComputeCatalogueRow(changes.read[i], texts); },
        [&](int i, CatalogueRow row) {
            const QString& path = changes.read[i];
            ++delivered;
            if (showProgress) ++progress.position;
            // A file the game or a copy still writes: its row waits for more, or for the file to settle.
            if (!row.finished() && !changes.settled.contains(path)) {
                followed.follower.holdBack(path);
                return operation.itemDone();
            }
            if (row.finished())
                followed.unfinished.remove(path);
            else
                followed.unfinished.insert(path);
            keepRow(path, row);
            WriteCatalogueRow(context_, store, path, std::move(row), scratch, scratch.fixedRows(), unreadable);
            QStringList cells = scratch.rowTexts(scratch.fixedRows());
            if (held.contains(path)) {
                changed.insert(path, std::move(cells));
            } else {
                added.emplace_back(path, std::move(cells));
                newReplays_.insert(path);
            }
            return operation.itemDone();
        });
    // Stopped by the user: what was not read waits for the next look.
    for (int i = delivered; i < count; ++i) followed.follower.holdBack(changes.read[i]);
    if (showProgress) window.setVisible(ctl::SeriesProgress, false);

    if (!added.empty() || !changed.isEmpty() || !removed.isEmpty()) {
        QSet<QString> joined(changed.keyBegin(), changed.keyEnd());
        for (const auto& row : added) joined.insert(row.first);
        // The path that sorts last stands in row 1.
        std::reverse(added.begin(), added.end());
        rows.insertTop(std::move(added));
        rows.replace(changed);
        keepSorted(rows);
        present(rows, table);
        StringGrid::Batch batch(table);
        for (int row : rows.rowsOfFiles(joined)) FitColumnsToRow(table, row);
    }
    unreadable.report(window, context_.desktop);
}

}  // namespace vantrel
