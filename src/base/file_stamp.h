#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace vantrel {

// What tells that a file was written since it was last looked at: its size,
// its modification time (in the file system's own units) and, where the
// system gives it, which file the name holds: a file replaced by a rename
// within one tick of the clock keeps size and time but not its identity.
// Equal stamps mean the file is taken to be unchanged.
struct FileStamp {
    qint64 size = 0;
    qint64 modified = 0;
    quint64 identity = 0;  // the inode on POSIX; 0 where not read

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file's stamp, by its real name; none when it cannot be looked at (gone,
// no permission).
std::optional<FileStamp> ReadFileStamp(const QString& path);

}  // namespace vantrel
