// The catalogue page's following of its folders between scans: a look reads
// only what changed, on workers, and the rows join their table in one step.
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "catalogue/build_catalogue_row.h"
#include "catalogue/catalogue_page.h"
#include "catalogue/catalogue_row.h"
#include "catalogue/ordered_parallel.h"
#include "catalogue/replay_files.h"
#include "model/control_names.h"
#include "model/long_operation.h"
#include "tables/grid_operations.h"

namespace vantrel {

namespace {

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
