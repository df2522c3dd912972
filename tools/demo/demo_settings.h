#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "base/file_failure.h"
#include "demo_tanks.h"

namespace vantrel::demo {

// Writes the names of the tanks into their nation sections of tanks.ini in
// the language of its LangTanks, keeping names already there, and, when the
// file names no catalogue folder yet, points the catalogue at replaysFolder
// with the start-up processing switched on. Every other setting stays as it
// was. Nothing when done; the file is unchanged when it could not be written.
std::optional<FileFailure> WriteDemoSettings(const QString& tanksIniPath, const QString& replaysFolder,
                                             const std::vector<const DemoTank*>& tanks);

}  // namespace vantrel::demo
