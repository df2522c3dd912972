// catalogue FOLDER: the folder in ed_AllReplaysFolder, then bt_RefreshClick;
// with --filter the text typed into the filter box after the scan.
#include "probe_command.h"
#include "probe_window.h"
#include "model/recording_desktop.h"
#include "model/control_names.h"

namespace vantrel::probe {

namespace {

void runCatalogue(ProbeContext& probe) {
    ProbeWindow w(probe);
    RunCatalogue(w, probe);

    probe.out.desktopEvents(probe.desktop);
    for (const auto name : {ctl::sg_AllReplays, ctl::sg_FavoriteReplays})
        probe.out.table(name, w.window.grid(name));
    probe.out.status(w.window);
}

const ProbeCommandRegistration registration({QStringLiteral("catalogue"), 1, 1, &runCatalogue});

}  // namespace
}  // namespace vantrel::probe
