#include "refdata/ini_snapshot.h"

#include <QFileInfo>

namespace vantrel {

IniSnapshot::Stamp IniSnapshot::stampOf(const QString& path) {
    Stamp stamp;
    stamp.path = path;
    // Size, modification time and, where the system tells, which file the
    // name holds: a replacement within one clock tick keeps the first two.
    stamp.file = ReadFileStamp(path);
    if (!stamp.file) return stamp;
    // A file replaced by a rename gets a change time of its own (where the
    // stamp cannot say which file it is).
    stamp.changed = QFileInfo(path).fileTime(QFileDevice::FileMetadataChangeTime);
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
