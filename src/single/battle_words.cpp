#include "single/battle_words.h"

#include "single/replay_members.h"
#include "model/battle_type_words.h"
#include "model/control_names.h"

#include <initializer_list>

namespace vantrel {

std::optional<Control> ModeHolder(const QString& gameplayId) {
    static const struct {
        const char* mode;
        Control holder;
    } kModes[] = {
        {"domination", ctl::Label_common_domination},
        {"assault", ctl::Label_common_assault},
        {"ctf", ctl::Label_common_ctf},
        {"nations", ctl::Label_common_nations},
        {"assault2", ctl::Label_common_assault2},
        {"ctf30x30", ctl::Label_common_ctf30},
        {"epic", ctl::Label_common_epic},
    };
    for (const auto& m : kModes)
        if (gameplayId == QLatin1String(m.mode)) return m.holder;
    return std::nullopt;
}

Control BattleTypeHolder(const BattleHeader& header) {
    if (header.find("bonusType")) return BonusTypeHolder(RequiredInteger(header, "bonusType"));
    return ArenaTypeHolder(RequiredInteger(header, "arenaTypeID"));
}

std::optional<Control> ResultHolder(const QString& authorWon, const QString& winningTeam) {
    if (authorWon == QLatin1String("true")) return ctl::Label_common_win;
    if (winningTeam == QLatin1String("0")) return ctl::Label_common_draw;
    if (authorWon == QLatin1String("false")) return ctl::Label_common_defeat;
    return std::nullopt;
}

}  // namespace vantrel
