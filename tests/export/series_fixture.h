#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "model/app_context.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "support/fake_desktop.h"
#include "support/print_text.h"

namespace vantrel::testing {

// A window whose series tables hold a small finished series, a recording
// desktop, and a temporary folder that stands for the program's folder.
struct SeriesFixture {
    SeriesFixture();

    // Replaces a table's size and texts: one list per row, title rows first.
    void fillGrid(GridId name, const std::vector<QStringList>& rows);

    QTemporaryDir folder;
    WindowState window;
    FakeDesktop desktop;
    AppContext context{window, desktop, QString()};
};

// The texts the series tables of SeriesFixture hold, row by row.
std::vector<QStringList> ExperienceRows();

}  // namespace vantrel::testing
