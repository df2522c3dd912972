/*
 * Builds damaged input for the hardening tests: cut lengths worked out from the sizes of a built
 * battle's parts, JSON nested to a given depth, and a big file that is a single line.
 * CutsInsideEachBlock returns lengths only; the tests apply them to the file's bytes and store the
 * result with WriteFile. ReadFile then lets them compare what a run left on disk.
 */
#include "hostile_files.h"

#include <QFile>
#include <algorithm>

namespace vantrel::hardening {

std::vector<Cut> CutsInsideEachBlock(const testing::BattleBuilder& battle) {
    const QByteArray file = battle.file().bytes();
    const qsizetype startLength = battle.startJson().size();
    const qsizetype startAt = 12;                           // signature, count, first length
    const qsizetype resultsAt = startAt + startLength + 4;  // behind the second length
    const QByteArray block = battle.resultsBlock();         // "[" results ", " after ", " frags "]"
    // One byte for the opening bracket and two for the ", " behind the results. With a 100-byte
    // start record and 50 bytes of results, resultsAt is 116 and afterAt is 169.
    const qsizetype afterAt = resultsAt + 1 + battle.resultsJson().size() + 2;
    const qsizetype fragsAt = afterAt + battle.afterJson().size() + 2;
    return {
        {"in the block count", 6},
        {"in the start record's length", 10},
        {"just inside the start record", startAt + 2},
        {"in the middle of the start record", startAt + startLength / 2},
        {"before the start record's last brace", startAt + startLength - 1},
        {"in the results block's length", startAt + startLength + 2},
        {"in the middle of the results", resultsAt + (afterAt - resultsAt) / 2},
        {"in the object after the results", afterAt + battle.afterJson().size() / 2},
        {"in the frags", fragsAt + battle.fragsJson().size() / 2},
        {"before the results block's last bracket", resultsAt + block.size() - 1, true},
    };
}

QByteArray NestedArrays(int depth) { return QByteArray(depth, '[') + '1' + QByteArray(depth, ']'); }

QByteArray NestedObjects(int depth) {
    QByteArray text;
    // An upper bound: a level takes five bytes in front and one behind, so depth 2 fills 13 of 15
    // reserved bytes.
    text.reserve(depth * 6 + 1 + depth);
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += '1';
    text += QByteArray(depth, '}');
    return text;
}

bool WriteFileWithoutLineBreak(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Text the block reader looks for, and braces that never close, so every
    // stage has to go through the whole line.
    QByteArray chunk;
    while (chunk.size() < (1 << 20)) chunk += "{\"clientVersionFromExe arenaUniqueID frags ";
    chunk.truncate(1 << 20);
    for (qint64 written = 0; written < size;) {
        const qint64 part = std::min<qint64>(chunk.size(), size - written);
        if (file.write(chunk.constData(), part) != part) return false;
        written += part;
    }
    // QFile buffers writes, so an error such as a full disk may show only here.
    return file.flush();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array; a caller that must tell them apart
// also checks existence.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace vantrel::hardening
