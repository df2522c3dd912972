#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel::testing {

// The look of one cell: colours as "RRGGBB", empty when not set.
struct CellLook {
    QString fill, fontColour, numberFormat;
    bool bold = false;
};

// A workbook read back from its XML parts.
struct ReadSheet {
    QString name;
    // Cell texts by reference ("B4"); numbers as their written figure.
    QMap<QString, QString> texts;
    // References of the cells stored as numbers.
    QStringList numbers;
    // Looks of the cells that have a style, by reference.
    QMap<QString, CellLook> looks;
    // The frozen pane's rows and columns; zero when nothing is frozen.
    int frozenRows = 0, frozenColumns = 0;
    // Column widths in characters by column number from 1.
    QMap<int, double> widths;
};
struct ReadWorkbook {
    QList<ReadSheet> sheets;
    int activeTab = 0;
};

// Nothing when the file is no readable workbook; error
// then says why.
std::optional<ReadWorkbook> ReadXlsx(const QString& path, QString* error);

}  // namespace vantrel::testing
