/*
 * Reads both words from the window at each call, so a language change shows.
 */
#include "model/file_failure_texts.h"

#include "model/window_state.h"

namespace vantrel {

FileFailureTexts FileFailureTextsOf(const WindowState& window) {
    return {window.text(ctl::Label_common_file_failure), window.text(ctl::Label_common_file_failures_count)};
}

}  // namespace vantrel
