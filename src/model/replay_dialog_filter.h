#pragma once

#include "base/replay_file_patterns.h"
#include "model/control_names.h"
#include "model/window_state.h"

namespace vantrel {

// The open dialog's filter: the words in the interface language, the pattern as the files are named.
inline QString ReplayDialogFilter(const WindowState& window) {
    return window.text(ctl::Label_common_replay_files) + QStringLiteral(" (") + ReplayDialogPatterns() + u')';
}

}  // namespace vantrel
