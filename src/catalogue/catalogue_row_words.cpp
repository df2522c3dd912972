/*
 * Turns the language-independent parts kept with a catalogue row into cell texts, so the same
 * parts can be worded again from another set of texts. A row's filler word goes in first, then the
 * map, mode and outcome where the row has them.
 */
#include "catalogue/catalogue_row_words.h"

#include "catalogue/catalogue_rules.h"
#include "refdata/map_names.h"

namespace vantrel {

namespace {

constexpr int kMapColumn = 1;
constexpr int kModeColumn = 5;
constexpr int kOutcomeColumn = 6;

QString outcomeWord(CatalogueRowWords::Outcome outcome, const CatalogueTexts& texts) {
    switch (outcome) {
    case CatalogueRowWords::Outcome::Win:
        return texts.win;
    case CatalogueRowWords::Outcome::Draw:
        return texts.draw;
    case CatalogueRowWords::Outcome::Defeat:
        break;
    }
    return texts.defeat;
}

}  // namespace

CatalogueRowWords::Outcome OutcomeOf(const QString& winnerTeam, const QString& authorTeam) {
    // The teams are compared as texts and equality comes first, so "0" means a draw only when the
    // author's team is not "0" itself.
    if (winnerTeam == authorTeam) return CatalogueRowWords::Outcome::Win;
    if (winnerTeam == QLatin1String("0")) return CatalogueRowWords::Outcome::Draw;
    return CatalogueRowWords::Outcome::Defeat;
}

void WordRowCells(QStringList& cells, const CatalogueRowWords& words, const CatalogueTexts& texts) {
    if (words.filler != CatalogueRowWords::Filler::None) {
        const QString& word = words.filler == CatalogueRowWords::Filler::Error ? texts.error : texts.oldVersion;
        for (int c = words.fillFirst; c <= words.fillLast && c < cells.size(); ++c) cells[c] = word;
    }
    // Written after the filler, these would win where columns overlap. Cells must already reach
    // column 6.
    if (words.mapCode) cells[kMapColumn] = MapDisplayName(*words.mapCode, texts.language, words.replayMapName);
    if (words.mode) cells[kModeColumn] = ModeShortText(*words.mode, texts);
    if (words.outcome) cells[kOutcomeColumn] = outcomeWord(*words.outcome, texts);
}

}  // namespace vantrel
