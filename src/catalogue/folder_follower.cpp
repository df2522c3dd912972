/*
 * Compares each listing with the sizes remembered from the one before and sorts the files into
 * added, changed and removed. A file waits among the candidates until its size has stood still for
 * the settling time.
 */
#include "catalogue/folder_follower.h"

namespace vantrel {

FolderFollower::Changes FolderFollower::update(const std::vector<ListedFile>& listing, const QSet<QString>& held,
                                               Clock::time_point now) {
    Changes changes;
    QHash<QString, qint64> heldSizes;
    QHash<QString, Candidate> candidates;
    QSet<QString> listed;
    listed.reserve(qsizetype(listing.size()));
    for (const ListedFile& file : listing) {
        listed.insert(file.path);
        const bool isHeld = held.contains(file.path);
        // A held file that is already settling must skip this test: its old size was dropped when
        // it became a candidate, so it would pass for a first sight and its rewrite would never be
        // reported.
        if (isHeld && !candidates_.contains(file.path)) {
            const auto seen = heldSizes_.constFind(file.path);
            // First sight of a held file, or the size it had: its row stands.
            if (seen == heldSizes_.constEnd() || *seen == file.size) {
                heldSizes.insert(file.path, file.size);
                continue;
            }
        }
        const auto known = candidates_.constFind(file.path);
        // A new size restarts the wait: with a settling time of 2 s, 100 bytes at 0 s and 150 at 1
        // s, the file is taken from 3 s on.
        const Candidate candidate =
            known != candidates_.constEnd() && known->size == file.size ? *known : Candidate{file.size, now};
        if (now - candidate.since >= settlingTime_) {
            (isHeld ? changes.changed : changes.added).append(file.path);
            heldSizes.insert(file.path, file.size);
        } else {
            candidates.insert(file.path, candidate);
        }
    }
    for (const QString& path : held)
        if (!listed.contains(path)) changes.removed.append(path);
    changes.added.sort();
    changes.removed.sort();
    heldSizes_ = std::move(heldSizes);
    candidates_ = std::move(candidates);
    changes.settling = !candidates_.isEmpty();
    return changes;
}

void FolderFollower::restart() {
    heldSizes_.clear();
    candidates_.clear();
}

}  // namespace vantrel
