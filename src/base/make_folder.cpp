/*
 * Creates the folder chain with the error_code overload, so a file system failure comes back as a
 * value, not an exception.
 */
#include "base/make_folder.h"

#include "base/native_files.h"

#include <filesystem>
#include <system_error>

namespace vantrel {

std::optional<FileFailure> MakeFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(NativePath(folder).toStdString(), error);
    if (error) return FileFailure{folder, SystemErrorText(error.value())};
    return std::nullopt;
}

}  // namespace vantrel
