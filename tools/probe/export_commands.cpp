// html REPLAY..., xlsx REPLAY...: the series run, then the export button; each
// file the export wrote is reported by a file line.
#include "probe_command.h"
#include "probe_window.h"
#include "model/recording_desktop.h"

#include <QFileInfo>

namespace vantrel::probe {

namespace {

void runSeriesThenClick(ProbeContext& probe, const QString& handler) {
    ProbeWindow window(probe);
    RunSeries(window, probe, probe.options.arguments);
    const auto before = probe.desktop.opened.size();
    window.model.handlers().run(handler);
    probe.out.desktopEvents(probe.desktop);
    // The export hands each file it wrote to the desktop to open.
    for (auto i = before; i < probe.desktop.opened.size(); ++i) {
        const QString& target = probe.desktop.opened[i];
        if (QFileInfo(target).isFile()) probe.out.file(target);
    }
    WriteSeriesDump(probe.out, window.window);
}

void runHtml(ProbeContext& probe) { runSeriesThenClick(probe, QStringLiteral("HTMLExportClick")); }
void runXlsx(ProbeContext& probe) { runSeriesThenClick(probe, QStringLiteral("XlsExportClick")); }

const ProbeCommandRegistration html({QStringLiteral("html"), 1, -1, &runHtml});
const ProbeCommandRegistration xlsx({QStringLiteral("xlsx"), 1, -1, &runXlsx});

}  // namespace
}  // namespace vantrel::probe
