/*
 * Picks label texts from the window by the kind of failure and joins them into a message, so the
 * words follow whatever language those labels hold at the moment of the call.
 */
#include "single/single_failure_message.h"

#include "model/language_load.h"
#include "model/window_state.h"

namespace vantrel {

QString SingleFailureMessage(const WindowState& window, const QString& replayPath,
                             const SingleAnalysisError& error) {
    QString what;
    switch (error.kind()) {
    case SingleAnalysisError::Kind::Undecodable:
        what = window.text(kUndecodableHolder);
        break;
    case SingleAnalysisError::Kind::MissingMember:
        what = window.text(kMissingMemberHolder);
        break;
    case SingleAnalysisError::Kind::NotANumber:
        // The rejected text stands in quotes, so that an empty or blank value still shows: for 12x
        // the first line ends in "12x".
        what = window.text(kNotANumberHolder) + QStringLiteral(" \"") + error.text() + QLatin1Char('"');
        break;
    case SingleAnalysisError::Kind::OldVersion:
        // Says what the program reads; the path adds nothing to it.
        return window.text(kOldVersionHolder) + u' ' + window.text(kRealmVersionLinesHolder) + u'.';
    }
    return what + QLatin1Char('\n') + replayPath;
}

}  // namespace vantrel
