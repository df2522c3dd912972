#include "single/battle_words.h"

#include "single/replay_members.h"

namespace vantrel {

QString ModeHolder(const QString& gameplayId) {
    static const struct {
        const char* mode;
        const char* holder;
    } kModes[] = {
        {"domination", "Label_common_domination"},
        {"assault", "Label_common_assault"},
        {"ctf", "Label_common_ctf"},
        {"nations", "Label_common_nations"},
        {"assault2", "Label_common_assault2"},
        {"ctf30x30", "Label_common_ctf30"},
        {"epic", "Label_common_epic"},
    };
    for (const auto& m : kModes)
        if (gameplayId == QLatin1String(m.mode)) return QString::fromLatin1(m.holder);
    return QString();
}

std::int64_t BattleTypeNumber(const BattleHeader& header) {
    if (header.find("bonusType")) return RequiredInteger(header, "bonusType");
    return RequiredInteger(header, "arenaTypeID");
}

QString BattleTypeHolder(std::int64_t number) {
    static const char* const kHolders[] = {
        "Label_common_random", "Label_common_training", "Label_common_clan",    "Label_common_2",
        "Label_common_3",      "Label_common_4",        "Label_common_company", "Label_common_hist",
        "Label_common_5",      "Label_common_1",
    };
    if (number >= 1 && number <= std::int64_t(std::size(kHolders)))
        return QString::fromLatin1(kHolders[number - 1]);
    return QStringLiteral("Label_common_unknown");
}

QString ResultHolder(const QString& authorWon, const QString& winningTeam) {
    if (authorWon == QLatin1String("true")) return QStringLiteral("Label_common_win");
    if (winningTeam == QLatin1String("0")) return QStringLiteral("Label_common_draw");
    if (authorWon == QLatin1String("false")) return QStringLiteral("Label_common_defeat");
    return QString();
}

}  // namespace vantrel
