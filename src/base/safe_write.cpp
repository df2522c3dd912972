/*
 * Writes whole files by way of a TemporaryFile, whose destructor clears away content that was not
 * published.
 */
#include "base/safe_write.h"

#include "base/temporary_file.h"

namespace vantrel {

std::optional<FileFailure> WriteFileReplacing(const QString& path, QByteArrayView bytes) {
    TemporaryFile file(path);
    if (file.open() && file.write(bytes) && file.publish(TemporaryFile::Publish::Replace)) return std::nullopt;
    return file.failure();
}

std::optional<FileFailure> WriteFileThrough(const QString& path, const NamedFileWriter& writer) {
    TemporaryFile file(path, TemporaryFile::Naming::Named);
    if (!file.open()) return file.failure();
    // The file's own descriptor stays open meanwhile and publish() syncs through it, so the writer
    // must fill this very file, not put another in its place.
    if (const std::optional<QString> reason = writer(file.temporaryPath()))
        return FileFailure{file.target(), *reason};
    if (!file.publish(TemporaryFile::Publish::Replace)) return file.failure();
    return std::nullopt;
}

}  // namespace vantrel
