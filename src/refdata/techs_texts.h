#pragma once

#include "model/window_state.h"
#include "model/control_names.h"

#include <QString>

namespace vantrel {

// The update dialog's caption (text of ctl::Tfm_techscollect) and hidden
// holders in language lang, each its Russian default when the file, the
// section or the key is missing: the catalogue's nine texts of the dialog
// (TechsLanguageLoad) and the updater's own two, techs_no_app_id and
// techs_save_failed.
void LoadTechsTexts(WindowState& dialog, const QString& tanksIniPath, const QString& lang);

}  // namespace vantrel
