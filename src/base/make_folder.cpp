#include "base/make_folder.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace vantrel {

std::optional<FileFailure> MakeFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error) return FileFailure{folder, SystemErrorText(error.value())};
    return std::nullopt;
}

}  // namespace vantrel
