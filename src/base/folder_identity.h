#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace vantrel {

// Which folder a path names now: a folder moved away and another made under
// its name has another identity, though the path is the same.
struct FolderIdentity {
    quint64 device = 0;
    quint64 index = 0;

    friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// The identity of the folder at the path; none when there is no folder there.
std::optional<FolderIdentity> ReadFolderIdentity(const QString& folder);

}  // namespace vantrel
