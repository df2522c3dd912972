/*
 * Drives the window's model from the probe's options. A run function puts its input into the
 * window state first and then calls the matching handler, and WriteSeriesDump reads the outcome
 * back from that same state. The dump therefore has to come after the run.
 */
#include "probe_window.h"

#include "base/conversion_error.h"
#include "series/series_grids.h"
#include "model/recording_desktop.h"
#include "model/control_names.h"
#include "model/result_labels.h"

namespace vantrel::probe {

// The struct declares window before model, so window is already constructed when model receives
// it; swapping the two members would break that.
ProbeWindow::ProbeWindow(ProbeContext& probe) : model(window, probe.desktop, probe.options.programDir) {
    model.handlers().FormCreate();
    if (probe.options.lang) {
        window.setText(ctl::cb_language_selector, *probe.options.lang);
        model.ChangeLanguage(*probe.options.lang, false);
    }
    if (probe.options.additional) window.setChecked(ctl::MultiAdditional, true);
    if (probe.options.group) window.setChecked(ctl::MultiGroupPlayers, true);
    if (probe.options.toBegin) window.setChecked(ctl::MultiToBegin, true);
}

void RunSeries(ProbeWindow& window, ProbeContext& probe, const QStringList& paths) {
    ListControl& list = window.window.list(ctl::Label_replaysList);
    list.clear();
    for (const QString& path : paths) list.add(path);
    try {
        // Only a ConversionError ends here. The message is then shown and the language switch
        // below still takes place, so a failed run can be dumped too.
        window.model.handlers().SeriesAnalysisButtonClick();
    } catch (const ConversionError& error) {
        probe.desktop.showMessage(error.message(), Desktop::Buttons::Ok);
    }
    // A pick in the language selector, as the user makes it after the run.
    if (probe.options.switchLang) {
        window.window.setText(ctl::cb_language_selector, *probe.options.switchLang);
        window.model.handlers().cb_language_selectorChange();
    }
}

void RunCatalogue(ProbeWindow& window, const ProbeContext& probe) {
    window.window.setText(ctl::ed_AllReplaysFolder, probe.options.arguments.at(0));
    window.model.handlers().bt_RefreshClick();
    // A filter that is given but empty still goes through the handler; only an absent one skips
    // it.
    if (probe.options.filter) {
        window.window.setText(ctl::ed_ReplaysFilter, *probe.options.filter);
        window.model.handlers().ed_ReplaysFilterChange();
    }
}

void WriteSeriesDump(ProbeWriter& out, const WindowState& window) {
    for (const GridId name : kSeriesGridNames) out.table(name, window.grid(name));
    out.table(ctl::SeriesGridSummary, window.grid(ctl::SeriesGridSummary));
    for (const Control label : kAuthorValueLabels) out.label(window, label);
    out.status(window);
}

}  // namespace vantrel::probe
