#include "app/replay_folder_watch.h"

#include <chrono>

namespace vantrel {

ReplayFolderWatch::ReplayFolderWatch(CataloguePage& page, WindowState& window, QObject* parent)
    : QObject(parent), page_(page), window_(window) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { check(); });
    // Changes that keep coming do not put the look off for ever.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!timer_.isActive()) timer_.start(kCalmMs);
    });
    page_.setFollowedFoldersListener([this](const QStringList& folders) { watch(folders); });
    watch(page_.followedFolders());
}

ReplayFolderWatch::~ReplayFolderWatch() { page_.setFollowedFoldersListener({}); }

void ReplayFolderWatch::watch(const QStringList& folders) {
    const QStringList watched = watcher_.directories();
    QStringList gone;
    for (const QString& folder : watched)
        if (!folders.contains(folder)) gone.append(folder);
    if (!gone.isEmpty()) watcher_.removePaths(gone);
    QStringList added;
    for (const QString& folder : folders)
        if (!watched.contains(folder)) added.append(folder);
    if (!added.isEmpty()) watcher_.addPaths(added);
}

void ReplayFolderWatch::check() {
    // A series run lets events through while it moves replays: look again after it.
    if (window_.busy()) {
        timer_.start(kSettleCheckMs);
        return;
    }
    const bool settling = page_.FollowReplayFolder(std::chrono::steady_clock::now());
    // A favourites folder made meanwhile is followed from now on.
    watch(page_.followedFolders());
    if (settling) timer_.start(kSettleCheckMs);
}

}  // namespace vantrel
