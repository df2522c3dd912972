/*
 * Blanks the labels of a battle and of the author's series in one call, addressing each label by
 * its name as text. Three tables group the names by the kind of label, and ZeroLables walks them
 * in turn, writing through the window. The tables are all it goes by: a label that is not listed
 * keeps the text it had.
 */
#include "single/zero_lables.h"

#include "model/window_state.h"

namespace vantrel {

namespace {

// Everything here gets "0", the ids and the creation time as well as the counts. The names are
// plain strings, so the compiler cannot catch a misspelt one.
const char* const kDetailLabels[] = {"Label_shots",
                                     "Label_hits",
                                     "Label_he_hits",
                                     "Label_pierced",
                                     "Label_damageDealt",
                                     "Label_shotsReceived",
                                     "Label_damageReceived",
                                     "Label_spotted",
                                     "Label_damageAssistedRadio",
                                     "Label_damageAssistedTrack",
                                     "Label_damaged",
                                     "Label_kills",
                                     "Label_capturePoints",
                                     "Label_droppedCapturePoints",
                                     "Label_lifetime_duration",
                                     "Label_mileage",
                                     "Label_killerID",
                                     "Label_premium",
                                     "Label_xp",
                                     "Label_xpPenalty",
                                     "Label_freeXp",
                                     "Label_credits",
                                     "Label_creditsPenalty",
                                     "Label_creditsContributionIn",
                                     "Label_autoRepairCost",
                                     "Label_autoLoadCost",
                                     "Label_autoEquipCost",
                                     "Label_silverSumm",
                                     "Label_arenaCreateTime",
                                     "Label_heroVehicleIDs",
                                     "Label_arenaTypeID",
                                     "Label_achieveIndices"};

// These are blanked to the empty text, since a "0" could be read as a result or a type.
const char* const kBattleLabels[] = {"Label_map", "Label_time", "Label_replayVersionXml", "Label_isWinner",
                                     "Label_battleType"};

// The Label_m_ prefix keeps these apart from the battle's own labels: Label_m_shots and
// Label_shots are two names, and both have to be listed to be reset.
const char* const kAuthorCounters[] = {
    "Label_m_battles",     "Label_m_shots",         "Label_m_dmg",           "Label_m_accuracy",
    "Label_m_dmgrecieved", "Label_m_dmgpershot",    "Label_m_shotsReceived", "Label_m_potentialgot",
    "Label_m_dmgpergot",   "Label_m_potencpershot", "Label_m_pottorecieved", "Label_m_spotted",
    "Label_m_profit",      "Label_m_exp",           "Label_m_lifetime",      "Label_m_defend",
    "Label_m_survive",     "Label_m_lifetimeproc",  "Label_m_capture",       "Label_m_equip",
    "Label_m_repair",      "Label_m_ammo",          "Label_m_silver",        "Label_m_support",
    "Label_m_tracks",      "Label_m_killed",        "Label_m_damaged",       "Label_m_mileage",
    "Label_m_duration",    "Label_m_pierced",       "Label_m_hits",          "Label_m_wins",
    "Label_m_hehits"};

}  // namespace

// The author's counters go together with the battle's labels, so a caller that must keep a running
// series on show cannot use this function.
void ZeroLables(WindowState& window) {
    const QString zero = QStringLiteral("0");
    // fromLatin1 builds a fresh QString for each name; the names are pure ASCII, so no character
    // changes.
    for (const char* label : kDetailLabels) window.setText(QString::fromLatin1(label), zero);
    for (const char* label : kBattleLabels) window.setText(QString::fromLatin1(label), QString());
    for (const char* label : kAuthorCounters) window.setText(QString::fromLatin1(label), zero);
}

}  // namespace vantrel
