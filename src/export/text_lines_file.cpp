#include "export/text_lines_file.h"

#include "base/safe_write.h"
#include "export/windows1251.h"

namespace vantrel {

std::optional<QString> WriteTextLinesFile(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += EncodeWindows1251(line);
        bytes += "\r\n";
    }
    if (const std::optional<FileFailure> failure = WriteFileReplacing(path, bytes))
        return FileFailureMessage(*failure);
    return std::nullopt;
}

}  // namespace vantrel
