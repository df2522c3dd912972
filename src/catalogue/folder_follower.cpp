/*
 * Compares file stamps between looks to name the files to read. Each look passes its files through
 * one decision that marks them taken in advance; holding a file back before the next look moves it
 * to the waiting ones.
 */
#include "catalogue/folder_follower.h"

namespace vantrel {

void FolderFollower::consider(const ListedFile& file, bool isHeld, Clock::time_point now, Changes& changes) {
    Waiting waiting{file.stamp, now};
    if (const auto known = waiting_.constFind(file.path); known != waiting_.constEnd()) {
        if (known->stamp == file.stamp) {
            // Read at this stamp already and held back: again only once it has settled.
            if (now - known->since < settlingTime_) return;
            changes.settled.insert(file.path);
            // Keeping the first-seen time means that a settled file held back again is due at the
            // very next look, not after another full wait.
            waiting = *known;
        }
    } else if (isHeld) {
        const auto taken = taken_.constFind(file.path);
        // First sight of a held file, or the stamp its row was read at: the row stands.
        if (taken == taken_.constEnd() || *taken == file.stamp) {
            // Recording the stamp gives the next look something to compare with.
            taken_.insert(file.path, file.stamp);
            return;
        }
    }
    changes.read.append(file.path);
    waiting_.remove(file.path);
    taken_.insert(file.path, file.stamp);
    lastRead_.insert(file.path, waiting);
}

FolderFollower::Changes FolderFollower::update(const std::vector<ListedFile>& listing, const QSet<QString>& held,
                                               Clock::time_point now) {
    Changes changes;
    lastRead_.clear();
    QSet<QString> listed;
    listed.reserve(qsizetype(listing.size()));
    for (const ListedFile& file : listing) {
        listed.insert(file.path);
        consider(file, held.contains(file.path), now, changes);
    }
    // An empty listing therefore removes every held file, so the caller checks first that the
    // folder exists.
    for (const QString& path : held)
        if (!listed.contains(path)) changes.removed.append(path);
    // What is not listed any more is forgotten.
    for (auto it = taken_.begin(); it != taken_.end();)
        it = listed.contains(it.key()) ? std::next(it) : taken_.erase(it);
    // A vanished file left waiting would keep settling() true.
    for (auto it = waiting_.begin(); it != waiting_.end();)
        it = listed.contains(it.key()) ? std::next(it) : waiting_.erase(it);
    changes.read.sort();
    changes.removed.sort();
    return changes;
}

FolderFollower::Changes FolderFollower::recheck(const std::vector<ListedFile>& listing, Clock::time_point now) {
    Changes changes;
    lastRead_.clear();
    // Passing true means a path without a known stamp is recorded but not read.
    for (const ListedFile& file : listing) consider(file, true, now, changes);
    changes.read.sort();
    return changes;
}

void FolderFollower::holdBack(const QString& path) {
    // Every look and restart() empties this record, so a path the last look did not name is
    // ignored.
    const auto read = lastRead_.constFind(path);
    if (read == lastRead_.constEnd()) return;
    waiting_.insert(path, *read);
    taken_.remove(path);
}

void FolderFollower::restart(const std::vector<ListedFile>& scanned) {
    taken_.clear();
    waiting_.clear();
    lastRead_.clear();
    for (const ListedFile& file : scanned) taken_.insert(file.path, file.stamp);
}

}  // namespace vantrel
