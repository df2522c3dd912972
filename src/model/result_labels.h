#pragma once

#include "model/control_names.h"

namespace vantrel {

// The result labels of the window in the order the window dump writes them;
// the start-up reset and the tests walk the same lists.

// The battle block under the team tables.
inline constexpr Control kBattleResultLabels[] = {
    ctl::Label_replayVersionXml, ctl::Label_map, ctl::Label_time, ctl::Label_battleType, ctl::Label_isWinner,
};

// The page "Подробно" in the order the analysis fills it.
inline constexpr Control kDetailResultLabels[] = {
    ctl::Label_spotted,
    ctl::Label_damaged,
    ctl::Label_kills,
    ctl::Label_hits,
    ctl::Label_damageDealt,
    ctl::Label_capturePoints,
    ctl::Label_credits,
    ctl::Label_shotsReceived,
    ctl::Label_droppedCapturePoints,
    ctl::Label_xp,
    ctl::Label_shots,
    ctl::Label_he_hits,
    ctl::Label_pierced,
    ctl::Label_damageReceived,
    ctl::Label_damageAssistedRadio,
    ctl::Label_damageAssistedTrack,
    ctl::Label_mileage,
    ctl::Label_lifetime_duration,
    ctl::Label_premium,
    ctl::Label_freeXp,
    ctl::Label_autoRepairCost,
    ctl::Label_autoLoadCost,
    ctl::Label_autoEquipCost,
    ctl::Label_xpPenalty,
    ctl::Label_creditsPenalty,
    ctl::Label_creditsContributionIn,
    ctl::Label_silverSumm,
    ctl::Label_killerID,
    ctl::Label_arenaCreateTime,
};

// The value labels of the page "Дополнительно", left block then right block,
// and the two hidden counters.
inline constexpr Control kAuthorValueLabels[] = {
    ctl::Label_m_battles,       ctl::Label_m_shots,         ctl::Label_m_hehits,       ctl::Label_m_hits,
    ctl::Label_m_accuracy,      ctl::Label_m_pierced,       ctl::Label_m_dmg,          ctl::Label_m_dmgpershot,
    ctl::Label_m_dmgrecieved,   ctl::Label_m_shotsReceived, ctl::Label_m_dmgpergot,    ctl::Label_m_potentialgot,
    ctl::Label_m_potencpershot, ctl::Label_m_pottorecieved, ctl::Label_m_spotted,      ctl::Label_m_support,
    ctl::Label_m_tracks,        ctl::Label_m_damaged,       ctl::Label_m_killed,       ctl::Label_m_capture,
    ctl::Label_m_defend,        ctl::Label_m_lifetime,      ctl::Label_m_lifetimeproc, ctl::Label_m_survive,
    ctl::Label_m_mileage,       ctl::Label_m_exp,           ctl::Label_m_silver,       ctl::Label_m_ammo,
    ctl::Label_m_repair,        ctl::Label_m_equip,         ctl::Label_m_profit,       ctl::Label_m_wins,
    ctl::Label_m_duration,
};

}  // namespace vantrel
