#include "export/summary_csv.h"

#include <QDir>
#include <QFileInfo>

#include "tables/number_format.h"

namespace vantrel {
namespace {

// A spreadsheet runs a text that starts with one of these as a formula (a
// player may be named "=HYPERLINK(...)"); a number such as "-5" is none.
bool readsAsFormula(const QString& cell) {
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    return !cell.isEmpty() && kFormulaStarts.contains(cell.front()) && !TryReadDecimal(cell, u'.');
}

QString csvField(const QString& cell, QChar decimalSeparator) {
    if (decimalSeparator != u'.' && cell.contains(decimalSeparator) && TryReadDecimal(cell, decimalSeparator))
        return QString(cell).replace(decimalSeparator, u'.');
    // The usual defence: a leading apostrophe inside the quoted field makes it a text.
    const bool formula = readsAsFormula(cell);
    if (!formula && !cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    const QString text = formula ? u'\'' + cell : cell;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QStringList SummaryCsvLines(const SeriesSheet& summary, QChar decimalSeparator) {
    QStringList lines;
    for (int r = 0; r < summary.rows(); ++r) {
        QStringList fields;
        for (int c = 0; c < summary.columns(); ++c) fields << csvField(summary.at(c, r).value, decimalSeparator);
        lines << fields.join(u',');
    }
    return lines;
}

QString SummaryCsvPath(const QString& pagePath) {
    const QFileInfo page(pagePath);
    return page.dir().filePath(page.completeBaseName() + QStringLiteral(".csv"));
}

}  // namespace vantrel
