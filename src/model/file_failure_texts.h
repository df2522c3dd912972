#pragma once

#include "base/file_failure.h"

namespace vantrel {

class WindowState;

// The hidden holders of the file-failure messages' words.
namespace file_failure_holders {
inline constexpr char kOneFile[] = "Label_common_file_failure";
inline constexpr char kFileCount[] = "Label_common_file_failures_count";
}  // namespace file_failure_holders

// The words as the window holds them now, in the current language.
FileFailureTexts FileFailureTextsOf(const WindowState& window);

}  // namespace vantrel
