#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "series/series_sheets.h"

namespace vantrel {

// The words that tell the two halves of a pair column apart in its titles
// ("Total assist: Spot", "Total assist: Track").
struct PairHalvesWords {
    QString first, second;
};

// The summary table as comma-separated lines for web spreadsheets: the title
// row first, one line per player. A decimal written with the user's separator
// becomes a number with ".", so a "," separator cannot split it; a column of
// pairs such as "11246 / 3081" becomes two columns of numbers, titled with the
// halves' words; a field with a comma, a double quote or a line break is
// quoted; a text a spreadsheet would run as a formula (it starts with "=",
// "+", "-", "@", TAB or CR) is quoted behind an apostrophe.
QStringList SummaryCsvLines(const SeriesSheet& summary, QChar decimalSeparator, const PairHalvesWords& halves);

// The CSV's name beside the page: the page's name with ".csv" for its extension.
QString SummaryCsvPath(const QString& pagePath);

}  // namespace vantrel
