#include "base/native_trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/file_failure.h"
#include "base/file_renames.h"
#include "base/native_files.h"

namespace vantrel {

namespace {

bool deviceOf(const QByteArray& path, dev_t& device) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) return false;
    device = status.st_dev;
    return true;
}

bool makeFolder(const QByteArray& path) { return ::mkdir(path.constData(), 0700) == 0 || errno == EEXIST; }

// The topmost folder above path on the same file system.
QByteArray mountTop(QByteArray path, dev_t device) {
    while (path.size() > 1) {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray parent = slash <= 0 ? QByteArray("/") : path.left(slash);
        dev_t parentDevice = 0;
        if (!deviceOf(parent, parentDevice) || parentDevice != device) break;
        path = parent;
    }
    return path;
}

// Where a file of this device goes, and how its trash info names it: the
// home trash with the absolute path, else the file system's own trash with
// the path below its top.
struct TrashPlace {
    QByteArray folder;
    QByteArray recordedPath;
};

bool trashPlaceFor(const QByteArray& source, TrashPlace& place) {
    dev_t device = 0, dataDevice = 0;
    if (!deviceOf(source, device)) return false;
    // The user's data folder may not exist yet (a new account): it is made,
    // never replaced by a folder of the working directory.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!dataHome.isEmpty() && QDir::isAbsolutePath(dataHome) && QDir().mkpath(dataHome) &&
        deviceOf(NativePath(dataHome), dataDevice) && device == dataDevice) {
        place = {NativePath(dataHome) + "/Trash", source};
        return makeFolder(place.folder);
    }
    const QByteArray top = mountTop(source, device);
    place.folder = (top == "/" ? QByteArray() : top) + "/.Trash-" + QByteArray::number(::getuid());
    place.recordedPath = source.mid(top == "/" ? 1 : top.size() + 1);
    return makeFolder(place.folder);
}

QByteArray trashInfo(const QByteArray& recordedPath) {
    return "[Trash Info]\nPath=" + recordedPath.toPercentEncoding("/") + "\nDeletionDate=" +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + "\n";
}

// Claims a name in the trash by creating its info file; the name in files/.
bool claimName(const TrashPlace& place, const QByteArray& name, QByteArray& info) {
    const QByteArray text = trashInfo(place.recordedPath);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QByteArray candidate = attempt == 0 ? name : name + ' ' + QByteArray::number(attempt);
        info = place.folder + "/info/" + candidate + ".trashinfo";
        const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        // The whole record is on the device before the file moves: a full disk
        // or a crash never leaves a trashed file that cannot be restored.
        const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
        if (::close(fd) != 0 || !written) {
            ::unlink(info.constData());
            return false;
        }
        return true;
    }
    return false;
}

bool trashByName(const QString& path) {
    const QByteArray source = NativePath(QFileInfo(path).absoluteFilePath());
    TrashPlace place;
    if (!trashPlaceFor(source, place) || !makeFolder(place.folder + "/files") ||
        !makeFolder(place.folder + "/info"))
        return false;
    QByteArray info;
    const QByteArray name = source.mid(source.lastIndexOf('/') + 1);
    if (!claimName(place, name, info)) return false;
    const QByteArray claimed = info.mid(info.lastIndexOf('/') + 1).chopped(int(qstrlen(".trashinfo")));
    const QString trashed = PathFromNative(place.folder + "/files/" + claimed);
    if (RenameWithoutReplace(PathFromNative(source), trashed)) {
        SyncFolderOf(trashed);
        return true;
    }
    const int error = errno;
    ::unlink(info.constData());
    errno = error;
    return false;
}

}  // namespace

bool MoveFileToTrash(const QString& path, QString* reason) {
    errno = 0;
    if (trashByName(path)) return true;
    if (reason) *reason = SystemErrorText(errno != 0 ? errno : EIO);
    return false;
}

}  // namespace vantrel
