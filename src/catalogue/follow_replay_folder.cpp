#include <QFileInfo>
#include <algorithm>

#include "catalogue/build_catalogue_row.h"
#include "catalogue/catalogue_page.h"
#include "catalogue/catalogue_row.h"
#include "catalogue/replay_files.h"
#include "tables/grid_operations.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

// The replay files of a folder by the scan's own rule, with their sizes.
std::vector<ListedFile> ListWithSizes(const QString& folder) {
    ListControl list;
    ListReplayFiles(list, folder);
    std::vector<ListedFile> listing;
    listing.reserve(std::size_t(list.count()));
    for (const QString& path : list.items()) listing.push_back({path, QFileInfo(path).size()});
    return listing;
}

}  // namespace

QStringList CataloguePage::followedFolders() const {
    QStringList folders;
    if (followedFolder_.isEmpty()) return folders;
    for (const QString& folder : {followedFolder_, followedFavouritesFolder_})
        if (FolderExists(folder)) folders.append(folder);
    return folders;
}

bool CataloguePage::FollowReplayFolder(FolderFollower::Clock::time_point now) {
    if (followedFolder_.isEmpty()) return false;
    const bool allSettling = follow(allRows_, allReplays(), allFollower_, followedFolder_, now);
    const bool favouritesSettling =
        follow(favouriteRows_, favouriteReplays(), favouritesFollower_, followedFavouritesFolder_, now);
    return allSettling || favouritesSettling;
}

bool CataloguePage::follow(CatalogueRows& rows, StringGrid& table, FolderFollower& follower, const QString& folder,
                           FolderFollower::Clock::time_point now) {
    // A folder that is gone (a drive away for a moment) takes no row away: Refresh does.
    if (!FolderExists(folder)) return false;
    const FolderFollower::Changes changes = follower.update(ListWithSizes(folder), rows.files(), now);
    if (changes.added.isEmpty() && changes.changed.isEmpty() && changes.removed.isEmpty()) return changes.settling;
    // Many files at once (a folder copied in) join in portions, the newest
    // first, so the window never stops for long; the others are seen again.
    const QStringList added = changes.added.mid(std::max<qsizetype>(0, changes.added.size() - kRowsPerLook));
    const bool deferred = added.size() < changes.added.size();

    rows.remove(QSet<QString>(changes.removed.begin(), changes.removed.end()));
    unmarkNew(changes.removed);
    // Each row is read as a scan reads it, in a table of its own, and joins
    // the top in list order: the path that sorts last stands in row 1.
    StringGrid scratch(table.name(), kCatalogueColumns, table.fixedRows() + 1, 0, table.fixedRows(), 0, 0);
    auto readRow = [&](const QString& path) {
        ClearGridData(scratch);
        BuildCatalogueRow(context_, path, scratch.fixedRows(), scratch);
        newReplays_.insert(path);
        return scratch.rowTexts(scratch.fixedRows());
    };
    for (const QString& path : added) rows.insertTop(path, readRow(path));
    for (const QString& path : changes.changed) rows.replace(path, readRow(path));
    context_.window.setText(ctl::StatusBar, QString());

    present(rows, table);
    for (const QStringList* paths : {&added, &changes.changed})
        for (const QString& path : *paths)
            if (const auto row = rows.rowOfFile(path)) FitColumnsToRow(table, *row);
    return changes.settling || deferred;
}

}  // namespace vantrel
