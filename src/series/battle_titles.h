#pragma once

#include <QString>

namespace vantrel {

class WindowState;

// The three titles of a battle column, in the current language.

// Map name followed by the short mode word of gameplayID; a mode without a
// short word is appended as it stands, without a separator.
QString MapTitle(const WindowState& window, const QString& mapDisplayName, const QString& gameplayId);
// win when the author's team won, else draw when winnerTeam is "0", else defeat.
QString OutcomeTitle(const WindowState& window, const QString& winnerTeam, bool authorWon);
// dateTime "dd.mm.yyyy hh:mm:ss" as date ";" time: the first 10 characters,
// then the 5 after the first blank.
QString DateTitle(const QString& dateTime);

}  // namespace vantrel
