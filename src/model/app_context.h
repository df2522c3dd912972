#pragma once

#include "model/desktop.h"
#include "model/window_state.h"

#include <QString>

namespace vantrel {

// What every page's handlers work with: the window's state, the desktop, the
// folder that stands for the executable's folder, and the current language.
struct AppContext {
    WindowState& window;
    Desktop& desktop;
    QString programDir;
    // The application-wide current language code; "ru" until start-up reads one.
    QString currentLanguage = QStringLiteral("ru");

    QString tanksIniPath() const;
};

}  // namespace vantrel
