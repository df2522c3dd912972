#pragma once

#include "support/replay_builder.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace vantrel::hardening {

// A place inside a built replay file where a copy of it is cut off.
struct Cut {
    const char* where;
    qsizetype length;  // bytes kept
    // Every JSON object of the battle is whole in front of the cut (only the
    // results block's closing bracket is missing), so the battle can still be read.
    bool battleWhole = false;
};

// Cuts inside every piece of the file of battle: the header, each length
// field, the start record, and the results block in its results, the object
// after them and its frags.
std::vector<Cut> CutsInsideEachBlock(const testing::BattleBuilder& battle);

// Bytes nested depth levels deep: "[[[...]]]" or {"a":{"a":...}} around 1.
QByteArray NestedArrays(int depth);
QByteArray NestedObjects(int depth);

// Writes a file of size bytes without a line break, in chunks; false on a write error.
bool WriteFileWithoutLineBreak(const QString& path, qint64 size);

// Writes bytes to path; false on error.
bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

}  // namespace vantrel::hardening
