#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

#include "base/file_failure.h"

namespace vantrel {

// Every writer of a whole file goes through these: the file shows its old
// content or the complete new one (synced to the device before the replace),
// and a failure leaves no temporary file and says which file and why.

// Replaces (or creates) the file with the bytes. Nothing when done.
std::optional<FileFailure> WriteFileReplacing(const QString& path, QByteArrayView bytes);

// For a writer that opens the file by name itself (a library): it writes the
// temporary name it is given and returns its reason when it failed.
using NamedFileWriter = std::function<std::optional<QString>(const QString& temporaryPath)>;
std::optional<FileFailure> WriteFileThrough(const QString& path, const NamedFileWriter& writer);

}  // namespace vantrel
