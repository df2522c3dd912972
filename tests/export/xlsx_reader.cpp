/*
 * Reads an .xlsx file back into plain structures so that tests can compare its contents. ReadXlsx
 * has unzip print one XML part at a time, builds the shared string and style tables first, then
 * lists the sheets and fills each from its own part. Cells refer to those tables by index, so both
 * must be complete and in file order before a sheet is parsed. Cell data is keyed by reference,
 * such as C4, and widths by column number from 1.
 */
#include "xlsx_reader.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace vantrel::testing {
namespace {

// Returns one member of the archive from the output of unzip -p. A failed start, a run over 30
// seconds or a nonzero exit code, as for a missing member, fills error and gives nullopt.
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
        // A string may be split into several t runs, so they are joined until si closes. Empty
        // strings are kept as well, since cells refer to strings by position.
        if (reader.isStartElement() && reader.name() == u"t") current += reader.readElementText();
        if (reader.isEndElement() && reader.name() == u"si") strings << current;
    }
    return strings;
}

// The looks of the cell formats (cellXfs), in their order.
QList<CellLook> cellLooks(const QByteArray& xml) {
    // Built-in formats normally have no numFmt element, so these two are entered by hand. An id
    // found nowhere gives an empty format.
    QMap<int, QString> formats = {{2, "0.00"}, {49, "@"}};
    // Fonts and fills are held as partial looks, their position being the id an xf refers to. Both
    // come before cellXfs in the styles part, so one pass is enough. Colours keep the last six
    // digits: FF00FF00 becomes 00FF00.
    QList<CellLook> fonts, fills, looks;
    QXmlStreamReader reader(xml);
    // Tells apart elements that share a name: xf occurs in cellStyleXfs too, and counting those
    // would shift the indexes that cells use.
    QString section;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        const auto name = reader.name();
        const auto attributes = reader.attributes();
        if (name == u"fonts" || name == u"fills" || name == u"cellXfs" || name == u"cellStyleXfs")
            section = name.toString();
        else if (name == u"numFmt")
            formats[attributes.value("numFmtId").toInt()] = attributes.value("formatCode").toString();
        else if (name == u"font" && section == u"fonts")
            fonts.append(CellLook{});
        else if (name == u"b" && section == u"fonts")
            fonts.last().bold = true;
        else if (name == u"color" && section == u"fonts" && !fonts.isEmpty())
            fonts.last().fontColour = attributes.value("rgb").toString().right(6);
        else if (name == u"fill")
            fills.append(CellLook{});
        else if (name == u"fgColor" && section == u"fills" && !fills.isEmpty())
            fills.last().fill = attributes.value("rgb").toString().right(6);
        else if (name == u"xf" && section == u"cellXfs") {
            CellLook look;
            const CellLook font = fonts.value(attributes.value("fontId").toInt());
            look.bold = font.bold;
            look.fontColour = font.fontColour;
            look.fill = fills.value(attributes.value("fillId").toInt()).fill;
            look.numberFormat = formats.value(attributes.value("numFmtId").toInt());
            looks.append(look);
        }
    }
    return looks;
}

}  // namespace

std::optional<ReadWorkbook> ReadXlsx(const QString& path, QString* error) {
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        *error = QStringLiteral("unzip is not installed");
        return std::nullopt;
    }
    const auto book = part(path, QStringLiteral("xl/workbook.xml"), error);
    if (!book) return std::nullopt;
    // Strings and styles may be absent and the read goes on, yet error is then already filled.
    // Callers must judge success by the returned optional, not by error.
    const auto strings = part(path, QStringLiteral("xl/sharedStrings.xml"), error);
    const QStringList shared = strings ? sharedStrings(*strings) : QStringList();

    const auto styles = part(path, QStringLiteral("xl/styles.xml"), error);
    const QList<CellLook> looks = styles ? cellLooks(*styles) : QList<CellLook>();

    ReadWorkbook result;
    QXmlStreamReader reader(*book);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == u"sheet")
            result.sheets.append({reader.attributes().value("name").toString(), {}, {}, {}, 0, 0, {}});
        if (reader.name() == u"workbookView" && reader.attributes().hasAttribute("activeTab"))
            result.activeTab = reader.attributes().value("activeTab").toInt();
    }
    for (int k = 0; k < result.sheets.size(); ++k) {
        // Parts are matched to sheets by position, the third sheet being sheet3.xml, without
        // consulting the relationships part.
        const auto xml = part(path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(k + 1), error);
        if (!xml) return std::nullopt;
        ReadSheet& sheet = result.sheets[k];
        QXmlStreamReader cells(*xml);
        // Both carry over from a c element to the v or t inside it.
        QString ref, type;
        while (!cells.atEnd()) {
            cells.readNext();
            if (cells.isStartElement() && cells.name() == u"c") {
                ref = cells.attributes().value("r").toString();
                type = cells.attributes().value("t").toString();
                if (cells.attributes().hasAttribute("s"))
                    sheet.looks[ref] = looks.value(cells.attributes().value("s").toInt());
            } else if (cells.isStartElement() && cells.name() == u"pane" &&
                       cells.attributes().value("state") == u"frozen") {
                sheet.frozenRows = cells.attributes().value("ySplit").toInt();
                sheet.frozenColumns = cells.attributes().value("xSplit").toInt();
            } else if (cells.isStartElement() && cells.name() == u"col") {
                // One col element can cover a range: min 3 and max 5 set widths 3, 4 and 5.
                const int first = cells.attributes().value("min").toInt();
                const int last = cells.attributes().value("max").toInt();
                for (int c = first; c <= last; ++c) sheet.widths[c] = cells.attributes().value("width").toDouble();
            } else if (cells.isStartElement() && cells.name() == u"v") {
                const QString v = cells.readElementText();
                // For type s the value is an index into the shared strings. Any other value is
                // kept as written and its cell is listed as a number.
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
