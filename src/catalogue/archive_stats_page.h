#pragma once

#include <QDate>
#include <functional>
#include <optional>
#include <vector>

#include "catalogue/archive_stats.h"
#include "model/app_context.h"
#include "model/control_names.h"
#include "model/handlers.h"

namespace vantrel {

class CataloguePage;
class WindowState;

// The statistics tab's controls and the hidden holders of its words.
namespace stats_controls {
inline constexpr PageId kPage = ctl::ts_Statistics;
inline constexpr GridId kGrid = ctl::StatsGrid;
inline constexpr ComboBoxId kGrouping = ctl::cb_StatsGrouping;
inline constexpr ComboBoxId kRange = ctl::cb_StatsRange;
inline constexpr ButtonId kExport = ctl::bt_StatsExport;
// In the order of ArchiveGrouping and of ArchiveRange.
inline constexpr LabelId kGroupingWords[] = {ctl::Label_stats_by_tank, ctl::Label_stats_by_map,
                                             ctl::Label_stats_by_type, ctl::Label_stats_by_day,
                                             ctl::Label_stats_players};
inline constexpr LabelId kRangeWords[] = {ctl::Label_stats_all, ctl::Label_stats_today, ctl::Label_stats_week,
                                          ctl::Label_stats_month};
inline constexpr LabelId kTitles[] = {
    ctl::Label_stats_tank,        ctl::Label_stats_map,           ctl::Label_stats_type,
    ctl::Label_stats_day,         ctl::Label_stats_player,        ctl::Label_stats_battles,
    ctl::Label_stats_wins,        ctl::Label_stats_survival,      ctl::Label_stats_damage,
    ctl::Label_stats_combined,    ctl::Label_stats_experience,    ctl::Label_stats_spotted,
    ctl::Label_stats_frags,       ctl::Label_stats_net,           ctl::Label_stats_mark,
    ctl::Label_stats_together,    ctl::Label_stats_wins_together, ctl::Label_stats_against,
    ctl::Label_stats_wins_against};
}  // namespace stats_controls

// The titles of the statistics tables in the window's language.
ArchiveTitles ReadArchiveTitles(const WindowState& window);

// The catalogue's tab "Статистика": the statistics of the battles the
// catalogue shows (its filter decides what counts), grouped by tank, map,
// mode or day, or the players met, over a quick range of days; sorted by a
// title click; a double click on a row finds its battles in the catalogue.
class ArchiveStatsPage {
public:
    ArchiveStatsPage(AppContext& context, CataloguePage& catalogue);

    void registerHandlers(Handlers& handlers);

    // Writes the choices in the current language and the table of the shown rows.
    void Show();
    // Show() when the tab is the one shown (after a scan, a filter change, a language change).
    void ShowIfActive();
    bool active() const;

    void cb_StatsGroupingChange();
    void cb_StatsRangeChange();
    // The first click on a column sorts it (text keys up, figures down); the next turns it round.
    void StatsGridFixedCellClick(int column);
    // The row's battles in the catalogue: the player's name in every player's
    // name, another key in the rows' texts.
    void StatsGridDblClick(std::optional<GridCell> cell);

    ArchiveGrouping grouping() const { return grouping_; }
    ArchiveRange range() const { return range_; }
    void setGrouping(ArchiveGrouping grouping);
    void setRange(ArchiveRange range);
    // The day quick ranges count back from (today, unless a test sets it).
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }

    // The table of the shown rows, as the tab writes it (the titles first).
    std::vector<QStringList> table() const;

private:
    void fillChoices();
    void write(std::vector<QStringList> rows);

    AppContext& context_;
    CataloguePage& catalogue_;
    ArchiveGrouping grouping_ = ArchiveGrouping::Tank;
    ArchiveRange range_ = ArchiveRange::All;
    std::optional<int> sortColumn_;
    bool sortDescending_ = true;
    std::function<QDate()> today_ = [] { return QDate::currentDate(); };
};

}  // namespace vantrel
