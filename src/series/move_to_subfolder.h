#pragma once

#include <QString>
#include <optional>

#include "base/file_failure.h"

namespace vantrel {

// Moves a file into the subfolder `name` of its own folder, under its own file
// name; the subfolder is created with any missing parents. A file of the same
// name already in the subfolder is never overwritten. Nothing when the file
// was moved; on any failure it stays where it is and the failure says why.
std::optional<FileFailure> MoveToSubfolder(const QString& path, const QString& name);

}  // namespace vantrel
