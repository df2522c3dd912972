#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel::testing {

// A workbook read back from its XML parts with "unzip -p".
struct ReadSheet {
    QString name;
    // Cell texts by reference ("B4"); numbers as their written figure.
    QMap<QString, QString> texts;
    // References of the cells stored as numbers.
    QStringList numbers;
};
struct ReadWorkbook {
    QList<ReadSheet> sheets;
    int activeTab = 0;
};

// Nothing when unzip is missing or the file is no readable workbook; error
// then says why.
std::optional<ReadWorkbook> ReadXlsx(const QString& path, QString* error);

}  // namespace vantrel::testing
