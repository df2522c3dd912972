// catalogue FOLDER: the folder in ed_AllReplaysFolder, then bt_RefreshClick;
// with --filter the text typed into the filter box after the scan.
#include "probe_command.h"
#include "probe_window.h"
#include "model/recording_desktop.h"

namespace vantrel::probe {

namespace {

void runCatalogue(ProbeContext& probe) {
    ProbeWindow w(probe);
    w.window.setText(QStringLiteral("ed_AllReplaysFolder"), probe.options.arguments.at(0));
    w.model.handlers().run(QStringLiteral("bt_RefreshClick"));
    if (probe.options.filter) {
        w.window.setText(QStringLiteral("ed_ReplaysFilter"), *probe.options.filter);
        w.model.handlers().run(QStringLiteral("ed_ReplaysFilterChange"));
    }

    probe.out.desktopEvents(probe.desktop);
    for (const char* name : {"sg_AllReplays", "sg_FavoriteReplays"})
        probe.out.table(QString::fromLatin1(name), w.window.grid(QString::fromLatin1(name)));
    probe.out.status(w.window);
}

const ProbeCommandRegistration registration({QStringLiteral("catalogue"), 1, 1, &runCatalogue});

}  // namespace
}  // namespace vantrel::probe
