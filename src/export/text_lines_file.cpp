#include "export/text_lines_file.h"

#include "base/safe_write.h"

namespace vantrel {

std::optional<QString> WriteTextLinesFile(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    if (const std::optional<FileFailure> failure = WriteFileReplacing(path, bytes))
        return FileFailureMessage(*failure);
    return std::nullopt;
}

}  // namespace vantrel
