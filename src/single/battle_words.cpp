#include "single/battle_words.h"

#include "single/replay_members.h"
#include "model/control_names.h"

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

std::int64_t BattleTypeNumber(const BattleHeader& header) {
    if (header.find("bonusType")) return RequiredInteger(header, "bonusType");
    return RequiredInteger(header, "arenaTypeID");
}

Control BattleTypeHolder(std::int64_t number) {
    static const Control kHolders[] = {
        ctl::Label_common_random, ctl::Label_common_training, ctl::Label_common_clan,    ctl::Label_common_2,
        ctl::Label_common_3,      ctl::Label_common_4,        ctl::Label_common_company, ctl::Label_common_hist,
        ctl::Label_common_5,      ctl::Label_common_1,
    };
    if (number >= 1 && number <= std::int64_t(std::size(kHolders)))
        return kHolders[number - 1];
    return ctl::Label_common_unknown;
}

std::optional<Control> ResultHolder(const QString& authorWon, const QString& winningTeam) {
    if (authorWon == QLatin1String("true")) return ctl::Label_common_win;
    if (winningTeam == QLatin1String("0")) return ctl::Label_common_draw;
    if (authorWon == QLatin1String("false")) return ctl::Label_common_defeat;
    return std::nullopt;
}

}  // namespace vantrel
