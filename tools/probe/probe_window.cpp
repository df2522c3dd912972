#include "probe_window.h"

#include "base/conversion_error.h"
#include "series/series_grids.h"
#include "model/recording_desktop.h"
#include "model/control_names.h"

namespace vantrel::probe {

namespace {

// The value labels of the page "Дополнительно", left block then right block,
// and the two hidden counters.
const Control kAuthorLabels[] = {
    ctl::Label_m_battles,       ctl::Label_m_shots,         ctl::Label_m_hehits,       ctl::Label_m_hits,
    ctl::Label_m_accuracy,      ctl::Label_m_pierced,       ctl::Label_m_dmg,          ctl::Label_m_dmgpershot,
    ctl::Label_m_dmgrecieved,   ctl::Label_m_shotsReceived, ctl::Label_m_dmgpergot,    ctl::Label_m_potentialgot,
    ctl::Label_m_potencpershot, ctl::Label_m_pottorecieved, ctl::Label_m_spotted,      ctl::Label_m_support,
    ctl::Label_m_tracks,        ctl::Label_m_damaged,       ctl::Label_m_killed,       ctl::Label_m_capture,
    ctl::Label_m_defend,        ctl::Label_m_lifetime,      ctl::Label_m_lifetimeproc, ctl::Label_m_survive,
    ctl::Label_m_mileage,       ctl::Label_m_exp,           ctl::Label_m_silver,       ctl::Label_m_ammo,
    ctl::Label_m_repair,        ctl::Label_m_equip,         ctl::Label_m_profit,       ctl::Label_m_wins,
    ctl::Label_m_duration};

}  // namespace

ProbeWindow::ProbeWindow(ProbeContext& probe) : model(window, probe.desktop, probe.options.programDir) {
    model.handlers().run(on::FormCreate);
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
        window.model.handlers().run(on::SeriesAnalysisButtonClick);
    } catch (const ConversionError& error) {
        probe.desktop.showMessage(error.message(), Desktop::Buttons::Ok);
    }
}

void WriteSeriesDump(ProbeWriter& out, const WindowState& window) {
    for (const Control name : kSeriesGridNames) out.table(name, window.grid(name));
    out.table(ctl::SeriesGridSummary, window.grid(ctl::SeriesGridSummary));
    for (const Control label : kAuthorLabels) out.label(window, label);
    out.status(window);
}

}  // namespace vantrel::probe
