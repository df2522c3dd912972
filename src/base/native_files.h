#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <filesystem>

class QFile;
class QUrl;

namespace vantrel {

// Replay files by their real names. On POSIX a name is bytes, and Qt's file
// classes decode names as UTF-8 and drop or mangle a name that is not valid
// UTF-8, so a replay whose name holds such bytes would vanish from the
// catalogue and could be neither opened nor moved. Here a name keeps its
// bytes: a byte that does not decode stands in the text as the lone surrogate
// U+DC00 + byte, which no valid name produces, so every name goes back to the
// bytes it came from. On Windows a name is UTF-16, which a QString holds as it
// is: nothing is escaped there.

// The bytes the file system knows the path by (UTF-8 on Windows, whose
// names are not bytes).
QByteArray NativePath(const QString& path);
// The text of a path the file system gave as bytes.
QString PathFromNative(QByteArrayView bytes);

// The path made absolute against the working folder, keeping every byte
// (QFileInfo::absoluteFilePath would turn a byte that is no UTF-8 into
// U+FFFD, naming another file); "." and ".." parts are resolved.
QString AbsolutePath(const QString& path);

// The path for std::filesystem: made from the bytes on POSIX and from the
// UTF-16 text on Windows, never from a UTF-8 std::string (which Windows
// would read in its ANSI code page).
std::filesystem::path FileSystemPath(const QString& path);

// The name to give a C library that opens the file itself with fopen: the
// bytes on POSIX; UTF-8 on Windows, where such a library widens its names.
QByteArray LibraryFileName(const QString& path);

// The local path a file: address names, by its bytes: a file manager writes a
// byte that is no UTF-8 as a percent escape, which Qt's own local-file text
// turns into the replacement character.
QString PathFromFileUrl(const QUrl& url);

// Only regular files, and links to them, are replay files: a FIFO, a device
// or a socket named like a replay is none (a FIFO would block its reader
// until a writer comes, and a device never ends).
bool IsRegularFile(const QString& path);

// Whether both paths name one file (the same path, or two links to one file).
bool SameFile(const QString& a, const QString& b);

// Opens a regular file for reading, never blocking: false, the file closed,
// when path names anything else or cannot be opened. The type is checked on
// the open handle, so a file swapped for a FIFO meanwhile is refused too.
bool OpenRegularFile(QFile& file, const QString& path);

// The same for a file that writers replace now and then (tanks.ini). The
// handle never holds a replace back; on Windows a replace under way holds the
// file for a moment, and the open waits for it, a short bounded time.
bool OpenRegularFileWaitingForWriter(QFile& file, const QString& path);

// Tells the system that the open file is read at scattered places, so it
// reads ahead less; only advice, a system without it reads the same bytes.
void AdviseRandomAccess(QFile& file);

// The full paths of the regular files of a folder (given with its trailing
// separator) whose names match one of the wildcard masks, letter case
// ignored: each file once, those of the first mask first, otherwise in no
// particular order; subfolders are not searched. The folder is read once,
// whatever the number of masks.
QStringList ListRegularFiles(const QString& folderWithSeparator, const QStringList& masks);

}  // namespace vantrel
