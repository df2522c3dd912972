#include "base/native_trash.h"

#include <QFile>

namespace vantrel {

// Qt's trash is the Recycle Bin here, with the Explorer's own undo.
bool MoveFileToTrash(const QString& path) { return QFile::moveToTrash(path); }

}  // namespace vantrel
