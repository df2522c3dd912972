#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "catalogue/catalogue_texts.h"
#include "model/control_names.h"

namespace vantrel {

// What the words of a catalogue row are made of: the row keeps it, so a
// change of language words the row again without reading its file.
struct CatalogueRowWords {
    // The one word of a row kind that fills a run of columns.
    enum class Filler : std::uint8_t { None, Error, OldVersion };
    Filler filler = Filler::None;
    int fillFirst = 0, fillLast = -1;
    // The map: its code and the name the replay itself gives.
    std::optional<QString> mapCode;
    QString replayMapName;
    // nation:tag of the author's vehicle when the tank column shows its name.
    std::optional<QString> tankKey;
    // The holder of the battle-type word.
    std::optional<Control> battleType;
    // The gameplayID the mode column shows as its short word.
    std::optional<QString> mode;
    enum class Outcome : std::uint8_t { Win, Draw, Defeat };
    std::optional<Outcome> outcome;

    friend bool operator==(const CatalogueRowWords&, const CatalogueRowWords&) = default;
};

// The author's outcome: win when the winning team is the author's, draw when
// it is "0", else defeat.
CatalogueRowWords::Outcome OutcomeOf(const QString& winnerTeam, const QString& authorTeam);

// Writes the words that come from the texts into the cells: the filler, the
// map name, the mode and the outcome. The tank name and the battle type need
// the window and its tanks.ini: WriteCatalogueRow and the rewording add them.
void WordRowCells(QStringList& cells, const CatalogueRowWords& words, const CatalogueTexts& texts);

}  // namespace vantrel
