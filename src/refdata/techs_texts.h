#pragma once

#include "model/window_state.h"

#include <QString>

namespace vantrel {

// The update dialog's caption (text of "Tfm_techscollect") and hidden
// holders in language lang, each its Russian default when the file, the
// section or the key is missing: the catalogue's nine texts of the dialog
// (TechsLanguageLoad) and the updater's own: techs_no_app_id,
// techs_save_failed and the reasons of a failed request (techs_fail_*).
void LoadTechsTexts(WindowState& dialog, const QString& tanksIniPath, const QString& lang);

}  // namespace vantrel
