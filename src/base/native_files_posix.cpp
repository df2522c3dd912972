/*
 * Carries file names between POSIX bytes and QString without losing a byte, and builds the file
 * operations on that. PathFromNative keeps each byte outside valid UTF-8 as a lone low surrogate
 * and NativePath turns it back, so a name from a listing can be opened again. Functions that reach
 * the file system by name convert it with NativePath for the system call. Opening tests the name
 * first and then the descriptor it got; listing matches a readable form of the name but returns
 * the real one.
 */
#include "base/native_files.h"

#include "base/wildcard_masks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUtf8StringView>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

// A byte that is no UTF-8 is stored as this base plus its value: 0xFF becomes U+DCFF. Bytes below
// 0x80 are valid by themselves, so escapes start at 0xDC80.
constexpr char16_t kEscapeBase = 0xDC00;

bool isEscapedByte(char16_t c) { return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF; }

// The length of the valid UTF-8 sequence at bytes[i], or 0 when none starts there.
qsizetype validSequenceLength(QByteArrayView bytes, qsizetype i) {
    const auto byte = [&](qsizetype k) { return quint8(bytes[k]); };
    const quint8 lead = byte(i);
    if (lead < 0x80) return 1;
    qsizetype length = 0;
    char32_t min = 0;
    char32_t code = 0;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and a lead above 0xF4 only codes
    // past 0x10FFFF, so they get no length.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end is invalid; the test also keeps the loop inside the view.
    if (i + length > bytes.size()) return 0;
    for (qsizetype k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // E0 80 80 gives 0, below its minimum 0x800, so it is overlong. ED B2 80 gives 0xDC80, which
    // would be confused with the escape of a single byte 0x80; refusing surrogates keeps the two
    // apart.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool isRegular(const struct stat& status) { return S_ISREG(status.st_mode); }

// The name as a regular expression can read it: an escaped byte is no valid
// UTF-16, which makes every match fail, so it stands as the replacement character.
QString matchable(QString name) {
    for (qsizetype i = 0; i < name.size(); ++i)
        if (isEscapedByte(name[i].unicode()) && !(i > 0 && name[i - 1].isHighSurrogate()))
            name[i] = QChar::ReplacementCharacter;
    return name;
}

}  // namespace

QString PathFromNative(QByteArrayView bytes) {
    if (QUtf8StringView(bytes.data(), bytes.size()).isValidUtf8()) return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = validSequenceLength(bytes, i);
        if (length == 0) {
            // Only one byte is consumed, so a valid sequence may start right after it: 61 FF 62
            // becomes "a", U+DCFF, "b".
            text.append(QChar(char16_t(kEscapeBase + quint8(bytes[i]))));
            ++i;
        } else {
            text.append(QString::fromUtf8(bytes.sliced(i, length)));
            i += length;
        }
    }
    return text;
}

QByteArray NativePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    // The first unit not yet written. Ordinary text is converted in whole runs, which keeps
    // surrogate pairs together; an escape must stay out of them, since toUtf8 cannot encode a lone
    // surrogate.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        // The low half of a surrogate pair is a character, not an escaped byte.
        const bool paired = i > 0 && QChar::isHighSurrogate(path[i - 1].unicode());
        if (!isEscapedByte(c) || paired) continue;
        bytes.append(QStringView(path).sliced(runStart, i - runStart).toUtf8());
        bytes.append(char(c - kEscapeBase));
        runStart = i + 1;
    }
    bytes.append(QStringView(path).sliced(runStart).toUtf8());
    return bytes;
}

std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(NativePath(path).toStdString());
}

QByteArray LibraryFileName(const QString& path) { return NativePath(path); }

QString AbsolutePath(const QString& path) {
    if (path.startsWith(QLatin1Char('/'))) return QDir::cleanPath(path);
    QByteArray folder(4096, '\0');
    // ERANGE means the buffer is too short, so it doubles, 4096 to 8192 and on. After another
    // error the path comes back cleaned but still relative.
    while (::getcwd(folder.data(), size_t(folder.size())) == nullptr) {
        if (errno != ERANGE) return QDir::cleanPath(path);
        folder.resize(folder.size() * 2);
    }
    // constData() is read up to its first NUL, so the unused tail of the buffer stays out of the
    // path.
    return QDir::cleanPath(PathFromNative(folder.constData()) + QLatin1Char('/') + path);
}

QString PathFromFileUrl(const QUrl& url) {
    if (!url.host().isEmpty()) return url.toLocalFile();
    // The path is taken still percent-encoded and decoded to bytes here: "%FF" becomes the byte
    // 0xFF and then U+DCFF, where decoding it as UTF-8 would lose it.
    return PathFromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

bool IsRegularFile(const QString& path) {
    struct stat status {};
    // stat follows links, so a link to a regular file counts and a dangling one does not.
    return !path.isEmpty() && ::stat(NativePath(path).constData(), &status) == 0 && isRegular(status);
}

bool SameFile(const QString& a, const QString& b) {
    struct stat first {
    }, second{};
    // Inode numbers repeat between file systems, so the device must agree too. If either path
    // cannot be examined, the answer is false.
    return ::stat(NativePath(a).constData(), &first) == 0 && ::stat(NativePath(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool OpenRegularFile(QFile& file, const QString& path) {
    if (!IsRegularFile(path)) return false;
    // O_NONBLOCK keeps a FIFO put in the file's place after the test from
    // blocking the open; on a regular file it changes nothing.
    const int fd = ::open(NativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // The name may lead to something else by now, so the open descriptor is tested again.
    // O_NONBLOCK has done its work and is cleared; on success the QFile owns the descriptor and
    // closes it.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !isRegular(status) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// A rename never holds a reader back here: the open finds the old file or the new.
bool OpenRegularFileWaitingForWriter(QFile& file, const QString& path) { return OpenRegularFile(file, path); }

void AdviseRandomAccess(QFile& file) {
#ifdef POSIX_FADV_RANDOM
    // Offset 0 with length 0 covers the whole file. This is only a hint, so its result is ignored.
    if (const int fd = file.handle(); fd >= 0) (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
#else
    (void)file;
#endif
}

// The folder must end in its separator, as names are appended to it directly. A folder that cannot
// be opened gives an empty list.
QStringList ListRegularFiles(const QString& folderWithSeparator, const QStringList& masks) {
    DIR* folder = ::opendir(NativePath(folderWithSeparator).constData());
    if (!folder) return {};
    const std::vector<QRegularExpression> patterns = WildcardPatterns(masks);
    // One list per mask: a name goes only to the mask FirstMatch reports, so it is listed once
    // even if several masks fit.
    std::vector<QStringList> byMask(patterns.size());
    while (const dirent* entry = ::readdir(folder)) {
        const QString name = PathFromNative(entry->d_name);
        const std::optional<std::size_t> mask = FirstMatch(patterns, matchable(name));
        if (!mask) continue;
        // A link or an entry of unknown type is tested by what it leads to.
        const QString path = folderWithSeparator + name;
        if (entry->d_type == DT_REG ||
            ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) && IsRegularFile(path)))
            byMask[*mask].append(path);
    }
    ::closedir(folder);
    return JoinedLists(byMask);
}

}  // namespace vantrel
