// html REPLAY..., xlsx REPLAY...: the series run, then the export button; each
// file the export wrote is reported by a file line.
#include "probe_command.h"
#include "probe_window.h"
#include "model/recording_desktop.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace vantrel::probe {

namespace {

// The files of the program folder with their last change, to see what an export wrote.
QMap<QString, QDateTime> folderFiles(const QString& folder) {
    QMap<QString, QDateTime> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        files.insert(info.absoluteFilePath(), info.lastModified());
    return files;
}

void runSeriesThenClick(ProbeContext& probe, Handlers::Action Handlers::*click) {
    ProbeWindow window(probe);
    RunSeries(window, probe, probe.options.arguments);
    const auto before = probe.desktop.opened.size();
    const QMap<QString, QDateTime> filesBefore = folderFiles(probe.options.programDir);
    (window.model.handlers().*click)();
    probe.out.desktopEvents(probe.desktop);
    // The export hands the file it is about to the desktop to open; the files
    // written beside it (the page's summary) follow in name order.
    QStringList reported;
    for (auto i = before; i < probe.desktop.opened.size(); ++i) {
        const QString& target = probe.desktop.opened[i];
        if (QFileInfo(target).isFile()) reported << QFileInfo(target).absoluteFilePath();
    }
    const QMap<QString, QDateTime> filesAfter = folderFiles(probe.options.programDir);
    for (auto it = filesAfter.cbegin(); it != filesAfter.cend(); ++it)
        if (filesBefore.value(it.key()) != it.value() && !reported.contains(it.key())) reported << it.key();
    for (const QString& file : reported) probe.out.file(file);
    WriteSeriesDump(probe.out, window.window);
}

void runHtml(ProbeContext& probe) { runSeriesThenClick(probe, &Handlers::HTMLExportClick); }
void runXlsx(ProbeContext& probe) { runSeriesThenClick(probe, &Handlers::XlsExportClick); }

const ProbeCommandRegistration html({QStringLiteral("html"), 1, -1, &runHtml});
const ProbeCommandRegistration xlsx({QStringLiteral("xlsx"), 1, -1, &runXlsx});

}  // namespace
}  // namespace vantrel::probe
