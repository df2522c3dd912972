/*
 * Writes a SingleBattle into the window's labels and the two team tables. Labels are first reset
 * and then overwritten only where the battle holds a value, so the same code draws an empty, a
 * partly read and a finished battle. Words come from holder labels in the window at the time of
 * drawing, which lets a later call repeat the labels in another language. Sorting is a separate
 * step, because filling the tables puts the rows in the record's order.
 */
#include "single/battle_drawing.h"

#include <utility>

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

// An unset field is skipped and keeps the text that ZeroBattleLabels gave its label, so this must
// run after the reset.
void drawBlock(WindowState& window, const BattleBlock& block, const QString& language) {
    const auto word = [&](Control holder) { return window.text(holder); };
    if (block.versionXml) window.setText(ctl::Label_replayVersionXml, *block.versionXml);
    if (block.map) {
        const QString map = MapDisplayName(block.map->code, language, block.map->replayName);
        // The map label joins name and mode, as in "name, mode", and is written only when the
        // gameplay id has a mode word.
        if (const std::optional<Control> mode = ModeHolder(block.map->gameplayId))
            window.setText(ctl::Label_map, map + QStringLiteral(", ") + word(*mode));
    }
    if (block.dateTime) window.setText(ctl::Label_time, *block.dateTime);
    // Written without a condition, so an empty region replaces that of the battle shown before;
    // TeamGridDblClick reads this label back to choose the portal.
    window.setText(kBattleRegionHolder, block.region);
    if (block.typeWord) window.setText(ctl::Label_battleType, word(*block.typeWord));
    if (block.result) window.setText(ctl::Label_isWinner, word(ResultWordHolder(*block.result)));
}

using Figure = std::optional<RecordFigure> AuthorDetails::*;
// The labels that show a figure as the record gives it.
const std::pair<Control, Figure> kFigureLabels[] = {
    {ctl::Label_spotted, &AuthorDetails::spotted},
    {ctl::Label_damaged, &AuthorDetails::damaged},
    {ctl::Label_kills, &AuthorDetails::kills},
    {ctl::Label_hits, &AuthorDetails::hits},
    {ctl::Label_damageDealt, &AuthorDetails::damageDealt},
    {ctl::Label_capturePoints, &AuthorDetails::capturePoints},
    {ctl::Label_credits, &AuthorDetails::credits},
    {ctl::Label_shotsReceived, &AuthorDetails::hitsReceived},
    {ctl::Label_droppedCapturePoints, &AuthorDetails::droppedCapturePoints},
    {ctl::Label_shots, &AuthorDetails::shots},
    {ctl::Label_he_hits, &AuthorDetails::explosionHits},
    {ctl::Label_pierced, &AuthorDetails::piercings},
    {ctl::Label_damageAssistedRadio, &AuthorDetails::radio},
    {ctl::Label_damageAssistedTrack, &AuthorDetails::track},
    {ctl::Label_freeXp, &AuthorDetails::freeExperience},
    {ctl::Label_autoRepairCost, &AuthorDetails::repairCost},
    {ctl::Label_xpPenalty, &AuthorDetails::experiencePenalty},
    {ctl::Label_creditsPenalty, &AuthorDetails::creditsPenalty},
    {ctl::Label_creditsContributionIn, &AuthorDetails::contributionIn},
};

// Most figures here follow the rule of drawBlock, where unset means the reset text stays; the last
// four labels are always written.
void drawDetails(WindowState& window, const AuthorDetails& d) {
    const auto word = [&](Control holder) { return window.text(holder); };
    const auto text = [&](Control label, const std::optional<QString>& t) {
        if (t) window.setText(label, *t);
    };
    // Each table entry pairs a label with a pointer to a member, and d.*figure picks that member
    // out of this battle's details. A new plain figure needs only a new entry.
    for (const auto& [label, figure] : kFigureLabels)
        if (const std::optional<RecordFigure>& f = d.*figure) window.setText(label, f->shown());
    text(ctl::Label_arenaCreateTime, d.arenaCreateTime);
    // The factor is added only above 1: a figure shown as 1500 with factor 2 reads "1500 (x2)",
    // with factor 1 just "1500".
    if (d.experience) {
        QString xp = d.experience->shown();
        if (d.experienceFactor && *d.experienceFactor > 1)
            xp += QStringLiteral(" (x") + QString::number(*d.experienceFactor) + QLatin1Char(')');
        window.setText(ctl::Label_xp, xp);
    }
    // With a potential figure the label holds both numbers, for example "320 / 1800"; without one
    // it holds the first alone.
    if (d.damageReceived) {
        QString received = d.damageReceived->damage.shown();
        if (d.damageReceived->potential) received += QStringLiteral(" / ") + d.damageReceived->potential->shown();
        window.setText(ctl::Label_damageReceived, received);
    }
    if (d.mileageMetres)
        window.setText(ctl::Label_mileage, MileageText(*d.mileageMetres, word(kKilometresHolder)));
    if (d.lifetime)
        window.setText(ctl::Label_lifetime_duration,
                       LifetimeText(d.lifetime->lifeSeconds, d.lifetime->battleSeconds, word(kMinutesHolder),
                                    word(kSecondsHolder)));
    // Unset and false differ: an unset value leaves the reset text, while false writes the word
    // for no.
    if (d.premium) window.setText(ctl::Label_premium, word(*d.premium ? kYesHolder : kNoHolder));
    text(ctl::Label_autoLoadCost, d.ammoCost);
    text(ctl::Label_autoEquipCost, d.equipmentCost);
    // The balance may be negative, so a loss reads like "-3500"; QString::number adds no group
    // separators.
    if (d.netCredits) window.setText(ctl::Label_silverSumm, QString::number(*d.netCredits));
    // killerName returns an empty text when no vehicle matches, and that text then replaces
    // whatever the reset put here.
    text(ctl::Label_killerID, d.killer);
    // What older results do not hold reads empty, never 0.
    window.setText(ctl::Label_damageRating, d.markProgress ? PercentCutText(*d.markProgress) : QString());
    // Each pair holds the address of an optional, so *f tests whether the figure is set and (*f)->
    // reads it.
    for (const auto& [label, f] : {std::pair{ctl::Label_movingAvgDamage, &d.movingAvgDamage},
                                   std::pair{ctl::Label_marksOnGun, &d.marksOnGun},
                                   std::pair{ctl::Label_damageAssistedStun, &d.stunAssist}})
        window.setText(label, *f ? (*f)->shown() : QString());
}

}  // namespace

// The reset has to come first, since both drawing steps skip what the battle lacks and would
// otherwise leave texts of the previous battle.
void DrawBattleLabels(WindowState& window, const SingleBattle& battle, const QString& language) {
    ZeroBattleLabels(window);
    drawBlock(window, battle.block, language);
    drawDetails(window, battle.details);
}

// The tables are cleared even when the battle has no teams. AnalyseBattle draws once before
// reading anything, and that call already removes the previous battle's rows.
void DrawSingleBattle(WindowState& window, const SingleBattle& battle, const QString& language) {
    StringGrid& allies = window.grid(ctl::AlliesGrid);
    StringGrid& enemies = window.grid(ctl::EnemiesGrid);
    ClearGridData(allies);
    ClearGridData(enemies);
    if (battle.teams) DrawTeamTables(window, *battle.teams);
    DrawBattleLabels(window, battle, language);
}

// Call this after DrawSingleBattle, which refills the rows in the record's order and so undoes any
// sorting. The enemies go first, so their faulty figure is the one reported when both tables have
// one.
void SortTeamTablesByExperience(WindowState& window) {
    SortByNumber(window.grid(ctl::EnemiesGrid), kTeamExperienceColumn);
    SortByNumber(window.grid(ctl::AlliesGrid), kTeamExperienceColumn);
}

}  // namespace vantrel
