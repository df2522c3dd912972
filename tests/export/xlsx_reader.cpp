/*
 * Reads an .xlsx file back into plain structures so that tests can check what an export wrote.
 * part() pulls one XML member out of the zip container; sharedStrings() and cellLooks() turn two
 * of those members into lists that cells refer to by index. ReadXlsx() drives them: it loads both
 * lists first, takes the sheet names from the workbook part, then walks each sheet's XML and
 * resolves the indices as it goes. A missing workbook or sheet part ends the read with nothing,
 * while missing strings or styles merely leave their list empty.
 */
#include "xlsx_reader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <zlib.h>

namespace vantrel::testing {
namespace {

// Starts at the highest byte and shifts down to the lowest: the bytes 50 4B give 0x4B50. The cast
// to uchar keeps bytes from 0x80 up from being sign-extended over the rest of the value. The range
// isn't checked here, so callers make sure that at + size lies within the bytes.
quint32 littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | uchar(bytes[at + i]);
    return value;
}

// One member of the zip archive (stored or deflated), read with zlib: no
// unzip program needed, which Windows lacks.
std::optional<QByteArray> part(const QString& path, const QString& member, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return std::nullopt;
    }
    const QByteArray zip = file.readAll();
    const auto u16 = [&](qsizetype at) { return littleEndian(zip, at, 2); };
    const auto u32 = [&](qsizetype at) { return littleEndian(zip, at, 4); };
    // The zip directory's end record sits at the end of the file, and its signature could also
    // occur inside packed data, hence the search from the back. Its fixed part is 22 bytes, which
    // the next check requires before anything is read from it.
    const qsizetype end = zip.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size()) {
        *error = QStringLiteral("%1 is no zip archive").arg(path);
        return std::nullopt;
    }
    qsizetype at = u32(end + 16);
    for (quint32 entry = 0, entries = u16(end + 10); entry < entries; ++entry) {
        // 46 bytes is the fixed part of a directory entry. Leaving the loop here or at a later
        // break leads to the shared error below.
        if (at + 46 > zip.size() || u32(at) != 0x02014b50) break;
        // Sizes come from the directory, since a local header may hold zeros when the sizes were
        // written after the data.
        const quint32 method = u16(at + 10), packedSize = u32(at + 20), size = u32(at + 24);
        const qsizetype nameLength = u16(at + 28), local = u32(at + 42);
        const QByteArray name = zip.mid(at + 46, nameLength);
        // Steps past the entry's name, extra field and comment before the name is compared, so
        // that continue already stands at the next entry.
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
        if (name != member.toUtf8()) continue;
        if (local + 30 > zip.size()) break;
        // The local header has 30 fixed bytes plus its own name and extra field. Their lengths are
        // read again here because the extra field can differ from the one in the directory.
        const QByteArray packed = zip.mid(local + 30 + u16(local + 26) + u16(local + 28), packedSize);
        if (method == 0) return packed;
        QByteArray bytes(qsizetype(size), '\0');
        z_stream stream{};
        // Zip members are raw deflate data without a zlib header, which the negative window size
        // tells zlib. The method is tested first, so no stream is set up for another method and
        // none needs freeing on this break.
        if (method != 8 || inflateInit2(&stream, -MAX_WBITS) != Z_OK) break;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
        stream.avail_in = uInt(packed.size());
        stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
        stream.avail_out = uInt(bytes.size());
        const int status = inflate(&stream, Z_FINISH);
        // The buffer has exactly the declared size, so one Z_FINISH call must reach the end of the
        // stream and fill it; a shorter or longer result counts as unreadable.
        const bool whole = status == Z_STREAM_END && stream.total_out == size;
        inflateEnd(&stream);
        if (!whole) break;
        return bytes;
    }
    *error = QStringLiteral("%1 holds no readable %2").arg(path, member);
    return std::nullopt;
}

// A cell stores the position of its string, so each si element must add exactly one entry, even an
// empty one. Formatted text is split over several t elements, which are joined until the si ends.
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

// The looks of the cell formats (cellXfs), in their order.
QList<CellLook> cellLooks(const QByteArray& xml) {
    // These two built-in formats have ids but no numFmt element in the file, so their codes are
    // supplied here.
    QMap<int, QString> formats = {{2, "0.00"}, {49, "@"}};
    QList<CellLook> fonts, fills, looks;
    QXmlStreamReader reader(xml);
    QString section;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        const auto name = reader.name();
        const auto attributes = reader.attributes();
        // The section tells apart elements that share a name: an xf under cellStyleXfs must not be
        // counted, or every cell's style index would shift. Fonts and fills come before cellXfs in
        // the file, so they are complete when an xf refers to them. Colours are cut to their last
        // six digits, which drops the alpha: FF00FF00 becomes 00FF00.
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
            // value() gives a plain look for an index outside the list, so a bad reference doesn't
            // fail the read.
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
    const auto book = part(path, QStringLiteral("xl/workbook.xml"), error);
    if (!book) return std::nullopt;
    // A workbook without this part is still read, yet part() will have set error by then. Judge
    // success by the returned optional, not by error being empty.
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
        // Sheets are matched to their parts by position, not through the relationship file: the
        // first tab is sheet1.xml. This relies on the writer numbering the parts in tab order.
        const auto xml = part(path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(k + 1), error);
        if (!xml) return std::nullopt;
        ReadSheet& sheet = result.sheets[k];
        QXmlStreamReader cells(*xml);
        // Set at each c element and used when its v or t child arrives later.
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
                const int first = cells.attributes().value("min").toInt();
                const int last = cells.attributes().value("max").toInt();
                // One col element can cover a range: min 3 and max 4 set the same width for
                // columns C and D.
                for (int c = first; c <= last; ++c) sheet.widths[c] = cells.attributes().value("width").toDouble();
            } else if (cells.isStartElement() && cells.name() == u"v") {
                const QString v = cells.readElementText();
                // Type "s" means v is an index into the shared strings. Otherwise v is kept
                // exactly as written and the cell is listed as a number.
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
