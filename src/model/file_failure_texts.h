#pragma once

#include "base/file_failure.h"

namespace vantrel {

class WindowState;

// The words of the file-failure messages as the window's hidden holders hold
// them now, in the current language.
FileFailureTexts FileFailureTextsOf(const WindowState& window);

}  // namespace vantrel
