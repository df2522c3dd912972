#pragma once

#include <QString>
#include <optional>

#include "model/app_context.h"
#include "model/handlers.h"
#include "single/single_battle.h"

namespace vantrel {

// The tab "Один бой": the battle last analysed, as a value, and the handlers
// of the analysis, of opening and viewing a replay, and of the team tables'
// drawing, title clicks and double clicks. The tab is drawn from the battle.
class BattlePage {
public:
    explicit BattlePage(AppContext& context) : context_(context) {}

    // Binds the tab's events to the handlers below. A conversion error of a
    // title-click sort is shown in a message box there.
    void registerHandlers(Handlers& handlers);

    // Analyses the replay named by ReplayPath: the two team tables, the
    // battle's labels, the author's details, the sort by experience and the
    // elapsed time in the status bar. Every failure ends in a message (the
    // reader's, the decoder's or one of its own) and shows what the steps
    // before it read; a cancelled dialog only beeps.
    void SingleReplayAnalyseClick();
    // The replay at path into ReplayPath, then the analysis: how the other
    // pages and dropped files open a battle.
    void OpenAsSingleBattle(const QString& path);
    // Draws the battle's labels again in the current language (after a change
    // of language) and renames the tables' tanks; the tables keep their order.
    void Redraw();
    // The battle shown; nothing before the first analysis.
    const SingleBattle* shown() const { return shown_ ? &*shown_ : nullptr; }

    // The open button: the picked replay goes into ReplayPath and is
    // analysed; a cancelled dialog does nothing.
    void OpenReplayClick();
    // Plays the replay of ReplayPath in the program associated with it, when
    // the file exists.
    void ViewReplayClick();
    // A title click on a team table: columns 5 to 9 sort both tables by that
    // column, highest first; other columns do nothing. A key that is no
    // number throws ConversionError.
    void SingleGridsFixedCellClick(int column);
    // A double click on a team table at the cell under the pointer (nothing
    // when the pointer is off the cells): the player's profile page from the
    // name column, the clan's page from the clan column. The id from the
    // replay is percent-encoded, so it can only form the last part of the
    // address. The pages are those of the battle's region (its regionCode,
    // else the row's account id), else of the interface language.
    void TeamGridDblClick(const StringGrid& grid, std::optional<GridCell> cell);

private:
    AppContext& context_;
    std::optional<SingleBattle> shown_;
};

}  // namespace vantrel
