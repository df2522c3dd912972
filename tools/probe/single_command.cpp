// single REPLAY: the replay in ReplayPath, then the battle page's analysis.
#include "base/conversion_error.h"
#include "probe_command.h"
#include "single_command.h"
#include "probe_window.h"
#include "model/recording_desktop.h"
#include "model/control_names.h"
#include "model/result_labels.h"

namespace vantrel::probe {

void OpenSingleBattle(ProbeContext& probe, ProbeWindow& w) {
    try {
        // at(0) has no fallback, so the command needs at least one argument.
        w.model.OpenAsSingleBattle(probe.options.arguments.at(0));
    } catch (const ConversionError& error) {
        // The window's handler boundary.
        probe.desktop.showMessage(error.message(), Desktop::Buttons::Ok);
    }
}

void WriteSingleDump(ProbeContext& probe, ProbeWindow& w) {
    ProbeWriter& out = probe.out;
    // Desktop events come first, which puts a conversion error's message ahead of the tables and
    // labels.
    out.desktopEvents(probe.desktop);
    for (const auto grid : {ctl::AlliesGrid, ctl::EnemiesGrid}) out.table(grid, w.window.grid(grid));
    for (const Control label : kBattleResultLabels) out.label(w.window, label);
    for (const Control label : kDetailResultLabels) out.label(w.window, label);
    out.status(w.window);
}

namespace {

// The window is built before the replay is opened, so the language and check boxes from the
// options are already set when the analysis runs.
void runSingle(ProbeContext& probe) {
    ProbeWindow w(probe);
    OpenSingleBattle(probe, w);
    WriteSingleDump(probe, w);
}

const ProbeCommandRegistration registration({QStringLiteral("single"), 1, 1, &runSingle});

}  // namespace
}  // namespace vantrel::probe
