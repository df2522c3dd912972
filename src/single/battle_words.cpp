/*
 * Turns raw texts of a battle's header and results into the controls whose labels hold the
 * matching words. Callers get the holder, not the word, so the text can be read in the language
 * the window then shows. ResultOf first reduces two result texts to a Result, which
 * ResultWordHolder maps to its label.
 */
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
    // The match is exact and case-sensitive; an id outside the table gives nothing.
    for (const auto& m : kModes)
        if (gameplayId == QLatin1String(m.mode)) return m.holder;
    return std::nullopt;
}

Control BattleTypeHolder(const BattleHeader& header) {
    // A bonusType that is present but no integer throws; it does not fall back to arenaTypeID.
    if (header.find("bonusType")) return BonusTypeHolder(RequiredInteger(header, "bonusType"));
    return ArenaTypeHolder(RequiredInteger(header, "arenaTypeID"));
}

std::optional<BattleBlock::Result> ResultOf(const QString& authorWon, const QString& winningTeam) {
    using Result = BattleBlock::Result;
    if (authorWon == QLatin1String("true")) return Result::Win;
    if (winningTeam == QLatin1String("0")) return Result::Draw;
    // An authorWon of "false" with a winningTeam of "0" is a draw, so the draw test has to come
    // first.
    if (authorWon == QLatin1String("false")) return Result::Defeat;
    return std::nullopt;
}

Control ResultWordHolder(BattleBlock::Result result) {
    switch (result) {
    case BattleBlock::Result::Win:
        return ctl::Label_common_win;
    case BattleBlock::Result::Draw:
        return ctl::Label_common_draw;
    case BattleBlock::Result::Defeat:
        return ctl::Label_common_defeat;
    case BattleBlock::Result::LeftEarly:
        break;
    }
    return ctl::Label_left_early;
}

}  // namespace vantrel
