#include "probe_window.h"

#include "base/conversion_error.h"
#include "series/series_grids.h"
#include "model/recording_desktop.h"

namespace vantrel::probe {

namespace {

// The value labels of the page "Дополнительно", left block then right block,
// and the two hidden counters.
const char* const kAuthorLabels[] = {
    "Label_m_battles",       "Label_m_shots",         "Label_m_hehits",       "Label_m_hits",
    "Label_m_accuracy",      "Label_m_pierced",       "Label_m_dmg",          "Label_m_dmgpershot",
    "Label_m_dmgrecieved",   "Label_m_shotsReceived", "Label_m_dmgpergot",    "Label_m_potentialgot",
    "Label_m_potencpershot", "Label_m_pottorecieved", "Label_m_spotted",      "Label_m_support",
    "Label_m_tracks",        "Label_m_damaged",       "Label_m_killed",       "Label_m_capture",
    "Label_m_defend",        "Label_m_lifetime",      "Label_m_lifetimeproc", "Label_m_survive",
    "Label_m_mileage",       "Label_m_exp",           "Label_m_silver",       "Label_m_ammo",
    "Label_m_repair",        "Label_m_equip",         "Label_m_profit",       "Label_m_wins",
    "Label_m_duration"};

}  // namespace

ProbeWindow::ProbeWindow(ProbeContext& probe) : model(window, probe.desktop, probe.options.programDir) {
    model.handlers().run(QStringLiteral("FormCreate"));
    if (probe.options.lang) {
        window.setText(QStringLiteral("cb_language_selector"), *probe.options.lang);
        model.ChangeLanguage(*probe.options.lang, false);
    }
    if (probe.options.additional) window.setChecked(QStringLiteral("MultiAdditional"), true);
    if (probe.options.group) window.setChecked(QStringLiteral("MultiGroupPlayers"), true);
    if (probe.options.toBegin) window.setChecked(QStringLiteral("MultiToBegin"), true);
}

void RunSeries(ProbeWindow& window, ProbeContext& probe, const QStringList& paths) {
    ListControl& list = window.window.list(QStringLiteral("Label_replaysList"));
    list.clear();
    for (const QString& path : paths) list.add(path);
    try {
        window.model.handlers().run(QStringLiteral("SeriesAnalysisButtonClick"));
    } catch (const ConversionError& error) {
        probe.desktop.showMessage(error.message(), Desktop::Buttons::Ok);
    }
}

void WriteSeriesDump(ProbeWriter& out, const WindowState& window) {
    for (const QString& name : kSeriesGridNames) out.table(name, window.grid(name));
    out.table(QStringLiteral("SeriesGridSummary"), window.grid(QStringLiteral("SeriesGridSummary")));
    for (const char* label : kAuthorLabels) out.label(window, QString::fromLatin1(label));
    out.status(window);
}

}  // namespace vantrel::probe
