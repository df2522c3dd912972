/*
 * Passes each argument through PathFromNative, so bytes that are no UTF-8 survive escaped.
 */
#include "base/program_arguments.h"

#include "base/native_files.h"

namespace vantrel {

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(PathFromNative(argv[i]));
    return arguments;
}

}  // namespace vantrel
