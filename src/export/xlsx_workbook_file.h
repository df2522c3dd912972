#pragma once

#include <QString>
#include <vector>

namespace vantrel {

class Worksheet;

// Writes the sheets, left to right, as an Office Open XML workbook with the
// given sheet shown first. The file is written under a temporary name in the
// same folder, synced and then renamed over the target, so an existing file is
// replaced in one step or not at all. Throws AutomationError.
void WriteXlsxWorkbook(const QString& path, const std::vector<const Worksheet*>& sheets, int activeSheet);

}  // namespace vantrel
