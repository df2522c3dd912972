#pragma once

#include <QStringList>

namespace vantrel {

// The command line, the program's own name first. On POSIX each argument is
// taken by its bytes (a replay whose name is no UTF-8 opens too); on Windows
// from the UTF-16 command line, since argv there is in the ANSI code page and
// loses every letter outside it. Call it once the application object exists.
QStringList ProgramArguments(int argc, char** argv);

}  // namespace vantrel
