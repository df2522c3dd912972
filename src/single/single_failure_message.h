#pragma once

#include <QString>

#include "single/single_analysis_error.h"
#include "model/control_names.h"

namespace vantrel {

class WindowState;

// Holders of the words of the analysis' own failure messages.
inline constexpr auto kUndecodableHolder = ctl::Label_common_single_undecodable;
inline constexpr auto kMissingMemberHolder = ctl::Label_common_single_missing;
inline constexpr auto kNotANumberHolder = ctl::Label_common_single_not_number;
// The refusal of a replay of a client older than the analysis reads.
inline constexpr auto kOldVersionHolder = ctl::Label_common_single_old_version;

// The message for error in the current language: what was wrong on the first
// line, the replay's path on the second.
QString SingleFailureMessage(const WindowState& window, const QString& replayPath,
                             const SingleAnalysisError& error);

}  // namespace vantrel
