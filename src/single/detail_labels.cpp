/*
 * Writes the author's figures from the results into the window's labels one after another. Plain
 * figures are copied as text; distance, times, the premium word and the cost lists are formatted
 * first. The window also serves as working storage: unit words are read from holder labels, the
 * experience label is read back to append its factor, and the final balance is computed from six
 * labels filled earlier in the same run.
 */
#include "single/detail_labels.h"

#include "model/unit_words.h"
#include "model/window_state.h"
#include "replay/battle_text_rules.h"
#include "replay/net_credits.h"
#include "single/detail_texts.h"
#include "single/replay_members.h"
#include "single/single_analysis_error.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

void bare(WindowState& window, Control label, const json::Value& object, const char* member) {
    window.setText(label, RequiredBareText(object, member));
}

// The label is both the source and the name given to an error, so text that is no integer is
// reported under its own control.
std::int64_t labelInteger(const WindowState& window, Control label) {
    return IntegerOf(window.text(label), label);
}

}  // namespace

void FillDetailLabels(WindowState& window, const BattleHeader& header, const AuthorResults& author) {
    bare(window, ctl::Label_spotted, author, "spotted");
    bare(window, ctl::Label_damaged, author, "damaged");
    bare(window, ctl::Label_kills, author, "kills");
    bare(window, ctl::Label_hits, author, "directHits");
    bare(window, ctl::Label_damageDealt, author, "damageDealt");
    bare(window, ctl::Label_capturePoints, author, "capturePoints");
    bare(window, ctl::Label_arenaCreateTime, header, "arenaCreateTime");
    bare(window, ctl::Label_credits, author, "credits");
    bare(window, ctl::Label_shotsReceived, author, "directHitsReceived");
    bare(window, ctl::Label_droppedCapturePoints, author, "droppedCapturePoints");
    bare(window, ctl::Label_xp, author, "xp");
    bare(window, ctl::Label_shots, author, "shots");
    bare(window, ctl::Label_he_hits, author, "explosionHits");
    bare(window, ctl::Label_pierced, author, "piercings");
    // Only 0.8.11 (through its renames) holds the potential damage under
    // damageBlockedByArmor; later results name it themselves.
    const char* potential =
        author.find("potentialDamageReceived") ? "potentialDamageReceived" : "damageBlockedByArmor";
    // Both texts are read before the label is set, so a missing member leaves the old text, never
    // half a pair.
    window.setText(ctl::Label_damageReceived, RequiredBareText(author, "damageReceived") + QStringLiteral(" / ") +
                                                  RequiredBareText(author, potential));
    bare(window, ctl::Label_damageAssistedRadio, author, "damageAssistedRadio");
    bare(window, ctl::Label_damageAssistedTrack, author, "damageAssistedTrack");
    const auto word = [&](Control holder) { return window.text(holder); };
    window.setText(ctl::Label_mileage, MileageText(RequiredInteger(author, "mileage"), word(kKilometresHolder)));
    // Passed as text, not through RequiredInteger, because the duration may carry a fraction:
    // "421.7" counts as 421 seconds.
    const std::int64_t battle = BattleSeconds(RequiredBareText(header, "duration"));
    const std::int64_t life = RequiredInteger(author, "lifeTime");
    window.setText(ctl::Label_lifetime_duration,
                   LifetimeText(life, battle, word(kMinutesHolder), word(kSecondsHolder)));
    // Anything but the JSON literal true, even 1, shows the "no" word.
    const bool premium = RequiredJsonText(author, "isPremium") == QLatin1String("true");
    window.setText(ctl::Label_premium, word(premium ? kYesHolder : kNoHolder));
    const std::int64_t factor = ExperienceFactor(RequiredInteger(author, "dailyXPFactor10"));
    // A dailyXPFactor10 of 10 gives 1 and adds nothing; 20 gives 2, so an xp of 900 reads "900
    // (x2)". The label must already hold the xp here, and it is not read as an integer afterwards.
    if (factor > 1)
        window.setText(ctl::Label_xp, window.text(ctl::Label_xp) + QStringLiteral(" (x") +
                                          QString::number(factor) + QLatin1Char(')'));
    bare(window, ctl::Label_freeXp, author, "originalFreeXP");
    bare(window, ctl::Label_autoRepairCost, author, "autoRepairCost");
    // The cost list is reduced to its credits here because the balance below reads both cost
    // labels back as integers.
    window.setText(ctl::Label_autoLoadCost, CostListCredits(RequiredJsonText(author, "autoLoadCost")));
    window.setText(ctl::Label_autoEquipCost, CostListCredits(RequiredJsonText(author, "autoEquipCost")));
    bare(window, ctl::Label_xpPenalty, author, "xpPenalty");
    bare(window, ctl::Label_creditsPenalty, author, "creditsPenalty");
    // The last of the six labels the balance reads back; moving any of their writes below it would
    // sum stale text.
    bare(window, ctl::Label_creditsContributionIn, author, "creditsContributionIn");

    // A balance beyond 64 bits is reported like a figure that is no number,
    // never shown wrapped.
    const std::optional<std::int64_t> balance = NetCredits(
        {labelInteger(window, ctl::Label_credits), labelInteger(window, ctl::Label_creditsContributionIn),
         labelInteger(window, ctl::Label_creditsPenalty), labelInteger(window, ctl::Label_autoRepairCost),
         labelInteger(window, ctl::Label_autoLoadCost), labelInteger(window, ctl::Label_autoEquipCost)});
    if (!balance) throw SingleAnalysisError::notANumber(ctl::Label_silverSumm, window.text(ctl::Label_credits));
    window.setText(ctl::Label_silverSumm, QString::number(*balance));
}

}  // namespace vantrel
