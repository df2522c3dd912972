#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

namespace vantrel {

// One replay file of a folder listing and its size in bytes.
struct ListedFile {
    QString path;
    qint64 size = 0;
};

// Decides, from successive listings of a followed folder, which files join a
// catalogue table and which leave, without reading any file: the caller lists
// the folder when it changes and builds rows only for what this returns. A
// file that is still being written (its size moves) is taken once the same
// size has been seen for the settling time; a held file whose size moves
// again is handed back once it settles, so its row can be read anew.
class FolderFollower {
public:
    using Clock = std::chrono::steady_clock;

    struct Changes {
        QStringList added;    // new files whose size has settled
        QStringList changed;  // held files that were rewritten and have settled
        QStringList removed;  // held files no longer listed
        // A file is still settling: list the folder again after a short while.
        bool settling = false;
    };

    explicit FolderFollower(std::chrono::milliseconds settlingTime) : settlingTime_(settlingTime) {}

    // The folder's listing now against the files the table holds.
    Changes update(const std::vector<ListedFile>& listing, const QSet<QString>& held, Clock::time_point now);
    // Forgets every size seen: after a rescan the rows are fresh from the files.
    void restart();

private:
    struct Candidate {
        qint64 size;
        Clock::time_point since;  // when this size was first seen
    };

    std::chrono::milliseconds settlingTime_;
    QHash<QString, qint64> heldSizes_;
    QHash<QString, Candidate> candidates_;
};

}  // namespace vantrel
