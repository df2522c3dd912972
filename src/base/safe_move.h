#pragma once

#include <QString>
#include <optional>

#include "base/file_failure.h"

namespace vantrel {

// Moves a file and never overwrites: fails, with both files untouched, when
// the target exists. Within one file system the file is renamed; across file
// systems its content is copied beside the target without a name, synced,
// named and only then is the original removed, so a failure (a full disk, a
// killed process) leaves the original and no partial copy. Nothing when done;
// the failure names the file that could not be written.
std::optional<FileFailure> MoveFileWithoutOverwrite(const QString& from, const QString& to);

}  // namespace vantrel
