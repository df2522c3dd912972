#pragma once

#include "model/app_context.h"

namespace vantrel {

// The statistics tab's button "Экспорт в CSV": the table as it stands, in the
// summary's CSV form (numbers with ".", formula-looking texts defused), into
// a file the save dialog names; a file that cannot be written is told.
void StatsExportClick(AppContext& context);

}  // namespace vantrel
