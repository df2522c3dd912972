#pragma once

#include "model/recording_desktop.h"

namespace vantrel::testing {

// Tests answer dialogs and read back what the model showed through the
// headless window's own recording desktop.
using FakeDesktop = RecordingDesktop;

}  // namespace vantrel::testing
