#include "export/summary_csv.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "tables/cell_encoding.h"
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

bool isNumber(const QString& text, QChar decimalSeparator) {
    return TryReadInteger(text) || TryReadDecimal(text, decimalSeparator);
}

// A column of pairs: past the fixed columns, every figure of it is two
// numbers joined by " / ", and it has one at least.
bool holdsPairs(const SeriesSheet& sheet, int column, QChar decimalSeparator) {
    if (column < sheet.fixedColumns()) return false;
    bool anyPair = false;
    for (int r = sheet.fixedRows(); r < sheet.rows(); ++r) {
        const QString& value = sheet.at(column, r).value;
        if (value.isEmpty()) continue;
        const std::optional<PairHalves> halves = SplitPair(value);
        if (!halves || !isNumber(halves->first, decimalSeparator) || !isNumber(halves->second, decimalSeparator))
            return false;
        anyPair = true;
    }
    return anyPair;
}

}  // namespace

QStringList SummaryCsvLines(const SeriesSheet& summary, QChar decimalSeparator, const PairHalvesWords& words) {
    std::vector<bool> pairs(std::size_t(summary.columns()));
    for (int c = 0; c < summary.columns(); ++c) pairs[std::size_t(c)] = holdsPairs(summary, c, decimalSeparator);
    QStringList lines;
    for (int r = 0; r < summary.rows(); ++r) {
        const bool title = r < summary.fixedRows();
        QStringList fields;
        for (int c = 0; c < summary.columns(); ++c) {
            const QString& value = summary.at(c, r).value;
            if (!pairs[std::size_t(c)]) {
                fields << csvField(value, decimalSeparator);
            } else if (title) {
                const QString lead = value.isEmpty() ? value : value + QStringLiteral(": ");
                fields << csvField(lead + words.first, decimalSeparator)
                       << csvField(lead + words.second, decimalSeparator);
            } else {
                const std::optional<PairHalves> halves = SplitPair(value);
                fields << csvField(halves ? halves->first : QString(), decimalSeparator)
                       << csvField(halves ? halves->second : QString(), decimalSeparator);
            }
        }
        lines << fields.join(u',');
    }
    return lines;
}

QString SummaryCsvPath(const QString& pagePath) {
    const QFileInfo page(pagePath);
    // Only the last suffix is dropped: "a.b.html" gives "a.b.csv".
    return page.dir().filePath(page.completeBaseName() + QStringLiteral(".csv"));
}

}  // namespace vantrel
