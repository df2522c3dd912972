/*
 * Creates the folder chain, judging by the error code because create_directories also returns
 * false when the folder already exists.
 */
#include "base/make_folder.h"

#include "base/native_files.h"

#include <filesystem>
#include <system_error>

namespace vantrel {

std::optional<FileFailure> MakeFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(FileSystemPath(folder), error);
    if (error) return FileFailure{folder, QString::fromLocal8Bit(error.message())};
    return std::nullopt;
}

}  // namespace vantrel
