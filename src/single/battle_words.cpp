#include "single/battle_words.h"

#include "single/replay_members.h"

#include <initializer_list>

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

namespace {

constexpr char kUnknownHolder[] = "Label_common_unknown";

}  // namespace

QString BattleTypeHolder(const BattleHeader& header) {
    if (header.find("bonusType")) return BonusTypeHolder(RequiredInteger(header, "bonusType"));
    return ArenaTypeHolder(RequiredInteger(header, "arenaTypeID"));
}

QString BonusTypeHolder(std::int64_t bonusType) {
    // Current clients number many more kinds of battle than the arena types.
    static const struct {
        std::initializer_list<int> numbers;
        const char* holder;
    } kKinds[] = {
        {{1}, "Label_common_random"},
        {{2, 25, 28, 38, 48}, "Label_common_training"},
        {{3}, "Label_common_clan"},
        {{4, 14, 15, 31, 34, 35, 47}, "Label_common_2"},
        {{5, 13}, "Label_common_3"},
        {{6, 23}, "Label_common_4"},
        {{7, 12}, "Label_common_company"},
        {{8}, "Label_common_hist"},
        {{9}, "Label_common_5"},
        {{10, 11, 20, 21}, "Label_common_1"},
        {{22}, "Label_common_bonus_ranked"},
        {{24}, "Label_common_bonus_grand"},
        {{27}, "Label_common_bonus_frontline"},
        {{29, 30}, "Label_common_bonus_steel_hunter"},
        {{43, 49}, "Label_common_bonus_onslaught"},
        {{26, 33, 36, 42}, "Label_common_bonus_event"},
    };
    // Every kind from 100 on is an event of its own.
    if (bonusType >= 100) return QStringLiteral("Label_common_bonus_event");
    for (const auto& kind : kKinds)
        for (int number : kind.numbers)
            if (number == bonusType) return QString::fromLatin1(kind.holder);
    return QString::fromLatin1(kUnknownHolder);
}

QString ArenaTypeHolder(std::int64_t arenaTypeId) {
    static const char* const kHolders[] = {
        "Label_common_random", "Label_common_training", "Label_common_clan",    "Label_common_2",
        "Label_common_3",      "Label_common_4",        "Label_common_company", "Label_common_hist",
        "Label_common_5",      "Label_common_1",
    };
    if (arenaTypeId >= 1 && arenaTypeId <= std::int64_t(std::size(kHolders)))
        return QString::fromLatin1(kHolders[arenaTypeId - 1]);
    return QString::fromLatin1(kUnknownHolder);
}

QString ResultHolder(const QString& authorWon, const QString& winningTeam) {
    if (authorWon == QLatin1String("true")) return QStringLiteral("Label_common_win");
    if (winningTeam == QLatin1String("0")) return QStringLiteral("Label_common_draw");
    if (authorWon == QLatin1String("false")) return QStringLiteral("Label_common_defeat");
    return QString();
}

}  // namespace vantrel
