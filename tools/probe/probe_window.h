#pragma once

#include "model/app_context.h"
#include "model/handlers.h"
#include "model/window_state.h"
#include "probe_command.h"

#include <memory>

namespace vantrel::probe {

// The main window's state as the application starts it: the controls, the
// start-up (settings, language), then the probe's --lang and option check
// boxes. Pages register their handlers into `handlers`.
struct ProbeWindow {
    explicit ProbeWindow(ProbeContext& probe);
    WindowState window;
    AppContext context;
    Handlers handlers;
};

}  // namespace vantrel::probe
