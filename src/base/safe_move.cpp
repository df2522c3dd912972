#include "base/safe_move.h"

#include <cerrno>

#include "base/copy_across.h"
#include "base/file_renames.h"

namespace vantrel {

namespace {

FileFailure failed(const QString& path, int error) { return FileFailure{path, SystemErrorText(error)}; }

}  // namespace

std::optional<FileFailure> MoveFileWithoutOverwrite(const QString& from, const QString& to) {
    if (RenameWithoutReplace(from, to)) {
        SyncFolderOf(to);
        return std::nullopt;
    }
    if (errno != EXDEV) return failed(to, errno);
    return MoveAcrossFileSystems(from, to);
}

}  // namespace vantrel
