#include "series/move_to_subfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantrel {

bool MoveToSubfolder(const QString& path, const QString& name) {
    const QFileInfo file(path);
    if (!file.isFile()) return false;
    const QDir folder = file.absoluteDir();
    const QString target = folder.filePath(name);
    if (!QDir().mkpath(target)) return false;
    const QString destination = QDir(target).filePath(file.fileName());
    // QFile::rename refuses an existing destination, so nothing is overwritten.
    if (QFileInfo::exists(destination)) return false;
    return QFile::rename(file.absoluteFilePath(), destination);
}

}  // namespace vantrel
