#pragma once

#include "model/app_context.h"
#include "model/handlers.h"
#include "model/window_state.h"
#include "probe_command.h"
#include "refdata/settings.h"

namespace vantrel::probe {

// The main window's state as start-up leaves it, headless: every control,
// the handlers by name, the settings and texts of the program folder's
// tanks.ini, then the call's --lang and check-box options. Text widths come
// from the fixed measurer.
class ProbeWindow {
public:
    explicit ProbeWindow(ProbeContext& probe);
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    WindowState window;
    AppContext context;
    Handlers handlers;
    Settings settings;
};

}  // namespace vantrel::probe
