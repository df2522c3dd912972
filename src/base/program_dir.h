#pragma once

#include <QDir>
#include <QString>

namespace vantrel {

// The folder that stands for the executable's folder: tanks.ini and the
// export files live there. The window passes the application's folder, the
// probe its --program-dir.
inline QString besideProgram(const QString& programDir, const QString& fileName) {
    return QDir(programDir).filePath(fileName);
}

}  // namespace vantrel
