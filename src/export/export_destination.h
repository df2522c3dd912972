#pragma once

#include <QString>
#include <optional>

#include "model/app_context.h"

namespace vantrel {

// Shows the save dialog of an export: it proposes fileName in the folder of
// the last export (the program's folder until there is one, or when that
// folder is gone). The folder of the name chosen becomes the last one.
// Nothing when the user cancels.
std::optional<QString> ChooseExportFile(AppContext& context, const QString& title, const QString& fileName,
                                        const QString& filter);

}  // namespace vantrel
