// series REPLAY...: the replays into Label_replaysList, then the series run.
#include "probe_command.h"
#include "probe_window.h"
#include "model/recording_desktop.h"

namespace vantrel::probe {

namespace {

void runSeries(ProbeContext& probe) {
    ProbeWindow window(probe);
    RunSeries(window, probe, probe.options.arguments);
    probe.out.desktopEvents(probe.desktop);
    WriteSeriesDump(probe.out, window.window);
}

const ProbeCommandRegistration registration({QStringLiteral("series"), 1, -1, &runSeries});

}  // namespace
}  // namespace vantrel::probe
