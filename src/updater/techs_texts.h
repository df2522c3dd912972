#pragma once

#include "model/window_state.h"
#include "model/control_names.h"

#include <QString>

namespace vantrel {

// The holders of why a request gave no answer, shown after techs_msg2.
namespace techs_failure_holders {
inline constexpr auto kUnknownHost = ctl::Label_techs_fail_host;
inline constexpr auto kNoConnection = ctl::Label_techs_fail_connect;
inline constexpr auto kTimedOut = ctl::Label_techs_fail_timeout;
inline constexpr auto kTls = ctl::Label_techs_fail_tls;
inline constexpr auto kTooLarge = ctl::Label_techs_fail_too_large;
inline constexpr auto kStatus = ctl::Label_techs_fail_status;
inline constexpr auto kOther = ctl::Label_techs_fail_other;
}  // namespace techs_failure_holders

// The update dialog's caption (text of ctl::Tfm_techscollect) and hidden
// holders in language lang, each its Russian default when the file, the
// section or the key is missing: the catalogue's nine texts of the dialog
// (TechsLanguageLoad) and the updater's own: techs_no_app_id,
// techs_save_failed and the reasons of a failed request (techs_fail_*).
void LoadTechsTexts(WindowState& dialog, const QString& tanksIniPath, const QString& lang);

}  // namespace vantrel
