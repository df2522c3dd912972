#include "single/detail_labels.h"

#include "model/window_state.h"
#include "single/detail_texts.h"
#include "single/replay_members.h"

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
    window.setText("Label_damageReceived", RequiredBareText(author, "damageReceived") +
                                               QStringLiteral(" / ") +
                                               RequiredBareText(author, "damageBlockedByArmor"));
    bare(window, "Label_damageAssistedRadio", author, "damageAssistedRadio");
    bare(window, "Label_damageAssistedTrack", author, "damageAssistedTrack");
    window.setText("Label_mileage", MileageText(RequiredInteger(author, "mileage")));
    const std::int64_t battle = BattleSeconds(RequiredBareText(header, "duration"));
    const std::int64_t life = RequiredInteger(author, "lifeTime");
    window.setText("Label_lifetime_duration", LifetimeText(life, battle));
    const bool premium = RequiredJsonText(author, "isPremium") == QLatin1String("true");
    window.setText("Label_premium", premium ? QStringLiteral("Да") : QStringLiteral("Нет"));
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

    // Unsigned arithmetic wraps instead of overflowing on absurd figures.
    const std::uint64_t balance = std::uint64_t(labelInteger(window, "Label_credits")) +
                                  std::uint64_t(labelInteger(window, "Label_creditsContributionIn")) -
                                  std::uint64_t(labelInteger(window, "Label_creditsPenalty")) -
                                  std::uint64_t(labelInteger(window, "Label_autoRepairCost")) -
                                  std::uint64_t(labelInteger(window, "Label_autoLoadCost")) -
                                  std::uint64_t(labelInteger(window, "Label_autoEquipCost"));
    window.setText("Label_silverSumm", QString::number(std::int64_t(balance)));
}

}  // namespace vantrel
