#pragma once

#include <QString>
#include <optional>

namespace vantrel {

// The parts of a marked cell text "value;mark;alive" as the export needs them.
// A stand-in until the shared cell readers of the tables folder are merged;
// the export calls only these three functions.
QString ExportCellValue(const QString& cell);
// The signed integer between the first and second ";"; throws ConversionError
// when that text is not an integer.
int ExportCellMark(const QString& cell);
// "true" or "false" after the second ";", letter case ignored; nothing for any
// other text (the decoder leaves the flag empty when a record lacks it).
std::optional<bool> ExportCellAlive(const QString& cell);

}  // namespace vantrel
