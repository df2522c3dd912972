#pragma once

#include <QString>
#include <optional>

#include "base/file_failure.h"

namespace vantrel {

// Makes the folder and any missing parents; nothing when it exists or was
// made, else the folder and the system's reason.
std::optional<FileFailure> MakeFolder(const QString& folder);

}  // namespace vantrel
