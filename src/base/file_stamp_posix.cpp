#include "base/file_stamp.h"

#include <sys/stat.h>

#include "base/native_files.h"

namespace vantrel {

// One stat for both: a look at a followed folder stamps every file in it.
std::optional<FileStamp> ReadFileStamp(const QString& path) {
    struct stat status {};
    if (::stat(NativePath(path).constData(), &status) != 0) return std::nullopt;
    return FileStamp{qint64(status.st_size),
                     qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
                     quint64(status.st_ino)};
}

}  // namespace vantrel
