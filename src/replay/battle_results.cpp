/*
 * Splits a battle-results text into header members and three objects, then reshapes two of these
 * for later use. DecodeBattleResults runs first: it fills the header and moves personal, vehicles
 * and players out of the parsed value. DecodeAuthorResults and DecodePlayers then take personal
 * and players, either copying from them or emptying them. Results that are absent or of the wrong
 * kind mostly lead to a notice and an empty return, while some gaps throw ReplayDecodeFailure.
 */
#include "base/notices.h"
#include "replay/battle_decoder.h"
#include "replay/client_version.h"
#include "replay/replay_decode_failure.h"

namespace vantrel {

namespace {

// A member the source lacks is left out of the header; no placeholder is written.
void appendIfValue(BattleHeader& header, const json::Value& source, std::string_view name) {
    if (auto value = json::readMember(source, name)) header.append(name, std::move(*value));
}

// The parsed results are ours, so the member moves out instead of being copied.
JsonText objectOrError(json::Value& results, std::string_view name) {
    // The member stays in results in a moved-from state, so each name can be taken just once.
    json::Value* member = results.find(name);
    if (member && member->isObject()) return std::move(*member);
    return std::nullopt;  // the text "error": no JSON
}

// The common members the header takes, in its order.
constexpr std::string_view kCommon[] = {
    "division",    "finishReason",        "guiType",    "arenaCreateTime", "duration",
    "arenaTypeID", "gasAttackWinnerTeam", "winnerTeam", "vehLockMode",     "bonusType"};

}  // namespace

std::optional<json::Value> ParseBattleResults(const QByteArray& resultsText) {
    // Only these members are read; the others (avatars, common's teamHealth, ...) need no values.
    static constexpr std::string_view kRoot[] = {"arenaUniqueID", "personal", "vehicles", "players", "common"};
    // kCommon serves twice: it selects what is parsed inside "common" and what DecodeBattleResults
    // appends to the header. A name added there takes effect in both places.
    json::MemberSelection selection;
    selection.rootNames = kRoot;
    selection.innerDepth = 2;
    selection.within = "common";
    selection.innerNames = kCommon;
    return json::parseSelected(resultsText, selection);
}

BattleResultsTexts DecodeBattleResults(const QByteArray& resultsText, BattleHeader& header, Notices& notices) {
    return DecodeBattleResults(ParseBattleResults(resultsText), header, notices);
}

BattleResultsTexts DecodeBattleResults(std::optional<json::Value> results, BattleHeader& header,
                                       Notices& notices) {
    BattleResultsTexts texts;
    JsonText common;
    // Text that is no JSON enters neither branch: the header stays as it was, the three texts stay
    // empty and no notice is added here. DecodeAuthorResults then reports the missing results, and
    // DecodePlayers throws.
    if (results && !results->isObject()) {
        notices.add(Notice::NoBattleResults);
    } else if (results) {
        appendIfValue(header, *results, "arenaUniqueID");
        texts.personal = objectOrError(*results, "personal");
        texts.vehicles = objectOrError(*results, "vehicles");
        texts.players = objectOrError(*results, "players");
        common = objectOrError(*results, "common");
    }
    if (common) {
        for (std::string_view name : kCommon) appendIfValue(header, *common, name);
    }
    return texts;
}

namespace {

// A value of a text the caller gave up is moved, any other copied.
json::Value pass(json::Value& value) { return std::move(value); }
json::Value pass(const json::Value& value) { return value; }

// Text is JsonText or const JsonText. Its constness carries through to author and so picks the
// overload of pass that moves or the one that copies.
template <typename Text>
std::optional<AuthorResults> decodeAuthorResults(Text& personal, int versionCode, Notices& notices) {
    auto* author = personal ? &*personal : nullptr;
    if (PersonalResultsByVehicle(versionCode)) {
        if (!author || !author->isObject()) {
            notices.add(Notice::NoBattleResults);
            return std::nullopt;
        }
        // An empty object has no first member to step into, so it throws, unlike a missing one. Of
        // several vehicles only the first is read.
        if (author->members().empty())
            throw ReplayDecodeFailure(QStringLiteral("personal results without members"));
        author = &author->members().front().value;
    }
    // Checks again, since older versions skip the block above and in newer ones the first member
    // may not be an object.
    if (!author || !author->isObject()) {
        notices.add(Notice::NoBattleResults);
        return std::nullopt;
    }
    AuthorResults results = pass(*author);
    if (versionCode == 811) {
        // Brings the member names of this one version to those on the right. No new name is also
        // an old one, so the order of the pairs does not matter. Renamed members move to the end,
        // their values unchanged.
        static constexpr std::pair<std::string_view, std::string_view> kRenames[] = {
            {"heHitsReceived", "explosionHitsReceived"},
            {"piercedReceived", "piercingsReceived"},
            {"shotsReceived", "directHitsReceived"},
            {"pierced", "piercings"},
            {"hits", "directHits"},
            {"he_hits", "explosionHits"},
            {"potentialDamageReceived", "damageBlockedByArmor"},
            {"thits", "directTeamHits"}};
        for (const auto& [oldName, newName] : kRenames) {
            if (auto value = json::readMember(results, oldName)) {
                results.remove(oldName);
                results.append(newName, std::move(*value));
            }
        }
    }
    return results;
}

template <typename Text>
std::optional<PlayersByName> decodePlayers(Text& players, Notices& notices) {
    // objectOrError turns a missing or non-object "players" into nothing, so after
    // DecodeBattleResults both cases throw here. The notice below is for a JsonText that holds
    // some other JSON value.
    if (!players) throw ReplayDecodeFailure(QStringLiteral("players text is no JSON"));
    if (!players->isObject()) {
        notices.add(Notice::DamagedResults);
        return std::nullopt;
    }
    // Turns the table from id keys to name keys: {"12": {"name": "Ann", "team": 1}} becomes
    // {"Ann": [{"accountDBID": "12", "team": 1}]}. Each record is wrapped in an array of one.
    PlayersByName byName = json::Value::object();
    byName.reserve(players->members().size());
    for (auto& player : players->members()) {
        // One damaged player discards the whole table. In the moving form the players before it
        // have already been emptied, so the caller cannot use the source again.
        if (!player.value.isObject()) {
            notices.add(Notice::DamagedResults);
            return std::nullopt;
        }
        // The player's object itself (moved when the caller gave it up), its id in front.
        json::Value record = pass(player.value);
        std::vector<json::Member>& members = record.members();
        members.insert(members.begin(), json::Member{"accountDBID", json::Value::string(player.name)});
        auto name = json::bareTextOf(record, "name");
        if (!name)
            throw ReplayDecodeFailure(QStringLiteral("player %1 without name").arg(json::qtext(player.name)));
        record.remove("name");
        json::Value entry = json::Value::array();
        entry.push(std::move(record));
        byName.append(std::move(*name), std::move(entry));
    }
    return byName;
}

}  // namespace

std::optional<AuthorResults> DecodeAuthorResults(const JsonText& personal, int versionCode, Notices& notices) {
    return decodeAuthorResults(personal, versionCode, notices);
}
std::optional<AuthorResults> DecodeAuthorResults(JsonText&& personal, int versionCode, Notices& notices) {
    // A named rvalue reference is an lvalue, so Text is deduced as non-const JsonText and the
    // members are moved.
    return decodeAuthorResults(personal, versionCode, notices);
}
std::optional<PlayersByName> DecodePlayers(const JsonText& players, Notices& notices) {
    return decodePlayers(players, notices);
}
std::optional<PlayersByName> DecodePlayers(JsonText&& players, Notices& notices) {
    return decodePlayers(players, notices);
}

}  // namespace vantrel
