#pragma once

#include "probe_command.h"
#include "window/vantrel_model.h"

namespace vantrel::probe {

// The main window's model as the application starts it (FormCreate: settings,
// language), then the probe's --lang and option check boxes.
struct ProbeWindow {
    explicit ProbeWindow(ProbeContext& probe);
    WindowState window;
    VantrelModel model;
};

// Fills Label_replaysList with the paths (it sorts itself) and runs
// SeriesAnalysisButtonClick; a conversion error is shown as the window's
// handler boundary shows it. With --switch-lang the language selector then
// takes the code, as the user picks it.
void RunSeries(ProbeWindow& window, ProbeContext& probe, const QStringList& paths);
// Puts the first argument into ed_AllReplaysFolder and runs bt_RefreshClick;
// with --filter, types the text into the filter box after the scan.
void RunCatalogue(ProbeWindow& window, const ProbeContext& probe);
// The series dump: the six tables, the values of the page "Дополнительно", status.
void WriteSeriesDump(ProbeWriter& out, const WindowState& window);

}  // namespace vantrel::probe
