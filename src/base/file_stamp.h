#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace vantrel {

// What tells that a file was written since it was last looked at: its size
// and its modification time (in the file system's own units). Equal stamps
// mean the file is taken to be unchanged.
struct FileStamp {
    qint64 size = 0;
    qint64 modified = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file's stamp, by its real name; none when it cannot be looked at (gone,
// no permission).
std::optional<FileStamp> ReadFileStamp(const QString& path);

}  // namespace vantrel
