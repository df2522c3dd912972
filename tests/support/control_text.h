#pragma once

#include "model/control_names.h"

namespace vantrel::testing {

// A control and the text a test puts into it or expects of it.
struct ControlText {
    Control control;
    const char* text;
};

}  // namespace vantrel::testing
