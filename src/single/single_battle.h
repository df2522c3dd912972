#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/control_names.h"
#include "single/record_figure.h"

namespace vantrel {

// The single battle as values: what the analysis read of one replay, in the
// order it reads it. A field that is empty (nothing) was not reached, because
// the analysis stopped before it; the page shows what was read and the
// zero or empty text of the rest. The page is drawn from this value
// (single/battle_drawing.h), again in the new words after a language change.

// The block under the team tables.
struct BattleBlock {
    enum class Result { Win, Draw, Defeat, LeftEarly };
    struct MapTitle {
        QString code;        // mapName
        QString replayName;  // mapDisplayName, in the language of the client
        QString gameplayId;  // the mode, whose word the title carries
    };
    std::optional<QString> versionXml;
    std::optional<MapTitle> map;
    std::optional<QString> dateTime;  // as the header writes it
    QString region;                   // as RegionOfRealm tells it; empty when unknown
    std::optional<Control> typeWord;  // the holder of the battle-type word
    std::optional<Result> result;
};

// One vehicle of a team table, in the record's order.
struct TeamMember {
    QString platoon, name, clan, tank;
    QString vehicleType;        // the nation:tag tank was looked up by
    std::optional<bool> alive;  // none when only the start record is known
    RecordFigure frags, experience, damage, radio, track;
    QString clanId, accountId;
    // Empty where the results lack them: stun before 0.9.18, marks of anyone
    // but the author before 1.24.
    RecordFigure marks, stun;
};

struct Teams {
    std::vector<TeamMember> allies;  // the author's team
    std::vector<TeamMember> enemies;
};

// The author's figures on the page "Подробно", in the order they are read.
struct AuthorDetails {
    std::optional<RecordFigure> spotted, damaged, kills, hits, damageDealt, capturePoints;
    std::optional<QString> arenaCreateTime;
    std::optional<RecordFigure> credits, hitsReceived, droppedCapturePoints, experience, shots, explosionHits,
        piercings;
    struct Received {
        RecordFigure damage;
        std::optional<RecordFigure> potential;  // none when only the record's sum is known
    };
    std::optional<Received> damageReceived;
    std::optional<RecordFigure> radio, track;
    std::optional<std::int64_t> mileageMetres;
    struct Lifetime {
        std::int64_t lifeSeconds, battleSeconds;
    };
    std::optional<Lifetime> lifetime;
    std::optional<bool> premium;
    std::optional<std::int64_t> experienceFactor;
    std::optional<RecordFigure> freeExperience, repairCost;
    std::optional<QString> ammoCost, equipmentCost;  // the credit part of a cost list
    std::optional<RecordFigure> experiencePenalty, creditsPenalty, contributionIn;
    std::optional<std::int64_t> netCredits;
    std::optional<QString> killer;  // the name of who destroyed the author; empty for nobody
    // Held only by the results of the versions that count them (marks since
    // 0.9.x, stun since 0.9.18): none where the results do not hold them.
    std::optional<double> markProgress;  // damageRating, a percent
    std::optional<RecordFigure> movingAvgDamage, marksOnGun, stunAssist;
};

struct SingleBattle {
    BattleBlock block;
    std::optional<Teams> teams;  // none: the tables stay empty
    AuthorDetails details;
    bool finished = false;  // every step read: the tables are shown by experience
};

}  // namespace vantrel
