/*
 * Pairs the author's team with whether its text equals the winner's.
 */
#include "replay/battle_decoder.h"

namespace vantrel {

AuthorTeam AuthorTeamOf(const QString& team, const QString& winningTeam) {
    return {team, team == winningTeam ? QStringLiteral("true") : QStringLiteral("false")};
}

}  // namespace vantrel
