#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "catalogue/archive_stats.h"
#include "catalogue/battle_facts.h"
#include "catalogue/catalogue_row_words.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/folder_follower.h"
#include "catalogue/game_replay_folder.h"
#include "catalogue/ordered_parallel.h"
#include "model/app_context.h"
#include "model/handlers.h"
#include "tables/canvas.h"
#include "tables/string_grid.h"
#include "model/control_names.h"

namespace vantrel {

// The title-click sort: one remembered column and direction, shared by both
// catalogue tables. The first is the battle time, newest first.
struct CatalogueRow;

struct CatalogueSortState {
    int column = 0;
    bool descending = true;
};

// The page "Управление реплеями": the replay folder and its favourites in the
// tables sg_AllReplays and sg_FavoriteReplays, and the handlers of the page's
// buttons, field and tables. Work for other pages (the single battle, the
// series run) goes through the context's page calls.
class CataloguePage {
public:
    explicit CataloguePage(AppContext& context);

    // Binds the window's catalogue events to the page's handlers: its buttons,
    // the folder field's double click, the tables' double click, title click,
    // cell drawing and selection, the filter text edited and the other
    // catalogue tab shown.
    void registerHandlers(Handlers& handlers);

    // The selection the grid widget writes and the handlers read: the replays
    // of the rows top to bottom, which it keeps through sorts, filter changes,
    // scans and deletions (rows that leave, leave the selection).
    void setSelectedRows(const QString& table, int top, int bottom);
    // The selected rows of the table, top to bottom.
    std::vector<int> selectedRows(const StringGrid& table) const;
    bool isRowSelected(const StringGrid& table, int row) const;

    // The filter box: both tables show only the rows holding its text.
    void ed_ReplaysFilterChange();
    void pc_ReplaysListChange();
    // Told whenever the rows the tables show may have changed, and when another tab is shown.
    void setShownRowsListener(std::function<void()> listener) { shownRowsListener_ = std::move(listener); }
    // The statistics tab holds no table of files: the file buttons leave it alone.
    bool statisticsTabActive() const;
    // Finds battles: the text goes into the filter box, looking in every
    // player's name of each battle or in the rows' texts, and the all-replays
    // tab shows what it finds.
    void FindInCatalogue(const QString& text, bool inPlayersNames);

    // Follows the folder of the last scan and its favourites without a
    // rescan: rows of files that are gone leave, files that appeared join at
    // the top (marked new until opened) and rows of files whose size or time
    // changed are read again, each once its row is complete or its file has
    // settled. Only what changed is read, on workers, and joins in one step.
    // True while a file is still settling (call again shortly).
    bool FollowReplayFolder(FolderFollower::Clock::time_point now);
    // Looks again only at the files whose rows could still grow into complete
    // ones (errors, no results, partial), which no folder change announces
    // when the game writes on: cheap enough for a slow timer. True while a
    // file is still settling.
    bool RecheckUnfinishedReplays(FolderFollower::Clock::time_point now);
    // Looks again at the file of every row (a replay rewritten in place
    // changes no folder either), without listing the folders: for a slower
    // timer. True while a file is still settling.
    bool RecheckEveryReplay(FolderFollower::Clock::time_point now);
    // The folders FollowReplayFolder lists (those that exist); none before a scan.
    QStringList followedFolders() const;
    // Told the followed folders after every scan.
    void setFollowedFoldersListener(std::function<void(const QStringList&)> listener) {
        followedFoldersListener_ = std::move(listener);
    }
    // The battles of the complete rows both tables show (the filter decides
    // what counts), with the facts their rows read; valid until the rows change.
    std::vector<ArchiveBattle> shownBattles() const;
    const PlayerNames& playerNames() const { return playerNames_; }

    // A replay that joined while the window is open and was not opened since.
    bool isNewReplay(const StringGrid& table, int row) const;

    // The creation handler's reset of the shared sort state: column 0, descending.
    void ResetSortState() { sort_ = CatalogueSortState(); }
    const CatalogueSortState& sortState() const { return sort_; }

    // Lists the replay folder and its favourites and builds one row per file.
    void ProcessReplays();
    // After a change of language: every row takes its words in the new
    // language from what it kept of them; no file is read, and the sort, its
    // arrow and the selection stay.
    void RewordRows();
    // The threads that compute a scan's rows (ReadingWorkerCount() unless
    // set): the result never depends on it, only the time.
    void setScanWorkers(int workers) { scanWorkers_ = workers; }
    // The start-up step: on the first start, the game's replay folder when
    // found stands in the folder field; then with cb_AutoProcessReplays checked and an existing
    // folder, show the catalogue tab and scan the folder: at once, or through
    // the poster when one is set (the window's, which runs the scan from the
    // event loop once the window is on the screen).
    void CatalogueStartUp();
    using ScanPoster = std::function<void(std::function<void()> scan)>;
    void setStartUpScanPoster(ScanPoster poster) { startUpScanPoster_ = std::move(poster); }
    // Where the start-up looks for the game's replay folder (tests give their own).
    void setGameReplayFolderFinder(std::function<QString()> finder) {
        gameReplayFolderFinder_ = std::move(finder);
    }

    void bt_SelectFolderClick();
    void bt_RefreshClick();
    void ed_AllReplaysFolderDblClick();
    void bt_AddToFavoritesClick();
    void bt_DeleteSelectedClick();
    void bt_ProcessInVTClick();
    void bt_WatchInGameClick();
    void ReplaysListDblClick(StringGrid& sender, std::optional<GridCell> cell);
    void ReplaysListFixedCellClick(StringGrid& sender, int column);
    void ReplaysListOnDrawCell(StringGrid& sender, int column, int row, const CellRect& rect, Canvas& canvas);

private:
    StringGrid& allReplays();
    StringGrid& favouriteReplays();
    // The table of the active tab of pc_ReplaysList.
    StringGrid& activeTable();
    bool favouritesTabActive() const;
    void showTab(PageId page);
    CatalogueRows& rowsOf(const StringGrid& table);
    const CatalogueRows& rowsOf(const StringGrid& table) const;
    // The table shows its rows as the filter box leaves them, its title the
    // sort; the count follows, then the shown rows' listener.
    void present(CatalogueRows& rows, StringGrid& table);
    // present without telling the listener.
    void showRows(CatalogueRows& rows, StringGrid& table);
    // Rows stand in the order of the last title click (at first, newest
    // first) through scans, moves and replays that join.
    void keepSorted(CatalogueRows& rows);
    void presentBoth();
    void showReplayCount();
    // Opening a replay (or its leaving) ends its mark of a new one.
    void unmarkNew(const QStringList& paths);
    // One followed folder and the table its rows are in.
    struct FollowedFolder {
        QString folder;  // with its trailing separator; empty before the first scan
        FolderFollower follower{kSettlingTime};
        // Files whose rows are neither complete nor of an old version.
        QSet<QString> unfinished;
    };
    void adoptScan(const QStringList& allFiles, const QStringList& favouriteFiles, const QString& folder,
                   const QString& favouritesFolder);
    FollowedFolder& rowsFollowed(const StringGrid& table) {
        return &rowsOf(table) == &favouriteRows_ ? favouritesFollowed_ : allFollowed_;
    }
    // Reads the files a look named and brings their rows into the table.
    void takeChanges(CatalogueRows& rows, StringGrid& table, FollowedFolder& followed,
                     const FolderFollower::Changes& changes);
    // Every followed folder with its rows and table.
    template <class Look>
    bool forEachFollowed(Look look);
    // The text of the key in every language of the selector, Russian included.
    QStringList textInEveryLanguage(const QString& key) const;
    // The favourites word of every language, then the current one
    // (ExistingFavouritesFolder).
    QStringList everyFavouritesWord() const;

    AppContext& context_;
    CatalogueSortState sort_;
    CatalogueRows allRows_, favouriteRows_;
    // The replay folder of the last scan and its favourites folder.
    FollowedFolder allFollowed_, favouritesFollowed_;
    QSet<QString> newReplays_;
    // The facts of every complete row, by its file, and the players' names they hold.
    QHash<QString, BattleFacts> facts_;
    PlayerNames playerNames_;
    std::function<void(const QStringList&)> followedFoldersListener_;
    std::function<void()> shownRowsListener_;
    // What the page keeps of a row just read: its words, and the battle facts
    // of a complete battle (else they are dropped).
    void keepRow(const QString& path, CatalogueRow& row);
    // What the page kept of a file follows its move, or goes with its row.
    void moveKept(const QString& from, const QString& to);
    void forgetKept(const QString& path);
    // What the words of each row are made of, by its file.
    QHash<QString, CatalogueRowWords> words_;
    // Whether the filter looks in the players' names of the row's battle.
    bool playerMatches(const QString& file, const QStringList& cells, const QString& foldedText) const;
    int scanWorkers_ = ReadingWorkerCount();
    ScanPoster startUpScanPoster_;
    std::function<QString()> gameReplayFolderFinder_ = FindGameReplayFolder;
    void proposeGameReplayFolder();

    // How long a file whose row is not complete must keep its size and time
    // before its row joins as it is.
    static constexpr std::chrono::milliseconds kSettlingTime{1000};
    // A look that reads more rows than this shows its progress.
    static constexpr int kRowsShownWithProgress = 100;
};

}  // namespace vantrel
