#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "model/app_context.h"

namespace vantrel {

// The name an export of the series proposes: "ExportAllies_" and the local
// time as yyyy.mm.dd hh.nn.ss, then the extension: the page's
// "ExportAllies_2019.11.21 14.05.09.htm", the workbook's ".xlsx".
QString SeriesExportFileName(const QDateTime& localTime, const QString& extension);

// Shows the save dialog of an export: it proposes fileName in the folder of
// the last export (the program's folder until there is one, or when that
// folder is gone). The folder of the name chosen becomes the last one.
// Nothing when the user cancels.
std::optional<QString> ChooseExportFile(AppContext& context, const QString& title, const QString& fileName,
                                        const QString& filter);

}  // namespace vantrel
