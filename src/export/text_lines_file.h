#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "base/file_failure.h"

namespace vantrel {

// Writes the lines in UTF-8, each one followed by CR LF, without a
// byte-order mark, replacing any file of that name. The file appears only
// once it is complete. Returns the file and why when it cannot be written.
std::optional<FileFailure> WriteTextLinesFile(const QString& path, const QStringList& lines);

}  // namespace vantrel
