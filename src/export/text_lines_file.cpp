/*
 * Gathers all lines in one memory buffer, then passes it to WriteFileReplacing, whose result is
 * returned unchanged.
 */
#include "export/text_lines_file.h"

#include "base/safe_write.h"

namespace vantrel {

std::optional<FileFailure> WriteTextLinesFile(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return WriteFileReplacing(path, bytes);
}

}  // namespace vantrel
