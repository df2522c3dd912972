/*
 * Sums the replay author's personal figures over the battles of a run and shows the running
 * totals. FeedAuthorCounters reads one battle into a counter set of its own, partly through the
 * kSources table and partly by its own rules, and adds that set to the totals at the end. kLabels
 * ties each counter to its label, both for ShowAuthorCounters here and, through
 * AuthorCounterLabels, for callers that build other texts.
 */
#include "series/author_counters.h"

#include "replay/battle_text_rules.h"
#include "replay/net_credits.h"

#include <string_view>

#include "model/window_state.h"
#include "tables/number_format.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

using F = AuthorFigure;

// Names the member of the author's record that feeds a counter and how its text is to be read.
struct CounterSource {
    AuthorFigure figure;
    std::string_view member;
    bool costList;  // [credits, gold]: only the credit part counts
};

// Battles, wins, profit, duration, lived percent and survival are not listed, because
// FeedAuthorCounters works them out itself. A figure listed twice would keep the later value,
// since the loop assigns and does not add.
const CounterSource kSources[] = {
    {F::Shots, "shots", false},
    {F::ExplosionHits, "explosionHits", false},
    {F::Hits, "directHits", false},
    {F::Pierced, "piercings", false},
    {F::Damage, "damageDealt", false},
    {F::DamageReceived, "damageReceived", false},
    {F::HitsReceived, "directHitsReceived", false},
    {F::PotentialReceived, "potentialDamageReceived", false},
    {F::Spotted, "spotted", false},
    {F::Radio, "damageAssistedRadio", false},
    {F::Tracks, "damageAssistedTrack", false},
    {F::Damaged, "damaged", false},
    {F::Killed, "kills", false},
    {F::Capture, "capturePoints", false},
    {F::Defend, "droppedCapturePoints", false},
    {F::Lifetime, "lifeTime", false},
    {F::Mileage, "mileage", false},
    {F::Experience, "xp", false},
    {F::Silver, "credits", false},
    {F::Ammo, "autoLoadCost", true},
    {F::Repair, "autoRepairCost", false},
    {F::Equip, "autoEquipCost", true},
};

// The label of each counter on the page.
const std::pair<AuthorFigure, Control> kLabels[] = {
    {F::Battles, ctl::Label_m_battles},
    {F::Wins, ctl::Label_m_wins},
    {F::Shots, ctl::Label_m_shots},
    {F::ExplosionHits, ctl::Label_m_hehits},
    {F::Hits, ctl::Label_m_hits},
    {F::Pierced, ctl::Label_m_pierced},
    {F::Damage, ctl::Label_m_dmg},
    {F::DamageReceived, ctl::Label_m_dmgrecieved},
    {F::HitsReceived, ctl::Label_m_shotsReceived},
    {F::PotentialReceived, ctl::Label_m_potentialgot},
    {F::Spotted, ctl::Label_m_spotted},
    {F::Radio, ctl::Label_m_support},
    {F::Tracks, ctl::Label_m_tracks},
    {F::Damaged, ctl::Label_m_damaged},
    {F::Killed, ctl::Label_m_killed},
    {F::Capture, ctl::Label_m_capture},
    {F::Defend, ctl::Label_m_defend},
    {F::Lifetime, ctl::Label_m_lifetime},
    {F::LifetimePercent, ctl::Label_m_lifetimeproc},
    {F::Survived, ctl::Label_m_survive},
    {F::Mileage, ctl::Label_m_mileage},
    {F::Experience, ctl::Label_m_exp},
    {F::Silver, ctl::Label_m_silver},
    {F::Ammo, ctl::Label_m_ammo},
    {F::Repair, ctl::Label_m_repair},
    {F::Equip, ctl::Label_m_equip},
    {F::Profit, ctl::Label_m_profit},
    {F::Duration, ctl::Label_m_duration},
};

std::optional<QString> figureText(const json::Value& author, const CounterSource& source) {
    const json::Value* member = author.find(source.member);
    if (!member) return std::nullopt;
    // A cost list is handed on as JSON text, from which CostListCredits takes the credit part;
    // other members are read as bare text.
    if (source.costList) return CostListCredits(json::qtext(json::toJson(*member)));
    return json::qtext(json::bareText(*member));
}

}  // namespace

// No duration and an unreadable one differ: the first returns nothing and the battle still counts,
// the second throws out of FeedAuthorCounters before any total changes.
std::optional<std::int64_t> BattleLengthSeconds(const json::Value& header) {
    const std::optional<std::string> duration = json::bareTextOf(header, "duration");
    if (!duration) return std::nullopt;
    return ReadInteger(BattleLengthText(json::qtext(*duration)));
}

void FeedAuthorCounters(AuthorCounters& counters, const json::Value& author, const json::Value& header, bool won) {
    // Read first: a figure that is no number leaves the counters as they were.
    AuthorCounters battle;
    battle[F::Battles] = 1;
    if (won) battle[F::Wins] = 1;
    for (const CounterSource& source : kSources) {
        const std::optional<QString> text = figureText(author, source);
        // A missing member and an empty text both leave the figure at its initial value, so
        // neither reaches ReadInteger.
        if (!text || text->isEmpty()) continue;
        battle[source.figure] = ReadInteger(*text);
    }
    // The net profit by the details page's rule, battle by battle.
    if (const auto figures = CreditFiguresOf(author))
        if (const auto profit = NetCredits(*figures)) battle[F::Profit] = *profit;

    const std::optional<std::int64_t> length = BattleLengthSeconds(header);
    if (length) battle[F::Duration] = *length;

    std::int64_t livedPercent = 0;
    // A length of zero would divide by zero, and without a length there is no share to take; the
    // percentage is then 0, yet the battle still counts in the average. Living 300 of 400 seconds
    // gives 30000 / 400 = 75.
    if (length && *length != 0) {
        if (const auto lifeTime = json::bareTextOf(author, "lifeTime"))
            livedPercent = RoundHalfEven((long double)ReadInteger(json::qtext(*lifeTime)) * 100 / *length);
    }
    battle[F::LifetimePercent] = livedPercent;

    const std::optional<std::string> health = json::bareTextOf(author, "health");
    // Health is compared as text, and a record without it does not count as survived.
    if (health && *health != "0") battle[F::Survived] = 1;
    // This must stay the last step: the conversions above can throw, and adding figures as they
    // are read would leave a battle half counted.
    for (std::size_t i = 0; i < counters.values.size(); ++i) counters.values[i] += battle.values[i];
}

std::span<const std::pair<AuthorFigure, Control>> AuthorCounterLabels() { return kLabels; }

// Writes plain totals over whatever the labels show, including finished pairs and percentages.
void ShowAuthorCounters(WindowState& window, const AuthorCounters& counters) {
    for (const auto& [figure, label] : kLabels) window.setText(label, QString::number(counters[figure]));
}

}  // namespace vantrel
