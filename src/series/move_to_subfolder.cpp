#include "series/move_to_subfolder.h"

#include <cerrno>

#include "base/make_folder.h"
#include "base/native_files.h"
#include "base/safe_move.h"

namespace vantrel {

std::optional<FileFailure> MoveToSubfolder(const QString& path, const QString& name) {
    if (!IsRegularFile(path)) return FileFailure{path, SystemErrorText(ENOENT)};
    // Split by text, not by QFileInfo, so bytes that are no UTF-8 stay.
    const QString absolute = AbsolutePath(path);
    const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
    const QString target = absolute.left(slash + 1) + name;
    if (std::optional<FileFailure> failure = MakeFolder(target)) return failure;
    return MoveFileWithoutOverwrite(absolute, target + QLatin1Char('/') + absolute.mid(slash + 1));
}

}  // namespace vantrel
