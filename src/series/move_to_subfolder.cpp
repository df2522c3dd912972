/*
 * Moves a file one folder down, stopping at the first step that fails and handing back its
 * failure.
 */
#include "series/move_to_subfolder.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "base/make_folder.h"
#include "base/native_files.h"
#include "base/safe_move.h"

namespace vantrel {

std::optional<FileFailure> MoveToSubfolder(const QString& path, const QString& name) {
    const QFileInfo file(path);
    // Tested before the folder is made, so a missing file or a directory leaves no new subfolder
    // behind.
    if (!IsRegularFile(path)) return FileFailure{path, SystemErrorText(ENOENT)};
    const QDir folder = file.absoluteDir();
    const QString target = folder.filePath(name);
    if (std::optional<FileFailure> failure = MakeFolder(target)) return failure;
    return MoveFileWithoutOverwrite(file.absoluteFilePath(), QDir(target).filePath(file.fileName()));
}

}  // namespace vantrel
