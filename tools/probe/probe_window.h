#pragma once

#include "model/app_context.h"
#include "model/handlers.h"
#include "model/window_state.h"
#include "probe_command.h"

namespace vantrel::probe {

// The main window's state as the application creates it, headless: every
// control, the design-time state, then the creation handler (settings of
// tanks.ini, language) with the call's options applied after it. The
// start-up scan of the catalogue is left out, as are the dialogs a language
// change would open: a probe command runs one command only.
class ProbeWindow {
public:
    explicit ProbeWindow(ProbeContext& probe);

    WindowState window;
    AppContext context;
    Handlers handlers;

    // Creation handler steps owned by pages; set before startUp().
    std::function<void()> initCatalogueSort;
    void startUp();

private:
    ProbeContext& probe_;
};

}  // namespace vantrel::probe
