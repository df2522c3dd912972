#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "base/file_failure.h"

namespace vantrel {

// Writes the lines in UTF-8, each one followed by CR LF, without a
// byte order mark, replacing any file of that name. The file appears only
// once it is complete. Returns the file and why when it cannot be written.
std::optional<FileFailure> WriteTextLinesFile(const QString& path, const QStringList& lines);
// The same behind UTF-8's byte order mark: without it spreadsheets on Windows
// read a CSV in the system's code page and garble every Cyrillic name.
std::optional<FileFailure> WriteCsvFile(const QString& path, const QStringList& lines);

}  // namespace vantrel
