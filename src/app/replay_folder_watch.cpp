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
    connect(&slowTimer_, &QTimer::timeout, this, [this] { slowCheck(); });
    slowTimer_.start(kSlowCheckMs);
    page_.setFollowedFoldersListener([this](const QStringList& folders) { watch(folders); });
    watch(page_.followedFolders());
}

ReplayFolderWatch::~ReplayFolderWatch() { page_.setFollowedFoldersListener({}); }

bool ReplayFolderWatch::watch(const QStringList& folders) {
    // A folder that went away, or that is another folder now under the same
    // name (moved away and made again: the old watch went with the old one),
    // is watched anew.
    QStringList stale;
    for (const QString& folder : watcher_.directories())
        if (!folders.contains(folder) || ReadFolderIdentity(folder) != armed_.value(folder)) stale.append(folder);
    if (!stale.isEmpty()) watcher_.removePaths(stale);
    for (const QString& folder : stale) armed_.remove(folder);
    const QStringList watched = watcher_.directories();
    QStringList wanted;
    for (const QString& folder : folders)
        if (!watched.contains(folder)) wanted.append(folder);
    unwatched_ = wanted.isEmpty() ? QStringList() : watcher_.addPaths(wanted);
    bool added = false;
    for (const QString& folder : wanted) {
        if (unwatched_.contains(folder)) continue;
        armed_.insert(folder, ReadFolderIdentity(folder));
        added = true;
    }
    return added;
}

void ReplayFolderWatch::check() {
    // A series run lets events through while it moves replays: look again after it.
    if (window_.busy()) {
        timer_.start(kSettleCheckMs);
        return;
    }
    const bool settling = page_.FollowReplayFolder(std::chrono::steady_clock::now());
    // A favourites folder made meanwhile is followed from now on, and a
    // folder watched anew is looked at whole.
    if (watch(page_.followedFolders()))
        timer_.start(kCalmMs);
    else if (settling)
        timer_.start(kSettleCheckMs);
}

void ReplayFolderWatch::slowCheck() {
    if (window_.busy() || timer_.isActive()) return;
    // A folder that is back may hold anything, and one the system will not
    // watch (no watch left, a name it cannot spell) tells nothing: the whole
    // of it is looked at.
    if (watch(page_.followedFolders()) || !unwatched_.isEmpty()) {
        check();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const bool every = ++slowChecks_ % kSlowChecksPerFullCheck == 0;
    if (every ? page_.RecheckEveryReplay(now) : page_.RecheckUnfinishedReplays(now)) timer_.start(kSettleCheckMs);
}

}  // namespace vantrel
