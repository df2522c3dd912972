#include "single/battle_drawing.h"

#include "model/control_names.h"
#include "model/unit_words.h"
#include "model/window_state.h"
#include "refdata/map_names.h"
#include "single/battle_words.h"
#include "single/detail_texts.h"
#include "single/team_tables.h"
#include "single/zero_labels.h"
#include "tables/grid_operations.h"
#include "tables/grid_sort.h"
#include "tables/number_format.h"

namespace vantrel {

namespace {

constexpr int kExperienceColumn = 6;

void drawBlock(WindowState& window, const BattleBlock& block, const QString& language) {
    const auto word = [&](Control holder) { return window.text(holder); };
    if (block.versionXml) window.setText(ctl::Label_replayVersionXml, *block.versionXml);
    if (block.map) {
        const QString map = MapDisplayName(block.map->code, language, block.map->replayName);
        if (const std::optional<Control> mode = ModeHolder(block.map->gameplayId))
            window.setText(ctl::Label_map, map + QStringLiteral(", ") + word(*mode));
    }
    if (block.dateTime) window.setText(ctl::Label_time, *block.dateTime);
    window.setText(kBattleRegionHolder, block.region);
    if (block.typeWord) window.setText(ctl::Label_battleType, word(*block.typeWord));
    if (block.result) window.setText(ctl::Label_isWinner, word(ResultWordHolder(*block.result)));
}

void drawDetails(WindowState& window, const AuthorDetails& d) {
    const auto word = [&](Control holder) { return window.text(holder); };
    const auto figure = [&](Control label, const std::optional<RecordFigure>& f) {
        if (f) window.setText(label, f->shown());
    };
    const auto text = [&](Control label, const std::optional<QString>& t) {
        if (t) window.setText(label, *t);
    };
    figure(ctl::Label_spotted, d.spotted);
    figure(ctl::Label_damaged, d.damaged);
    figure(ctl::Label_kills, d.kills);
    figure(ctl::Label_hits, d.hits);
    figure(ctl::Label_damageDealt, d.damageDealt);
    figure(ctl::Label_capturePoints, d.capturePoints);
    text(ctl::Label_arenaCreateTime, d.arenaCreateTime);
    figure(ctl::Label_credits, d.credits);
    figure(ctl::Label_shotsReceived, d.hitsReceived);
    figure(ctl::Label_droppedCapturePoints, d.droppedCapturePoints);
    if (d.experience) {
        QString xp = d.experience->shown();
        if (d.experienceFactor && *d.experienceFactor > 1)
            xp += QStringLiteral(" (x") + QString::number(*d.experienceFactor) + QLatin1Char(')');
        window.setText(ctl::Label_xp, xp);
    }
    figure(ctl::Label_shots, d.shots);
    figure(ctl::Label_he_hits, d.explosionHits);
    figure(ctl::Label_pierced, d.piercings);
    if (d.damageReceived) {
        QString received = d.damageReceived->damage.shown();
        if (d.damageReceived->potential) received += QStringLiteral(" / ") + d.damageReceived->potential->shown();
        window.setText(ctl::Label_damageReceived, received);
    }
    figure(ctl::Label_damageAssistedRadio, d.radio);
    figure(ctl::Label_damageAssistedTrack, d.track);
    if (d.mileageMetres)
        window.setText(ctl::Label_mileage, MileageText(*d.mileageMetres, word(kKilometresHolder)));
    if (d.lifetime)
        window.setText(ctl::Label_lifetime_duration,
                       LifetimeText(d.lifetime->lifeSeconds, d.lifetime->battleSeconds, word(kMinutesHolder),
                                    word(kSecondsHolder)));
    if (d.premium) window.setText(ctl::Label_premium, word(*d.premium ? kYesHolder : kNoHolder));
    figure(ctl::Label_freeXp, d.freeExperience);
    figure(ctl::Label_autoRepairCost, d.repairCost);
    text(ctl::Label_autoLoadCost, d.ammoCost);
    text(ctl::Label_autoEquipCost, d.equipmentCost);
    figure(ctl::Label_xpPenalty, d.experiencePenalty);
    figure(ctl::Label_creditsPenalty, d.creditsPenalty);
    figure(ctl::Label_creditsContributionIn, d.contributionIn);
    if (d.netCredits) window.setText(ctl::Label_silverSumm, QString::number(*d.netCredits));
    text(ctl::Label_killerID, d.killer);
    // What older results do not hold reads empty, never 0.
    window.setText(ctl::Label_damageRating, d.markProgress ? PercentCutText(*d.markProgress) : QString());
    for (const auto& [label, f] : {std::pair{ctl::Label_movingAvgDamage, &d.movingAvgDamage},
                                   std::pair{ctl::Label_marksOnGun, &d.marksOnGun},
                                   std::pair{ctl::Label_damageAssistedStun, &d.stunAssist}})
        window.setText(label, *f ? (*f)->shown() : QString());
}

}  // namespace

void DrawBattleLabels(WindowState& window, const SingleBattle& battle, const QString& language) {
    ZeroBattleLabels(window);
    drawBlock(window, battle.block, language);
    drawDetails(window, battle.details);
}

void DrawSingleBattle(WindowState& window, const SingleBattle& battle, const QString& language) {
    StringGrid& allies = window.grid(ctl::AlliesGrid);
    StringGrid& enemies = window.grid(ctl::EnemiesGrid);
    ClearGridData(allies);
    ClearGridData(enemies);
    if (battle.teams) DrawTeamTables(window, *battle.teams);
    DrawBattleLabels(window, battle, language);
}

void SortTeamTablesByExperience(WindowState& window) {
    SortByNumber(window.grid(ctl::EnemiesGrid), kExperienceColumn);
    SortByNumber(window.grid(ctl::AlliesGrid), kExperienceColumn);
}

}  // namespace vantrel
