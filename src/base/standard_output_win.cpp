/*
 * Switches stdout and stderr to binary mode through their C runtime descriptors.
 */
#include "base/standard_output.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace vantrel {

void UseBinaryStandardOutput() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace vantrel
