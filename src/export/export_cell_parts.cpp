#include "export/export_cell_parts.h"

#include "model/conversion_error.h"

namespace vantrel {
namespace {

// The n-th part (from 0) of the text split at ";"; the last part asked for
// takes the rest, so later ";" stay in it.
QString part(const QString& cell, int n) {
    qsizetype start = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype sep = cell.indexOf(u';', start);
        if (sep < 0) return {};
        start = sep + 1;
    }
    const qsizetype end = n < 2 ? cell.indexOf(u';', start) : -1;
    return end < 0 ? cell.mid(start) : cell.mid(start, end - start);
}

}  // namespace

QString ExportCellValue(const QString& cell) { return part(cell, 0); }

int ExportCellMark(const QString& cell) {
    const QString text = part(cell, 1);
    // An integer is an optional sign and decimal digits, nothing else.
    bool digits = !text.isEmpty();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!(c.isDigit() && c.unicode() < 0x80) && !(i == 0 && (c == u'+' || c == u'-'))) digits = false;
    }
    bool ok = false;
    const int mark = digits ? text.toInt(&ok) : 0;
    if (!ok) throw ConversionError(text);
    return mark;
}

std::optional<bool> ExportCellAlive(const QString& cell) {
    const QString text = part(cell, 2);
    if (text.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

}  // namespace vantrel
