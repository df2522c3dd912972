#pragma once

#include <QByteArray>

namespace vantrel::testing {

// Files reached through the POSIX calls by their names' bytes, past Qt's file
// classes: for names that are not valid UTF-8.
bool WriteByteNamedFile(const QByteArray& path, const QByteArray& bytes);
bool ByteNamedFileExists(const QByteArray& path);
// The file's bytes; empty when it cannot be read.
QByteArray ReadByteNamedFile(const QByteArray& path);

// Removes a folder with everything in it, names Qt cannot read included (a
// QTemporaryDir alone leaves those behind).
void RemoveFolderTree(const QByteArray& path);

// A file name holding the byte 0xFF, which no UTF-8 text holds.
inline QByteArray NameWithByteFF() { return QByteArrayLiteral("r\xff\xfe-\xd0\xb1\xd0\xbe\xd0\xb9.wotreplay"); }

}  // namespace vantrel::testing
