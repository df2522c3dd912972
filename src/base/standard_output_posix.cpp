#include "base/standard_output.h"

namespace vantrel {

// POSIX streams never translate line ends.
void UseBinaryStandardOutput() {}

}  // namespace vantrel
