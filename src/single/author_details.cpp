/*
 * Copies the author's figures from the decoded JSON into AuthorDetails, adding the creation time
 * and the battle's duration from the header. Required members are read first and in a fixed order,
 * then the net credits are worked out from six of them, and the members that may be absent come
 * last. Each value is stored in the caller's object as soon as it is read, so a throw part way
 * leaves a usable, partly filled result for drawing.
 */
#include "single/author_details.h"

#include "replay/battle_text_rules.h"
#include "replay/net_credits.h"
#include "single/detail_texts.h"
#include "single/replay_members.h"
#include "single/single_analysis_error.h"
#include "tables/number_format.h"

namespace vantrel {

namespace {

// Keeps the figure as a RecordFigure, so the page can show it as recorded; conversion to a number
// waits until the net credits need it.
RecordFigure bare(const json::Value& object, const char* member) {
    return RecordFigure::read(RequiredBareText(object, member));
}

// The figure must already be set, because it is dereferenced without a check; the balance is
// therefore computed after all six of its inputs are read.
std::int64_t integerOf(const std::optional<RecordFigure>& figure, Control label) {
    return IntegerOf(figure->shown(), label);
}
// Overload for the ammunition and equipment costs, which are stored as plain texts instead of
// figures. The same precondition holds.
std::int64_t integerOf(const std::optional<QString>& text, Control label) { return IntegerOf(*text, label); }

}  // namespace

// The order of the reads is behaviour: the first one that fails decides both the error reported
// and which labels still get a value.
void ReadAuthorDetails(const BattleHeader& header, const AuthorResults& author, AuthorDetails& d) {
    d.spotted = bare(author, "spotted");
    d.damaged = bare(author, "damaged");
    d.kills = bare(author, "kills");
    d.hits = bare(author, "directHits");
    d.damageDealt = bare(author, "damageDealt");
    d.capturePoints = bare(author, "capturePoints");
    d.arenaCreateTime = RequiredBareText(header, "arenaCreateTime");
    d.credits = bare(author, "credits");
    d.hitsReceived = bare(author, "directHitsReceived");
    d.droppedCapturePoints = bare(author, "droppedCapturePoints");
    d.experience = bare(author, "xp");
    d.shots = bare(author, "shots");
    d.explosionHits = bare(author, "explosionHits");
    d.piercings = bare(author, "piercings");
    // Only 0.8.11 (through its renames) holds the potential damage under
    // damageBlockedByArmor; later results name it themselves.
    const char* potential =
        author.find("potentialDamageReceived") ? "potentialDamageReceived" : "damageBlockedByArmor";
    // Both halves are read before the pair is stored, so a missing potential figure leaves
    // damageReceived unset, not half filled.
    RecordFigure received = bare(author, "damageReceived");
    d.damageReceived = AuthorDetails::Received{std::move(received), bare(author, potential)};
    d.radio = bare(author, "damageAssistedRadio");
    d.track = bare(author, "damageAssistedTrack");
    d.mileageMetres = RequiredInteger(author, "mileage");
    // The duration is read ahead of lifeTime, so it is the one reported when both are bad, and the
    // lifetime pair is stored only when both are good.
    const std::int64_t battle = BattleSeconds(RequiredBareText(header, "duration"));
    d.lifetime = AuthorDetails::Lifetime{RequiredInteger(author, "lifeTime"), battle};
    // Only the exact JSON text true counts as premium; a value such as 1 gives false, and a
    // missing member stops the reading.
    d.premium = RequiredJsonText(author, "isPremium") == QLatin1String("true");
    d.experienceFactor = ExperienceFactor(RequiredInteger(author, "dailyXPFactor10"));
    d.freeExperience = bare(author, "originalFreeXP");
    d.repairCost = bare(author, "autoRepairCost");
    d.ammoCost = CostListCredits(RequiredJsonText(author, "autoLoadCost"));
    d.equipmentCost = CostListCredits(RequiredJsonText(author, "autoEquipCost"));
    d.experiencePenalty = bare(author, "xpPenalty");
    d.creditsPenalty = bare(author, "creditsPenalty");
    d.contributionIn = bare(author, "creditsContributionIn");

    // A balance beyond 64 bits is reported like a figure that is no number,
    // never shown wrapped.
    const std::optional<std::int64_t> balance = NetCredits(
        {integerOf(d.credits, ctl::Label_credits), integerOf(d.contributionIn, ctl::Label_creditsContributionIn),
         integerOf(d.creditsPenalty, ctl::Label_creditsPenalty),
         integerOf(d.repairCost, ctl::Label_autoRepairCost), integerOf(d.ammoCost, ctl::Label_autoLoadCost),
         integerOf(d.equipmentCost, ctl::Label_autoEquipCost)});
    // The error pairs the balance's label with the text of the credits figure. By now every
    // required figure is stored, while the optional ones below stay unset.
    if (!balance) throw SingleAnalysisError::notANumber(ctl::Label_silverSumm, d.credits->shown());
    d.netCredits = *balance;

    // Absence is no error here: the result is an empty optional, which drawDetails turns into an
    // empty label.
    const auto optional = [&](const char* member) -> std::optional<RecordFigure> {
        if (const auto text = json::bareTextOf(author, member)) return RecordFigure::read(json::qtext(*text));
        return std::nullopt;
    };
    // The separator is fixed to a point because JSON writes decimals that way whatever the user's
    // locale is.
    if (const auto rating = json::bareTextOf(author, "damageRating"))
        d.markProgress = TryReadDecimal(json::qtext(*rating), QLatin1Char('.'));
    d.movingAvgDamage = optional("movingAvgDamage");
    d.marksOnGun = optional("marksOnGun");
    d.stunAssist = optional("damageAssistedStun");
}

}  // namespace vantrel
