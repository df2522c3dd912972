#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// The replay paths of the program's arguments (the program's own name
// first, as QCoreApplication gives them): file addresses from a file manager
// become local paths, relative paths are taken from workingDir.
QStringList ReplayArguments(const QStringList& arguments, const QString& workingDir);

}  // namespace vantrel
