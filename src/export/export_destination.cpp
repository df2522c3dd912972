/*
 * Proposes a name and a folder for an export and remembers the folder the user picked in the
 * shared AppContext.
 */
#include "export/export_destination.h"

#include <QFileInfo>

#include "base/program_dir.h"

namespace vantrel {

QString SeriesExportFileName(const QDateTime& localTime, const QString& extension) {
    // The time is written with dots because Windows allows no ":" in file names.
    return QStringLiteral("ExportAllies_") + localTime.toString(QStringLiteral("yyyy.MM.dd HH.mm.ss")) + u'.' +
           extension;
}

std::optional<QString> ChooseExportFile(AppContext& context, const QString& title, const QString& fileName,
                                        const QString& filter) {
    const QString& last = context.exportFolder;
    const QString folder = !last.isEmpty() && QFileInfo(last).isDir() ? last : context.programDir;
    std::optional<QString> chosen = context.desktop.chooseSaveFile(title, besideProgram(folder, fileName), filter);
    // Set only after a choice, so cancelling keeps the earlier folder.
    if (chosen) context.exportFolder = QFileInfo(*chosen).absolutePath();
    return chosen;
}

}  // namespace vantrel
