#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

#include "base/file_stamp.h"

namespace vantrel {

// One replay file of a folder listing and its stamp (size and time).
struct ListedFile {
    QString path;
    FileStamp stamp;
};

// Decides, from successive listings of a followed folder, which files are
// read for a catalogue table and which leave, without reading any file: the
// caller lists the folder when it changes, reads the rows this names and
// takes them. A new file, and a held file whose stamp moved (it grew or was
// rewritten), is read at once: a replay copied in whole joins at the first
// look. A row read from a file that is still being written is not complete;
// the caller holds it back, and the file is read again when its stamp moves
// or once the same stamp has been seen for the settling time, when its row
// is taken whatever it holds.
class FolderFollower {
public:
    using Clock = std::chrono::steady_clock;

    struct Changes {
        QStringList read;       // new and changed files to read now, in path order
        QSet<QString> settled;  // of those, the ones whose row is taken whatever it holds
        QStringList removed;    // held files no longer listed
    };

    explicit FolderFollower(std::chrono::milliseconds settlingTime) : settlingTime_(settlingTime) {}

    // The whole folder's listing now against the files the table holds. Every
    // file named to read counts as taken at its listed stamp unless held back.
    Changes update(const std::vector<ListedFile>& listing, const QSet<QString>& held, Clock::time_point now);
    // Some held files looked at again (those listed): nothing leaves.
    Changes recheck(const std::vector<ListedFile>& listing, Clock::time_point now);
    // The row read from the file (named by the last look) is not taken: the
    // file waits as if it had not been read.
    void holdBack(const QString& path);
    // A row of the file at this stamp joined the table by another way (a move into the folder).
    void heldAt(const ListedFile& file) { taken_.insert(file.path, file.stamp); }
    // After a scan: the rows are fresh from the files at these stamps.
    void restart(const std::vector<ListedFile>& scanned);
    // A file waits for its row: look at the folder again after a short while.
    bool settling() const { return !waiting_.isEmpty(); }

private:
    struct Waiting {
        FileStamp stamp;
        Clock::time_point since;  // when this stamp was first seen
    };
    void consider(const ListedFile& file, bool isHeld, Clock::time_point now, Changes& changes);

    std::chrono::milliseconds settlingTime_;
    QHash<QString, FileStamp> taken_;   // stamp of each held row's file when it was read
    QHash<QString, Waiting> waiting_;   // files whose current stamp has no row yet
    QHash<QString, Waiting> lastRead_;  // what the last look named to read, for holdBack()
};

}  // namespace vantrel
