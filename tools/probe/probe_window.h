#pragma once

#include "probe_command.h"
#include "window/vantrel_model.h"

#include <memory>

namespace vantrel::probe {

// The main window's state as the probe's commands start from it: created,
// started up from the program folder's tanks.ini, then the options applied
// as if the user had set them.
class ProbeWindow {
public:
    explicit ProbeWindow(ProbeContext& context);

    WindowState& window() { return window_; }
    VantrelModel& model() { return *model_; }
    AppContext& context() { return model_->context(); }
    Handlers& handlers() { return model_->handlers(); }

private:
    WindowState window_;
    std::unique_ptr<VantrelModel> model_;
};

}  // namespace vantrel::probe
