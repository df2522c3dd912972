#include "model/file_failure_texts.h"

#include "model/window_state.h"

namespace vantrel {

FileFailureTexts FileFailureTextsOf(const WindowState& window) {
    return {window.text(QLatin1String(file_failure_holders::kOneFile)),
            window.text(QLatin1String(file_failure_holders::kFileCount))};
}

}  // namespace vantrel
