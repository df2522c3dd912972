/*
 * Ignores argc and argv and returns Qt's own list.
 */
#include "base/program_arguments.h"

#include <QCoreApplication>

namespace vantrel {

QStringList ProgramArguments(int, char**) { return QCoreApplication::arguments(); }

}  // namespace vantrel
