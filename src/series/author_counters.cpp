#include "series/author_counters.h"

#include "replay/battle_text_rules.h"

#include <string_view>

#include "model/window_state.h"
#include "tables/number_format.h"

namespace vantrel {

namespace {

struct CounterSource {
    const char* label;
    std::string_view member;
    bool costList;  // [credits, gold]: only the credit part counts
};

const CounterSource kSources[] = {
    {"Label_m_shots", "shots", false},
    {"Label_m_hehits", "explosionHits", false},
    {"Label_m_hits", "directHits", false},
    {"Label_m_pierced", "piercings", false},
    {"Label_m_dmg", "damageDealt", false},
    {"Label_m_dmgrecieved", "damageReceived", false},
    {"Label_m_shotsReceived", "directHitsReceived", false},
    {"Label_m_potentialgot", "potentialDamageReceived", false},
    {"Label_m_spotted", "spotted", false},
    {"Label_m_support", "damageAssistedRadio", false},
    {"Label_m_tracks", "damageAssistedTrack", false},
    {"Label_m_damaged", "damaged", false},
    {"Label_m_killed", "kills", false},
    {"Label_m_capture", "capturePoints", false},
    {"Label_m_defend", "droppedCapturePoints", false},
    {"Label_m_lifetime", "lifeTime", false},
    {"Label_m_mileage", "mileage", false},
    {"Label_m_exp", "xp", false},
    {"Label_m_silver", "credits", false},
    {"Label_m_ammo", "autoLoadCost", true},
    {"Label_m_repair", "autoRepairCost", false},
    {"Label_m_equip", "autoEquipCost", true},
};

std::optional<QString> figureText(const json::Value& author, const CounterSource& source) {
    const json::Value* member = author.find(source.member);
    if (!member) return std::nullopt;
    if (source.costList) return CostListCredits(json::qtext(json::toJson(*member)));
    return json::qtext(json::bareText(*member));
}

void addTo(WindowState& window, const QString& label, std::int64_t amount) {
    window.setText(label, QString::number(ReadInteger(window.text(label)) + amount));
}

}  // namespace

std::optional<std::int64_t> BattleLengthSeconds(const json::Value& header) {
    const std::optional<std::string> duration = json::bareTextOf(header, "duration");
    if (!duration) return std::nullopt;
    return ReadInteger(BattleLengthText(json::qtext(*duration)));
}

void FeedAuthorCounters(WindowState& window, const json::Value& author, const json::Value& header, bool won) {
    addTo(window, QStringLiteral("Label_m_battles"), 1);
    if (won) addTo(window, QStringLiteral("Label_m_wins"), 1);
    for (const CounterSource& source : kSources) {
        const std::optional<QString> text = figureText(author, source);
        if (!text || text->isEmpty()) continue;
        addTo(window, QString::fromLatin1(source.label), ReadInteger(*text));
    }

    const std::optional<std::int64_t> length = BattleLengthSeconds(header);
    if (length) addTo(window, QStringLiteral("Label_m_duration"), *length);

    std::int64_t livedPercent = 0;
    if (length && *length != 0) {
        if (const auto lifeTime = json::bareTextOf(author, "lifeTime"))
            livedPercent = RoundHalfEven((long double)ReadInteger(json::qtext(*lifeTime)) * 100 / *length);
    }
    addTo(window, QStringLiteral("Label_m_lifetimeproc"), livedPercent);

    const std::optional<std::string> health = json::bareTextOf(author, "health");
    if (health && *health != "0") addTo(window, QStringLiteral("Label_m_survive"), 1);
}

}  // namespace vantrel
