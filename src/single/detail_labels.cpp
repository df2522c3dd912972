#include "single/detail_labels.h"

#include "model/unit_words.h"
#include "model/window_state.h"
#include "replay/battle_text_rules.h"
#include "single/detail_texts.h"
#include "single/replay_members.h"
#include "single/single_analysis_error.h"

namespace vantrel {

namespace {

void bare(WindowState& window, const char* label, const json::Value& object, const char* member) {
    window.setText(QString::fromLatin1(label), RequiredBareText(object, member));
}

std::int64_t labelInteger(const WindowState& window, const char* label) {
    const QString name = QString::fromLatin1(label);
    return IntegerOf(window.text(name), name);
}

}  // namespace

void FillDetailLabels(WindowState& window, const BattleHeader& header, const AuthorResults& author) {
    bare(window, "Label_spotted", author, "spotted");
    bare(window, "Label_damaged", author, "damaged");
    bare(window, "Label_kills", author, "kills");
    bare(window, "Label_hits", author, "directHits");
    bare(window, "Label_damageDealt", author, "damageDealt");
    bare(window, "Label_capturePoints", author, "capturePoints");
    bare(window, "Label_arenaCreateTime", header, "arenaCreateTime");
    bare(window, "Label_credits", author, "credits");
    bare(window, "Label_shotsReceived", author, "directHitsReceived");
    bare(window, "Label_droppedCapturePoints", author, "droppedCapturePoints");
    bare(window, "Label_xp", author, "xp");
    bare(window, "Label_shots", author, "shots");
    bare(window, "Label_he_hits", author, "explosionHits");
    bare(window, "Label_pierced", author, "piercings");
    // Only 0.8.11 (through its renames) holds the potential damage under
    // damageBlockedByArmor; later results name it themselves.
    const char* potential = author.find("potentialDamageReceived") ? "potentialDamageReceived" : "damageBlockedByArmor";
    window.setText("Label_damageReceived", RequiredBareText(author, "damageReceived") + QStringLiteral(" / ") +
                                               RequiredBareText(author, potential));
    bare(window, "Label_damageAssistedRadio", author, "damageAssistedRadio");
    bare(window, "Label_damageAssistedTrack", author, "damageAssistedTrack");
    const auto word = [&](const char* holder) { return window.text(QString::fromLatin1(holder)); };
    window.setText("Label_mileage", MileageText(RequiredInteger(author, "mileage"), word(kKilometresHolder)));
    const std::int64_t battle = BattleSeconds(RequiredBareText(header, "duration"));
    const std::int64_t life = RequiredInteger(author, "lifeTime");
    window.setText("Label_lifetime_duration",
                   LifetimeText(life, battle, word(kMinutesHolder), word(kSecondsHolder)));
    const bool premium = RequiredJsonText(author, "isPremium") == QLatin1String("true");
    window.setText("Label_premium", word(premium ? kYesHolder : kNoHolder));
    const std::int64_t factor = ExperienceFactor(RequiredInteger(author, "dailyXPFactor10"));
    if (factor > 1)
        window.setText("Label_xp", window.text("Label_xp") + QStringLiteral(" (x") + QString::number(factor) +
                                       QLatin1Char(')'));
    bare(window, "Label_freeXp", author, "originalFreeXP");
    bare(window, "Label_autoRepairCost", author, "autoRepairCost");
    window.setText("Label_autoLoadCost", CostListCredits(RequiredJsonText(author, "autoLoadCost")));
    window.setText("Label_autoEquipCost", CostListCredits(RequiredJsonText(author, "autoEquipCost")));
    bare(window, "Label_xpPenalty", author, "xpPenalty");
    bare(window, "Label_creditsPenalty", author, "creditsPenalty");
    bare(window, "Label_creditsContributionIn", author, "creditsContributionIn");

    // A balance beyond 64 bits is reported like a figure that is no number,
    // never shown wrapped.
    std::int64_t balance = labelInteger(window, "Label_credits");
    bool overflow = __builtin_add_overflow(balance, labelInteger(window, "Label_creditsContributionIn"), &balance);
    for (const char* cost : {"Label_creditsPenalty", "Label_autoRepairCost", "Label_autoLoadCost",
                             "Label_autoEquipCost"})
        overflow = __builtin_sub_overflow(balance, labelInteger(window, cost), &balance) || overflow;
    if (overflow)
        throw SingleAnalysisError::notANumber(QStringLiteral("Label_silverSumm"), window.text("Label_credits"));
    window.setText("Label_silverSumm", QString::number(balance));
}

}  // namespace vantrel
