#include "series/move_to_subfolder.h"

#include <QDir>
#include <QFileInfo>

#include "base/native_files.h"

namespace vantrel {

bool MoveToSubfolder(const QString& path, const QString& name) {
    const QFileInfo file(path);
    if (!IsRegularFile(path)) return false;
    const QDir folder = file.absoluteDir();
    const QString target = folder.filePath(name);
    if (!QDir().mkpath(target)) return false;
    const QString destination = QDir(target).filePath(file.fileName());
    return RenameWithoutReplace(file.absoluteFilePath(), destination);
}

}  // namespace vantrel
