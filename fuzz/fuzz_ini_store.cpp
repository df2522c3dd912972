// The tanks.ini store on an arbitrary file, then a write: the written key reads
// back from the file, and every line of the old file is still in the new one.
#include "refdata/ini_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The file's lines without their line ends and without a leading BOM, sorted.
// Every CR at the end of a line counts as line end: the store reads the last
// line's CR without LF as a cut CR LF, and a line's own trailing CR then joins
// the LF written behind it.
std::vector<QByteArray> sortedLines(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    std::vector<QByteArray> lines;
    for (QByteArray line : bytes.split('\n')) {
        while (line.endsWith('\r')) line.chop(1);
        if (!line.isEmpty()) lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    static QTemporaryDir dir;
    if (!dir.isValid()) std::abort();
    const QString path = dir.filePath(QStringLiteral("tanks.ini"));
    const QByteArray old(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(old) != old.size()) std::abort();
    }
    IniStore store(path);
    store.readString(QStringLiteral("germany"), QStringLiteral("G89_Leopard1"), QString());
    store.keys(QStringLiteral("germany"));
    const QString section = QStringLiteral("FuzzSection"), key = QStringLiteral("FuzzKey");
    const QString value = QStringLiteral("Ёлка 1");
    // A key of the file itself would be replaced, so its line may change.
    const bool ownKeyInFile = old.toLower().contains("fuzzkey");
    if (!store.writeString(section, key, value)) std::abort();
    if (IniStore(path).readString(section, key, QString()) != value) std::abort();
    if (!ownKeyInFile) {
        const auto before = sortedLines(old), after = sortedLines(readAll(path));
        if (!std::includes(after.begin(), after.end(), before.begin(), before.end())) std::abort();
    }
    return 0;
}
