/*
 * Builds the stamp from two separate queries, and a failure of either gives no stamp.
 */
#include "base/file_stamp.h"

#include <filesystem>
#include <system_error>

#include "base/native_files.h"

namespace vantrel {

std::optional<FileStamp> ReadFileStamp(const QString& path) {
    const std::filesystem::path file = FileSystemPath(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    // Identity keeps its default 0, so equality rests on size and time; the tick count is
    // meaningful only against other stamps.
    return FileStamp{qint64(size), qint64(modified.time_since_epoch().count())};
}

}  // namespace vantrel
