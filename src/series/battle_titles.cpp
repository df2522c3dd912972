/*
 * Builds the heading texts of a battle column from the values of a battle and the words held by
 * the window's controls. Since the words are read at each call, a title keeps the language it was
 * made in until it is built again.
 */
#include "series/battle_titles.h"

#include "series/series_texts.h"
#include "tables/cell_encoding.h"

namespace vantrel {

QString MapTitle(const WindowState& window, const QString& mapDisplayName, const QString& gameplayId) {
    using namespace series_holders;
    struct Mode {
        const char* id;
        Control holder;
        bool separated;
    };
    // assault2 shows the nations word; ctf's word stands alone (empty by default).
    const Mode modes[] = {{"nations", kNationsShort, true},  {"domination", kDominationShort, true},
                          {"assault", kAssaultShort, true},  {"ctf", kCtfShort, false},
                          {"assault2", kNationsShort, true}, {"ctf30x30", kCtf30x30Short, true},
                          {"epic", kEpicShort, true}};
    for (const Mode& mode : modes) {
        // The whole id is compared, so "assault2" does not stop at "assault".
        if (gameplayId != QLatin1String(mode.id)) continue;
        const QString word = window.text(mode.holder);
        return mode.separated ? mapDisplayName + QLatin1String(", ") + word : mapDisplayName + word;
    }
    return mapDisplayName + gameplayId;
}

QString OutcomeTitle(const WindowState& window, const QString& winnerTeam, bool authorWon) {
    using namespace series_holders;
    // Tested first, so a win of the author's team outranks a winnerTeam of "0".
    if (authorWon) return window.text(kWin);
    if (winnerTeam == QLatin1String("0")) return window.text(kDraw);
    return window.text(kDefeat);
}

QString DateTitle(const QString& dateTime) {
    const qsizetype blank = dateTime.indexOf(u' ');
    // With the blank at index 10 the time is characters 11 to 15, hours and minutes without the
    // seconds; a text without a blank gets an empty time.
    const QString time = blank < 0 ? QString() : dateTime.mid(blank + 1, 5);
    return DateTitleText(dateTime.left(10), time);
}

}  // namespace vantrel
