#pragma once

#include <QString>
#include <optional>

namespace vantrel {

// What bringing a user's tanks.ini up to the shipped one did.
struct ShippedIniMerge {
    bool copied = false;  // there was none: the shipped file was put in its place
    int addedSections = 0;
    int addedKeys = 0;  // the keys of added sections included
    // Why nothing (or, for a shipped key the store cannot write, not all) was done.
    std::optional<QString> failure;
};

// A program update brings new interface texts and settings; a tanks.ini kept
// from an earlier build lacks them, and the English window would show Russian
// defaults. This adds every section and key of the shipped file that the
// target lacks (names matched without regard to letter case), at the end of
// its section or of the file. No existing line changes: the user's values,
// tank names and own language sections stay byte for byte, as do the order,
// line endings and byte-order mark. One atomic replace, none when nothing is
// missing. A missing target gets a copy of the shipped file; a target that
// cannot be read or is no settings file (NUL bytes, no section) is left as it is.
ShippedIniMerge MergeShippedIni(const QString& shippedPath, const QString& targetPath);

}  // namespace vantrel
