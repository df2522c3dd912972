#pragma once

#include "model/desktop.h"
#include "model/page_calls.h"
#include "model/status_report.h"
#include "model/window_placement.h"
#include "model/window_state.h"
#include "refdata/ini_snapshot.h"
#include "refdata/tank_names.h"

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
    // Read with the settings at start-up, handed back by the window before it closes.
    WindowPlacement placement{};
    // The folder the last export was saved into (setting ExportFolder); empty
    // until one is chosen, and the exports then propose the program's folder.
    QString exportFolder = QString();

    // The other pages, for a page that hands work on (set by the window's model).
    PageCalls* pageCalls = nullptr;

    // The status bar's last report, said again after a change of language.
    StatusReport statusReport = StatusReport();

    // tanks.ini as an analysis reads it: read again only when the file changed.
    IniSnapshot tanksIniSnapshot = IniSnapshot();

    QString tanksIniPath() const;
    const IniStore& tanksIniForReading() { return tanksIniSnapshot.current(tanksIniPath()); }
    // The other pages; throws std::logic_error when none are connected.
    PageCalls& pages() const;
};

// The tank names of the program folder in the current language.
TankNames TankNamesFor(const AppContext& context, const IniStore& store);

}  // namespace vantrel
