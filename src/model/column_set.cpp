/*
 * Lists the columns a user can choose in each table and finds where they sit in a live grid. The
 * sets are built once; PlaceColumns ties each id to a grid column, through the text catalogue's
 * title cells or by matching a title control's current text, and HiddenColumns combines that
 * placement with a ColumnChoice into one flag per grid column. A placement reflects the grid and
 * window texts at the time of the call, so it has to be computed again after either changes.
 */
#include "model/column_set.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "model/text_catalogue.h"
#include "model/window_state.h"

namespace vantrel {

namespace {

using C = ChoosableColumn;

// The single battle's team tables and the catalogue as the text catalogue titles them.
std::vector<C> teamColumns() {
    // Each entry is an id, a title key, a title holder and whether it shows by default. Saved
    // choices refer to the id, so renaming one detaches the user's stored entry from its column.
    // The last three stay hidden until the choice holds, for instance, "+stun".
    return {{"platoon", "s_grid_1"},
            {"player", "s_grid_2"},
            {"clan", "s_grid_3"},
            {"tank", "s_grid_4"},
            {"alive", "s_grid_5"},
            {"frags", "s_grid_6"},
            {"experience", "s_grid_7"},
            {"damage", "s_grid_8"},
            {"spotting", "s_grid_9"},
            {"tracking", "s_grid_10"},
            // The archive's figures, shown when the user asks for them.
            {"marks", "s_grid_marks", std::nullopt, false},
            {"stun", "s_grid_stun", std::nullopt, false},
            {"combined", "s_grid_combined", std::nullopt, false}};
}

// The order here does not set the menu's order, since PlaceColumns sorts by grid column. It only
// decides who claims a column first.
std::vector<C> catalogueColumns() {
    return {{"time", "rm_grid_1"},
            {"map", "rm_grid_2"},
            {"player", "rm_grid_3"},
            {"tank", "rm_grid_4"},
            {"battleType", "rm_grid_5"},
            {"mode", "rm_grid_6"},
            {"outcome", "rm_grid_7"},
            {"survived", "rm_grid_8"},
            {"mastery", "rm_grid_mastery"},
            {"experience", "rm_grid_10"},
            {"netExperience", "rm_grid_11"},
            {"damage", "rm_grid_12"},
            {"frags", "rm_grid_13"},
            {"spotting", "rm_grid_14"},
            {"tracking", "rm_grid_15"},
            {"credits", "rm_grid_16"},
            {"repair", "rm_grid_17"},
            {"ammunition", "rm_grid_18"},
            {"consumables", "rm_grid_19"},
            {"netCredits", "rm_grid_20"},
            {"version", "rm_grid_21"},
            {"markProgress", "rm_grid_mark_progress", std::nullopt, false},
            {"movingAvgDamage", "rm_grid_moving_avg", std::nullopt, false},
            {"marksOnGun", "rm_grid_marks", std::nullopt, false}};
}

// The null title key is what sends PlaceColumns to the holder, whose current text is compared with
// row 0 of the grid.
C byHolder(const char* id, LabelId holder, bool shownByDefault = true) {
    return {id, nullptr, holder, shownByDefault};
}

std::vector<ColumnSet> makeSets() {
    std::vector<ColumnSet> sets;
    // Without the last list, a title cell with the key rm_grid_22 would match no column of the
    // set, and PlaceColumns would add it as an extra one.
    sets.push_back({"Catalogue", {ctl::sg_AllReplays}, catalogueColumns(), true, {"rm_grid_22"}});
    sets.push_back({"Favourites", {ctl::sg_FavoriteReplays}, catalogueColumns(), true, {"rm_grid_22"}});
    // Side by side, the two teams read best with the same columns.
    sets.push_back({"Teams", {ctl::AlliesGrid, ctl::EnemiesGrid}, teamColumns()});
    // One set covers five grids, and placement runs for one grid at a time, so the same id may
    // land on a different column number in each.
    sets.push_back(
        {"Series",
         {ctl::SeriesGridExp, ctl::SeriesGridFrags, ctl::SeriesGridDamage, ctl::SeriesGridSupport,
          ctl::SeriesGridShots},
         {{"tank", "m_grid_tank"},
          byHolder("total", ctl::Label_common_total),
          byHolder("average", ctl::Label_common_avg)},
         false,
         // The name and date titles, which the battles need.
         {"m_grid_date", "m_grid_map", "m_grid_exp", "m_grid_frg", "m_grid_dmg", "m_grid_sup", "m_grid_sht"}});
    sets.push_back(
        {"Summary",
         {ctl::SeriesGridSummary},
         {byHolder("player", ctl::Label_common_name), byHolder("totalExperience", ctl::Label_common_total_exp),
          byHolder("totalFrags", ctl::Label_common_total_frags),
          byHolder("totalDamage", ctl::Label_common_total_dmg),
          byHolder("totalSupport", ctl::Label_common_total_supp),
          byHolder("averageExperience", ctl::Label_common_avg_exp),
          byHolder("averageFrags", ctl::Label_common_avg_frags),
          byHolder("averageDamage", ctl::Label_common_avg_dmg),
          byHolder("averageSupport", ctl::Label_common_avg_supp),
          byHolder("totalStun", ctl::Label_common_total_stun, false),
          byHolder("totalCombined", ctl::Label_common_total_combined, false),
          byHolder("averageStun", ctl::Label_common_avg_stun, false),
          byHolder("averageCombined", ctl::Label_common_avg_combined, false)}});
    sets.push_back({"Timeline",
                    {ctl::TimelineGrid},
                    {{"time", "timeline_time"},
                     {"event", "timeline_event"},
                     {"player", "s_grid_2"},
                     {"tank", "s_grid_4"},
                     {"damage", "s_grid_8"}}});
    sets.push_back(
        {"Stats",
         {ctl::StatsGrid},
         {byHolder("tank", ctl::Label_stats_tank), byHolder("map", ctl::Label_stats_map),
          byHolder("type", ctl::Label_stats_type), byHolder("day", ctl::Label_stats_day),
          byHolder("battles", ctl::Label_stats_battles), byHolder("wins", ctl::Label_stats_wins),
          byHolder("survival", ctl::Label_stats_survival), byHolder("damage", ctl::Label_stats_damage),
          byHolder("combined", ctl::Label_stats_combined), byHolder("experience", ctl::Label_stats_experience),
          byHolder("spotted", ctl::Label_stats_spotted), byHolder("frags", ctl::Label_stats_frags),
          byHolder("netCredits", ctl::Label_stats_net), byHolder("mark", ctl::Label_stats_mark)}});
    // Shares StatsGrid with the set above, so the grid alone does not tell which set applies; the
    // table name does.
    sets.push_back(
        {"Players",
         {ctl::StatsGrid},
         {byHolder("player", ctl::Label_stats_player), byHolder("battles", ctl::Label_stats_battles),
          byHolder("together", ctl::Label_stats_together),
          byHolder("winsTogether", ctl::Label_stats_wins_together), byHolder("against", ctl::Label_stats_against),
          byHolder("winsAgainst", ctl::Label_stats_wins_against)}});
    return sets;
}

struct TitleCell {
    QString key;
    int column, row;
};

// The title cells the text catalogue writes into each table, by the table's name.
const std::vector<TitleCell>& titleCellsOf(const QString& grid) {
    // Built on the first call and kept, so the text catalogue is walked only once.
    static const std::map<QString, std::vector<TitleCell>> cells = [] {
        std::map<QString, std::vector<TitleCell>> byGrid;
        for (const TextEntry& entry : mainWindowTexts())
            if (entry.target.kind == TextTarget::Kind::HeaderCell)
                byGrid[entry.target.control.text()].push_back(
                    {QString::fromLatin1(entry.key), entry.target.column, entry.target.row});
        return byGrid;
    }();
    // A static empty list, because the function returns a reference that must outlive the call.
    static const std::vector<TitleCell> none;
    const auto it = cells.find(grid);
    return it == cells.end() ? none : it->second;
}

// The first fixed row with text gives the title, less its trailing colons: "Damage:" becomes
// "Damage". Without any text the result is empty, and the menu shows the id instead.
QString titleOf(const StringGrid& grid, int column) {
    for (int row = 0; row < grid.fixedRows(); ++row) {
        QString text = grid.cell(column, row).trimmed();
        if (text.isEmpty()) continue;
        while (text.endsWith(QLatin1Char(':'))) text.chop(1);
        return text.trimmed();
    }
    return QString();
}

}  // namespace

// The vector is never changed after it is built, so the span and pointers into it stay valid.
std::span<const ColumnSet> ColumnSets() {
    static const std::vector<ColumnSet> sets = makeSets();
    return sets;
}

// Compares the exact name, case included; an unknown table gives nullptr.
const ColumnSet* ColumnSetNamed(const QString& table) {
    for (const ColumnSet& set : ColumnSets())
        if (table == QLatin1String(set.table)) return &set;
    return nullptr;
}

// Works in two passes: the set's own columns first, then the title cells the set does not mention,
// listed under their own key and hidden by default. A grid column appears at most once in the
// result.
std::vector<PlacedColumn> PlaceColumns(const ColumnSet& set, const StringGrid& grid, const WindowState& window) {
    std::vector<PlacedColumn> placed;
    // A negative count would turn into a huge size without the clamp.
    std::vector<bool> claimed(std::size_t(std::max(grid.columnCount(), 0)), false);
    const auto place = [&](QString id, bool shownByDefault, int column) {
        // The first claim on a column wins, so titles on two rows of one column give one entry.
        // Title cells beyond the grid's present width are skipped.
        if (column < 0 || column >= grid.columnCount() || claimed[std::size_t(column)]) return;
        claimed[std::size_t(column)] = true;
        placed.push_back({std::move(id), shownByDefault, column, titleOf(grid, column)});
    };
    const std::vector<TitleCell>& titles = titleCellsOf(grid.name());
    for (const ChoosableColumn& choosable : set.columns) {
        const QString id = QString::fromLatin1(choosable.id);
        // The search goes on after a match, so a key that titles several columns places its id in
        // each of them.
        if (choosable.titleKey) {
            for (const TitleCell& title : titles)
                if (title.key == QLatin1String(choosable.titleKey))
                    place(id, choosable.shownByDefault, title.column);
        } else if (choosable.titleHolder) {
            const QString wanted = window.text(*choosable.titleHolder);
            // An empty text would otherwise match the first column with a blank title.
            if (wanted.isEmpty()) continue;
            for (int column = 0; column < grid.columnCount(); ++column)
                if (grid.cell(column, 0) == wanted) {
                    place(id, choosable.shownByDefault, column);
                    break;
                }
        }
    }
    for (const TitleCell& title : titles) {
        const auto named = [&](const char* key) { return title.key == QLatin1String(key); };
        const bool known = std::any_of(set.columns.begin(), set.columns.end(),
                                       [&](const ChoosableColumn& c) { return c.titleKey && named(c.titleKey); });
        // Runs after the set's columns are placed, so an extra title cannot take a column one of
        // them has claimed.
        if (known || std::any_of(set.neverListed.begin(), set.neverListed.end(), named)) continue;
        place(title.key, false, title.column);
    }
    std::sort(placed.begin(), placed.end(),
              [](const PlacedColumn& a, const PlacedColumn& b) { return a.column < b.column; });
    return placed;
}

std::vector<bool> HiddenColumns(const ColumnSet& set, const ColumnChoice& choice, const StringGrid& grid,
                                const WindowState& window) {
    // For callers without a placement; ColumnMenu passes its own to the other overload and saves a
    // second search.
    return HiddenColumns(set, choice, grid, PlaceColumns(set, grid, window));
}

std::vector<bool> HiddenColumns(const ColumnSet& set, const ColumnChoice& choice, const StringGrid& grid,
                                const std::vector<PlacedColumn>& placed) {
    // Columns that were not placed keep false and therefore stay visible.
    std::vector<bool> hidden(std::size_t(std::max(grid.columnCount(), 0)), false);
    bool anyShown = false;
    for (const PlacedColumn& column : placed) {
        const bool shown = choice.shown(column.id, column.shownByDefault);
        hidden[std::size_t(column.column)] = !shown;
        anyShown |= shown;
    }
    // A stored choice may hide everything. With two placed columns a and b, both shown by default,
    // "-a,-b" sets both flags; the defaults then replace them and both columns show again.
    if (set.everyColumnChoosable && !anyShown)
        for (const PlacedColumn& column : placed) hidden[std::size_t(column.column)] = !column.shownByDefault;
    return hidden;
}

}  // namespace vantrel
