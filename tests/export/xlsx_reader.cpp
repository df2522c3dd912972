#include "xlsx_reader.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace vantrel::testing {
namespace {

std::optional<QByteArray> part(const QString& path, const QString& member, QString* error) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, member});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0) {
        *error = QStringLiteral("unzip -p %1 %2 failed: %3")
                     .arg(path, member, QString::fromLocal8Bit(unzip.readAllStandardError()));
        return std::nullopt;
    }
    return unzip.readAllStandardOutput();
}

QStringList sharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si") current.clear();
        if (reader.isStartElement() && reader.name() == u"t") current += reader.readElementText();
        if (reader.isEndElement() && reader.name() == u"si") strings << current;
    }
    return strings;
}

}  // namespace

std::optional<ReadWorkbook> ReadXlsx(const QString& path, QString* error) {
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        *error = QStringLiteral("unzip is not installed");
        return std::nullopt;
    }
    const auto book = part(path, QStringLiteral("xl/workbook.xml"), error);
    if (!book) return std::nullopt;
    const auto strings = part(path, QStringLiteral("xl/sharedStrings.xml"), error);
    const QStringList shared = strings ? sharedStrings(*strings) : QStringList();

    ReadWorkbook result;
    QXmlStreamReader reader(*book);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == u"sheet")
            result.sheets.append({reader.attributes().value("name").toString(), {}, {}});
        if (reader.name() == u"workbookView" && reader.attributes().hasAttribute("activeTab"))
            result.activeTab = reader.attributes().value("activeTab").toInt();
    }
    for (int k = 0; k < result.sheets.size(); ++k) {
        const auto xml = part(path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(k + 1), error);
        if (!xml) return std::nullopt;
        ReadSheet& sheet = result.sheets[k];
        QXmlStreamReader cells(*xml);
        QString ref, type;
        while (!cells.atEnd()) {
            cells.readNext();
            if (cells.isStartElement() && cells.name() == u"c") {
                ref = cells.attributes().value("r").toString();
                type = cells.attributes().value("t").toString();
            } else if (cells.isStartElement() && cells.name() == u"v") {
                const QString v = cells.readElementText();
                if (type == u"s") {
                    sheet.texts[ref] = shared.value(v.toInt());
                } else {
                    sheet.texts[ref] = v;
                    sheet.numbers << ref;
                }
            } else if (cells.isStartElement() && cells.name() == u"t") {
                sheet.texts[ref] = cells.readElementText();  // an inline string
            }
        }
    }
    return result;
}

}  // namespace vantrel::testing
