#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "base/file_stamp.h"
#include "refdata/ini_store.h"

namespace vantrel {

// tanks.ini for operations that only read it, read once per change of the
// file: while the file stays as it was (there or not, its size, its
// modification and change times, which file the name holds), the store read
// last serves again; any change, a replacement by a writer among them, reads
// it again.
class IniSnapshot {
public:
    // The store of the file at path as the file is now.
    const IniStore& current(const QString& path);
    // How often the file was read: for checks.
    int reads() const { return reads_; }

private:
    struct Stamp {
        QString path;
        std::optional<FileStamp> file;  // none while there is no file
        QDateTime changed;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);

    std::optional<Stamp> stamp_;
    std::optional<IniStore> store_;
    int reads_ = 0;
};

}  // namespace vantrel
