#include "refdata/ini_snapshot.h"

#include <QFileInfo>

namespace vantrel {

IniSnapshot::Stamp IniSnapshot::stampOf(const QString& path) {
    const QFileInfo file(path);
    Stamp stamp;
    stamp.path = path;
    stamp.exists = file.exists();
    if (!stamp.exists) return stamp;
    stamp.size = file.size();
    stamp.modified = file.fileTime(QFileDevice::FileModificationTime);
    // A file replaced by a rename gets a change time of its own.
    stamp.changed = file.fileTime(QFileDevice::FileMetadataChangeTime);
    stamp.file = ReadFileStamp(path);
    return stamp;
}

const IniStore& IniSnapshot::current(const QString& path) {
    Stamp now = stampOf(path);
    if (!store_ || !stamp_ || !(*stamp_ == now)) {
        store_.emplace(path);
        ++reads_;
        stamp_ = std::move(now);
    }
    return *store_;
}

}  // namespace vantrel
