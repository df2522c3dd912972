/*
 * Reads the chart's words from the window's controls and tells whether a control holds one of
 * them. ReadChartTexts names the controls one by one while IsChartText searches kChartWords, so a
 * new word has to be entered in both. The texts are a copy taken at the call, and a later change
 * in the window needs another read.
 */
#include "series/chart_texts.h"

#include "model/window_state.h"
#include "series/series_texts.h"

#include <algorithm>
#include <iterator>

namespace vantrel {

namespace {
using namespace chart_controls;
using namespace series_holders;
// Every control ReadChartTexts reads.
const Control kChartWords[] = {kPlayers,       kBattles,      kEmpty,      kBattlesByDay, kBattlesByWeek,
                               kPlayerBattles, kPlayersShown, kExperience, kDamage,       kKills,
                               kWin,           kDraw,         kDefeat};
}  // namespace

ChartTexts ReadChartTexts(const WindowState& window) {
    ChartTexts texts;
    texts.players = window.text(kPlayers);
    texts.battles = window.text(kBattles);
    texts.empty = window.text(kEmpty);
    texts.battlesByDay = window.text(kBattlesByDay);
    texts.battlesByWeek = window.text(kBattlesByWeek);
    texts.playerBattles = window.text(kPlayerBattles);
    texts.playersShown = window.text(kPlayersShown);
    // The position is the figure's index, so this order must follow kChartFigures.
    texts.figures = {window.text(kExperience), window.text(kDamage), window.text(kKills)};
    texts.win = window.text(kWin);
    texts.draw = window.text(kDraw);
    texts.defeat = window.text(kDefeat);
    return texts;
}

bool IsChartText(const QString& control) {
    return std::find(std::begin(kChartWords), std::end(kChartWords), control) != std::end(kChartWords);
}

}  // namespace vantrel
