#pragma once

#include <QString>

namespace vantrel {

// Moves a file into the subfolder `name` of its own folder, under its own file
// name; the subfolder is created with any missing parents. A file of the same
// name already in the subfolder is never overwritten. True when the file was
// moved; on any failure it stays where it is.
bool MoveToSubfolder(const QString& path, const QString& name);

}  // namespace vantrel
