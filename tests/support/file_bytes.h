/*
 * Reads and writes whole files for tests and makes content large enough to fill a small disk.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vantrel::testing {

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    // The marker text keeps an unreadable file apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Without flush, a full disk might show only after true was returned.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

// Content that no small disk takes: 256 KiB of a repeating pattern.
inline QByteArray largeContent() {
    QByteArray bytes;
    for (int i = 0; i < 256 * 1024; ++i) bytes += char('a' + i % 26);
    return bytes;
}

}  // namespace vantrel::testing
