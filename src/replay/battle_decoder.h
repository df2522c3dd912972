#pragma once

#include "json/json_value.h"
#include "refdata/tank_names.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vantrel {

class Notices;

// A JSON text handed from one decoding step to the next, parsed once: a value,
// or nothing for a text that is not valid JSON ("error", empty, a fragment).
using JsonText = std::optional<json::Value>;

// The start record without its vehicles, plus the battle's common members.
using BattleHeader = json::Value;
using AuthorResults = json::Value;
using PlayersByName = json::Value;

// One vehicle of the battle, 22 text fields, two figures beside them, and
// the nation:tag its tank name was looked up by (empty when no name was
// looked up), so the name can follow a change of language.
struct VehicleRow {
    enum Field {
        VehicleId,
        TankName,
        Alive,
        PlayerName,
        IgrType,
        ClanTag,
        Team,
        Events,
        TeamKiller,
        Kills,
        Xp,
        AccountId,
        ClanId,
        DamageDealt,
        AssistRadio,
        AssistTrack,
        Platoon,
        Shots,
        DirectHits,
        Piercings,
        ExplosionHits,
        Spare,
        FieldCount
    };
    std::array<QString, FieldCount> fields;
    // Read beside the fields, empty where the vehicle's results lack them:
    // stun assist since 0.9.18, the marks on the gun of every vehicle since
    // 1.24 (before, only the author's own results hold them).
    QString stunAssist, marksOnGun;
    QString vehicleType;
    QString& operator[](Field f) { return fields[std::size_t(f)]; }
    const QString& operator[](Field f) const { return fields[std::size_t(f)]; }
};

struct AuthorTeam {
    QString team;  // JSON text form of the author's first team
    QString won;   // "true" when team equals the winning team text, else "false"
};

// The three result texts of DecodeBattleResults.
struct BattleResultsTexts {
    JsonText personal, vehicles, players;
};

// The routines of the decoding sequence. Those returning an optional add a
// notice (Notice::NoBattleResults when the results are missing, else
// Notice::DamagedResults) and return nothing; every routine throws
// ReplayDecodeFailure when the replay cannot be decoded.

// Appends arenaUniqueID and the common members to header.
BattleResultsTexts DecodeBattleResults(const QByteArray& resultsText, BattleHeader& header, Notices& notices);
// The battle-results text read with the members DecodeBattleResults takes
// (the whole text checked); nothing when it is no JSON. A caller that tests
// the text itself hands the reading on instead of parsing twice.
std::optional<json::Value> ParseBattleResults(const QByteArray& resultsText);
BattleResultsTexts DecodeBattleResults(std::optional<json::Value> results, BattleHeader& header, Notices& notices);
std::optional<AuthorResults> DecodeAuthorResults(const JsonText& personal, int versionCode, Notices& notices);
std::optional<PlayersByName> DecodePlayers(const JsonText& players, Notices& notices);
// The same, moving the members out of texts the caller no longer needs.
std::optional<AuthorResults> DecodeAuthorResults(JsonText&& personal, int versionCode, Notices& notices);
std::optional<PlayersByName> DecodePlayers(JsonText&& players, Notices& notices);
// An array of objects merged into one object of string members (sums of
// integers in 64 bits; ConversionError beyond).
json::Value MergeResultEntries(json::Value entries);
// The same, appending the merged members to target; entries given as an
// rvalue lend their texts and names to the result instead of copying them.
void MergeResultEntriesInto(json::Value&& entries, json::Value& target);
void MergeResultEntriesInto(const json::Value& entries, json::Value& target);
// The author's team text and whether it is the winning team.
AuthorTeam AuthorTeamOf(const QString& team, const QString& winningTeam);

}  // namespace vantrel
