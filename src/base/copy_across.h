#pragma once

#include <QString>
#include <optional>

#include "base/file_failure.h"

namespace vantrel {

// Moves a file to another file system (where no rename reaches): its content
// is copied beside the target without a name, synced, named without replacing
// anything, and only then is the original removed. A failure leaves the
// original and no partial copy. Nothing when done.
std::optional<FileFailure> MoveAcrossFileSystems(const QString& from, const QString& to);

}  // namespace vantrel
