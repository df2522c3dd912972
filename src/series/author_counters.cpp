#include "series/author_counters.h"

#include "replay/battle_text_rules.h"
#include "replay/net_credits.h"

#include <string_view>

#include "model/window_state.h"
#include "tables/number_format.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

struct CounterSource {
    Control label;
    std::string_view member;
    bool costList;  // [credits, gold]: only the credit part counts
};

const CounterSource kSources[] = {
    {ctl::Label_m_shots, "shots", false},
    {ctl::Label_m_hehits, "explosionHits", false},
    {ctl::Label_m_hits, "directHits", false},
    {ctl::Label_m_pierced, "piercings", false},
    {ctl::Label_m_dmg, "damageDealt", false},
    {ctl::Label_m_dmgrecieved, "damageReceived", false},
    {ctl::Label_m_shotsReceived, "directHitsReceived", false},
    {ctl::Label_m_potentialgot, "potentialDamageReceived", false},
    {ctl::Label_m_spotted, "spotted", false},
    {ctl::Label_m_support, "damageAssistedRadio", false},
    {ctl::Label_m_tracks, "damageAssistedTrack", false},
    {ctl::Label_m_damaged, "damaged", false},
    {ctl::Label_m_killed, "kills", false},
    {ctl::Label_m_capture, "capturePoints", false},
    {ctl::Label_m_defend, "droppedCapturePoints", false},
    {ctl::Label_m_lifetime, "lifeTime", false},
    {ctl::Label_m_mileage, "mileage", false},
    {ctl::Label_m_exp, "xp", false},
    {ctl::Label_m_silver, "credits", false},
    {ctl::Label_m_ammo, "autoLoadCost", true},
    {ctl::Label_m_repair, "autoRepairCost", false},
    {ctl::Label_m_equip, "autoEquipCost", true},
};

std::optional<QString> figureText(const json::Value& author, const CounterSource& source) {
    const json::Value* member = author.find(source.member);
    if (!member) return std::nullopt;
    if (source.costList) return CostListCredits(json::qtext(json::toJson(*member)));
    return json::qtext(json::bareText(*member));
}

void addTo(WindowState& window, Control label, std::int64_t amount) {
    window.setText(label, QString::number(ReadInteger(window.text(label)) + amount));
}

}  // namespace

std::optional<std::int64_t> BattleLengthSeconds(const json::Value& header) {
    const std::optional<std::string> duration = json::bareTextOf(header, "duration");
    if (!duration) return std::nullopt;
    return ReadInteger(BattleLengthText(json::qtext(*duration)));
}

void FeedAuthorCounters(WindowState& window, const json::Value& author, const json::Value& header, bool won) {
    addTo(window, ctl::Label_m_battles, 1);
    if (won) addTo(window, ctl::Label_m_wins, 1);
    for (const CounterSource& source : kSources) {
        const std::optional<QString> text = figureText(author, source);
        if (!text || text->isEmpty()) continue;
        addTo(window, source.label, ReadInteger(*text));
    }
    // The net profit by the details page's rule, battle by battle.
    if (const auto figures = CreditFiguresOf(author))
        if (const auto profit = NetCredits(*figures)) addTo(window, ctl::Label_m_profit, *profit);

    const std::optional<std::int64_t> length = BattleLengthSeconds(header);
    if (length) addTo(window, ctl::Label_m_duration, *length);

    std::int64_t livedPercent = 0;
    if (length && *length != 0) {
        if (const auto lifeTime = json::bareTextOf(author, "lifeTime"))
            livedPercent = RoundHalfEven((long double)ReadInteger(json::qtext(*lifeTime)) * 100 / *length);
    }
    addTo(window, ctl::Label_m_lifetimeproc, livedPercent);

    const std::optional<std::string> health = json::bareTextOf(author, "health");
    if (health && *health != "0") addTo(window, ctl::Label_m_survive, 1);
}

}  // namespace vantrel
