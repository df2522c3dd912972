#include "export/summary_csv.h"

#include <QDir>
#include <QFileInfo>

#include "tables/number_format.h"

namespace vantrel {
namespace {

QString csvField(const QString& cell, QChar decimalSeparator) {
    if (decimalSeparator != u'.' && cell.contains(decimalSeparator) && TryReadDecimal(cell, decimalSeparator))
        return QString(cell).replace(decimalSeparator, u'.');
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    return u'"' + QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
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
