/*
 * Joins the lines into one byte block and writes it in a single call; the two writers differ only
 * in their opening bytes.
 */
#include "export/text_lines_file.h"

#include "base/safe_write.h"

namespace vantrel {

namespace {

// With no lines, bytes is written as passed: an empty file, or the mark alone.
std::optional<FileFailure> writeLines(const QString& path, QByteArray bytes, const QStringList& lines) {
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return WriteFileReplacing(path, bytes);
}

}  // namespace

std::optional<FileFailure> WriteTextLinesFile(const QString& path, const QStringList& lines) {
    return writeLines(path, QByteArray(), lines);
}

std::optional<FileFailure> WriteCsvFile(const QString& path, const QStringList& lines) {
    return writeLines(path, QByteArray("\xEF\xBB\xBF"), lines);
}

}  // namespace vantrel
