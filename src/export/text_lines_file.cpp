#include "export/text_lines_file.h"

#include <QDir>
#include <QSaveFile>

namespace vantrel {

std::optional<QString> WriteTextLinesFile(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    QSaveFile file(path);
    const auto failure = [&] {
        return QStringLiteral("Cannot create file \"%1\". %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    };
    if (!file.open(QIODevice::WriteOnly)) return failure();
    if (file.write(bytes) != bytes.size()) {
        const QString message = failure();
        file.cancelWriting();
        return message;
    }
    if (!file.commit()) return failure();
    return std::nullopt;
}

}  // namespace vantrel
