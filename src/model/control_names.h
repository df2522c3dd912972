/*
 * Turns one macro list of (kind, id) pairs into typed compile-time constants. ControlTable expands
 * the list first, making each id a ControlOf of its kind, and ctl copies those constants into a
 * namespace; Control::all expands it again into an array for run-time walks. Control carries the
 * name and kind as plain data, while ControlOf moves the kind into the type and adds no field, so
 * a typed id is copied into a Control without loss. The way back from a text is Control::find for
 * the Control, then ControlOf::of for the typed id.
 */
#pragma once

#include <QString>
#include <QStringView>
#include <cstring>
#include <optional>
#include <ostream>
#include <span>

namespace vantrel {

// The object name and the kind of every control of the window and its
// dialogs (labels, buttons, fields, check boxes, lists, tables, tabs and their
// pages, hidden holders of texts), in one list: the Qt layer names its widgets
// with these, the probe dumps by them, and code reaches a control only through
// the constants below (ctl::Label_map, ...), each of the type of its kind, so a
// misspelt name or a control of the wrong kind (a label asked for its table)
// does not compile.
// clang-format off
#define VANTREL_CONTROLS(X) \
    X(Form, TAboutBox) X(Form, TVantrelForm) X(Form, Tfm_techscollect) \
    X(Tabs, AnalyseType) X(Tabs, Multi) X(Tabs, SingleReplayResults) X(Tabs, pc_ReplaysList) \
    X(Page, Commands) X(Page, Details) X(Page, MultiCharts) X(Page, MultiDamage) X(Page, MultiExp) \
    X(Page, MultiFrags) X(Page, MultiShots) X(Page, MultiSummary) X(Page, MultiSupport) X(Page, MultiTotal) \
    X(Page, Options) X(Page, SeriesReplays) X(Page, SingleReplay) X(Page, ts_AllReplays) \
    X(Page, ts_FavoriteReplays) X(Page, ts_ReplaysList) X(Page, Timeline) \
    X(Group, gp_options_export) X(Group, gp_options_multi) X(Group, gp_options_remote_export) \
    X(Group, gp_options_rep_mng) \
    X(Label, Author) X(Label, ClanName) X(Label, Label_LinkToClanThread) X(Label, Label_LinkToForumThread) \
    X(Label, Label_PathClan) X(Label, Label_PathPlayer) X(Label, Label_PathPlayerSearch) \
    X(Label, Label_ReplaysCount) X(Label, Label_ReplaysFilter) X(Label, Label_achieveIndices) \
    X(Label, Label_achieveIndices_lb) X(Label, Label_arenaCreateTime) X(Label, Label_arenaCreateTime_lb) \
    X(Label, Label_arenaTypeID) X(Label, Label_arenaTypeID_lb) X(Label, Label_assisted_radio) \
    X(Label, Label_assisted_track) X(Label, Label_author) X(Label, Label_autoEquipCost) \
    X(Label, Label_autoLoadCost) X(Label, Label_autoRepairCost) X(Label, Label_battleType) \
    X(Label, Label_battle_result) X(Label, Label_battle_time) X(Label, Label_battle_type) \
    X(Label, Label_build_date) X(Label, Label_capturePoints) X(Label, Label_capture_points) \
    X(Label, Label_chart_auto) X(Label, Label_chart_battles) X(Label, Label_chart_battles_day) \
    X(Label, Label_chart_battles_week) X(Label, Label_chart_dmg) X(Label, Label_chart_empty) \
    X(Label, Label_chart_exp) X(Label, Label_chart_frags) X(Label, Label_chart_min_battles) \
    X(Label, Label_chart_player_battles) X(Label, Label_chart_players) X(Label, Label_chart_players_shown) \
    X(Label, Label_chart_sort_by) X(Label, Label_comment1) X(Label, Label_comment2) \
    X(Label, Label_versions_read) X(Label, Label_comment3) X(Label, Label_common_1) X(Label, Label_common_2) \
    X(Label, Label_common_3) X(Label, Label_common_4) X(Label, Label_common_5) X(Label, Label_common_assault) \
    X(Label, Label_common_assault2) X(Label, Label_common_assault_short) X(Label, Label_common_avg) \
    X(Label, Label_common_avg_dmg) X(Label, Label_common_avg_exp) X(Label, Label_common_avg_frags) \
    X(Label, Label_common_avg_supp) X(Label, Label_common_battle_count) X(Label, Label_common_battles) \
    X(Label, Label_common_bonus_event) X(Label, Label_common_bonus_frontline) X(Label, Label_common_bonus_grand) \
    X(Label, Label_common_bonus_onslaught) X(Label, Label_common_bonus_ranked) \
    X(Label, Label_common_bonus_steel_hunter) X(Label, Label_common_browse) X(Label, Label_common_clan) \
    X(Label, Label_common_company) X(Label, Label_common_count_all) X(Label, Label_common_count_filtered) \
    X(Label, Label_common_ctf) X(Label, Label_common_ctf30) X(Label, Label_common_ctf30x30_short) \
    X(Label, Label_common_ctf_short) X(Label, Label_common_defeat) X(Label, Label_common_delete_selected) \
    X(Label, Label_common_domination) X(Label, Label_common_domination_short) X(Label, Label_common_dragndrop) \
    X(Label, Label_common_draw) X(Label, Label_common_duplicate) X(Label, Label_common_elapsed) \
    X(Label, Label_common_epic) X(Label, Label_common_epic_short) X(Label, Label_common_error) \
    X(Label, Label_common_favs) X(Label, Label_common_file_failure) X(Label, Label_common_file_failures_count) \
    X(Label, Label_common_settings_failure) X(Label, Label_common_hist) X(Label, Label_common_leaved) \
    X(Label, Label_common_more_files) X(Label, Label_common_moved_replays) X(Label, Label_common_name) \
    X(Label, Label_common_nations) X(Label, Label_common_nations_short) X(Label, Label_common_no) \
    X(Label, Label_common_no_battle_results) X(Label, Label_common_old_ver) X(Label, Label_common_replay_files) \
    X(Label, Label_common_replay_unreadable) X(Label, Label_common_damaged_results) \
    X(Label, Label_common_pressToSort) X(Label, Label_common_random) X(Label, Label_common_single_missing) \
    X(Label, Label_common_single_not_number) X(Label, Label_common_single_old_version) \
    X(Label, Label_common_versions_read) X(Label, Label_common_single_undecodable) X(Label, Label_common_total) \
    X(Label, Label_common_total_dmg) X(Label, Label_common_total_exp) X(Label, Label_common_total_frags) \
    X(Label, Label_common_total_supp) X(Label, Label_common_training) X(Label, Label_common_trash_failed) \
    X(Label, Label_common_unit_km) X(Label, Label_common_unit_m) X(Label, Label_common_unit_minutes) \
    X(Label, Label_common_unit_sec) X(Label, Label_common_unit_seconds) X(Label, Label_common_unit_seconds_long) \
    X(Label, Label_common_unknown) X(Label, Label_common_unreadable_files) X(Label, Label_common_win) \
    X(Label, Label_common_watch_no_game) X(Label, Label_common_watch_version) \
    X(Label, Label_common_watch_no_wine) X(Label, Label_common_watch_failed) \
    X(Label, Label_common_yes) X(Label, Label_credits) X(Label, Label_creditsContributionIn) \
    X(Label, Label_creditsPenalty) X(Label, Label_current_language) X(Label, Label_current_replay) \
    X(Label, Label_damageAssistedRadio) X(Label, Label_damageAssistedTrack) X(Label, Label_damageDealt) \
    X(Label, Label_damageReceived) X(Label, Label_damage_dealt) X(Label, Label_damage_got_potential) \
    X(Label, Label_damaged) X(Label, Label_direct_hits) X(Label, Label_double_click_help) \
    X(Label, Label_droppedCapturePoints) X(Label, Label_dropped_points) X(Label, Label_enemies_spotted) \
    X(Label, Label_equip_cost) X(Label, Label_exp) X(Label, Label_exp_allies_pure) \
    X(Label, Label_exp_enemies_pure) X(Label, Label_exp_penalty_lb) X(Label, Label_export_enemies) \
    X(Label, Label_forum_thread) X(Label, Label_freeXp) X(Label, Label_free_exp) X(Label, Label_fund) \
    X(Label, Label_he_hits) X(Label, Label_he_hits_count) X(Label, Label_heroVehicleIDs) \
    X(Label, Label_heroVehicleIDs_lb) X(Label, Label_hits) X(Label, Label_hits_got) X(Label, Label_income) \
    X(Label, Label_income_contribution) X(Label, Label_income_penalty) X(Label, Label_income_total) \
    X(Label, Label_isWinner) X(Label, Label_is_premium) X(Label, Label_killed_by) X(Label, Label_killerID) \
    X(Label, Label_kills) X(Label, Label_language) X(Label, Label_licence) X(Label, Label_life_battle_time) \
    X(Label, Label_lifetime_duration) X(Label, Label_load_cost) X(Label, Label_m_accuracy) \
    X(Label, Label_m_accuracy_lb) X(Label, Label_m_ammo) X(Label, Label_m_authors_statistics) \
    X(Label, Label_m_avg_dmg_got) X(Label, Label_m_avg_dmg_per_shot) X(Label, Label_m_avg_dmg_pot_got) \
    X(Label, Label_m_battles) X(Label, Label_m_capture) X(Label, Label_m_capture_points) \
    X(Label, Label_m_damage_dealt) X(Label, Label_m_damage_received) X(Label, Label_m_damaged) \
    X(Label, Label_m_damaged_lb) X(Label, Label_m_defend) X(Label, Label_m_destroyed_lb) X(Label, Label_m_dmg) \
    X(Label, Label_m_dmg_rec_to_pot1) X(Label, Label_m_dmg_rec_to_pot2) X(Label, Label_m_dmgpergot) \
    X(Label, Label_m_dmgpershot) X(Label, Label_m_dmgrecieved) X(Label, Label_m_drop_files_here) \
    X(Label, Label_m_dropped_points) X(Label, Label_m_duration) X(Label, Label_m_equip) \
    X(Label, Label_m_equip_lb) X(Label, Label_m_exp) X(Label, Label_m_exp_lb) X(Label, Label_m_he_hits) \
    X(Label, Label_m_hehits) X(Label, Label_m_hits) X(Label, Label_m_hits_count) X(Label, Label_m_income) \
    X(Label, Label_m_income_total) X(Label, Label_m_killed) X(Label, Label_m_lifetime) \
    X(Label, Label_m_lifetime_lb) X(Label, Label_m_lifetime_perc) X(Label, Label_m_lifetimeproc) \
    X(Label, Label_m_mileage) X(Label, Label_m_mileage_lb) X(Label, Label_m_pierced) \
    X(Label, Label_m_piercing_count) X(Label, Label_m_potencpershot) X(Label, Label_m_potential_damage_got) \
    X(Label, Label_m_potentialgot) X(Label, Label_m_pottorecieved) X(Label, Label_m_profit) \
    X(Label, Label_m_radio) X(Label, Label_m_refill) X(Label, Label_m_repair) X(Label, Label_m_repair_lb) \
    X(Label, Label_m_shots) X(Label, Label_m_shotsReceived) X(Label, Label_m_shots_count) \
    X(Label, Label_m_shots_received) X(Label, Label_m_silver) X(Label, Label_m_spotted) \
    X(Label, Label_m_spotted_lb) X(Label, Label_m_support) X(Label, Label_m_survive) X(Label, Label_m_survived) \
    X(Label, Label_m_total_avg1) X(Label, Label_m_total_avg2) X(Label, Label_m_track) X(Label, Label_m_tracks) \
    X(Label, Label_m_wins) X(Label, Label_m_wins_batlles_count) X(Label, Label_map) X(Label, Label_map_name) \
    X(Label, Label_mileage) X(Label, Label_mileage_lb) X(Label, Label_opt_auto_proceed) \
    X(Label, Label_opt_collect_user_data) X(Label, Label_opt_export_enemies) X(Label, Label_opt_group_by_battle) \
    X(Label, Label_opt_summary_to_begin) X(Label, Label_pierced) X(Label, Label_piercing_count) \
    X(Label, Label_premium) X(Label, Label_product_desc) X(Label, Label_regionCode) \
    X(Label, Label_remote_author) X(Label, Label_application_id) X(Label, Label_application_id_missing) X(Label, Label_remote_port) X(Label, Label_remote_server) \
    X(Label, Label_repair_cost) X(Label, Label_replayVersionXml) X(Label, Label_seriesPlayerSearch) \
    X(Label, Label_shots) X(Label, Label_shotsReceived) X(Label, Label_shots_count) X(Label, Label_silverSumm) \
    X(Label, Label_spotted) X(Label, Label_tanks_damaged) X(Label, Label_tanks_destroyed) \
    X(Label, Label_techs_fail_connect) X(Label, Label_techs_fail_host) X(Label, Label_techs_fail_other) \
    X(Label, Label_techs_fail_status) X(Label, Label_techs_fail_timeout) X(Label, Label_techs_fail_tls) \
    X(Label, Label_techs_fail_too_large) X(Label, Label_techs_language) X(Label, Label_techs_msg1) \
    X(Label, Label_techs_msg2) X(Label, Label_techs_msg3) X(Label, Label_techs_msg4) X(Label, Label_techs_msg5) \
    X(Label, Label_techs_msg6) X(Label, Label_techs_msg7) X(Label, Label_techs_no_app_id) \
    X(Label, Label_techs_processing) X(Label, Label_techs_save_failed) X(Label, Label_techs_capped) \
    X(Label, Label_thanks_to) X(Label, Label_time) X(Label, Label_version) X(Label, Label_xp) \
    X(Label, Label_xpPenalty) X(Label, lb_th1) X(Label, lb_th2) \
    X(Label, Label_left_early) X(Label, Label_record_cut) X(Label, Label_record_damaged) \
    X(Label, Label_record_no_author) X(Label, Label_record_none) X(Label, Label_record_version) \
    X(Label, Label_timeline_dealt) X(Label, Label_timeline_death) X(Label, Label_timeline_kill) \
    X(Label, Label_timeline_learned) X(Label, Label_timeline_left_early) X(Label, Label_timeline_no_start) \
    X(Label, Label_timeline_partial) X(Label, Label_timeline_received) X(Label, Label_timeline_state) \
    X(Label, Label_timeline_whole) \
    X(Button, About) X(Button, Button1) X(Button, HTMLExport) X(Button, OKButton) X(Button, OpenReplay) \
    X(Button, SeriesAnalysisButton) X(Button, SingleReplayAnalyse) X(Button, ViewReplay) X(Button, XlsExport) \
    X(Button, bt_AddToFavorites) X(Button, bt_DeleteSelected) X(Button, bt_ProcessInVT) X(Button, bt_Refresh) \
    X(Button, bt_SaveChart) X(Button, bt_SelectFolder) X(Button, bt_UpdateTankNames) X(Button, bt_WatchInGame) \
    X(Edit, Edit1) X(Edit, Edit2) X(Edit, Edit3) X(Edit, ReplayPath) X(Edit, ed_AllReplaysFolder) \
    X(Edit, ed_ReplaysFilter) X(Edit, ed_ApplicationId) X(Edit, ed_remote_export_author) X(Edit, ed_remote_server_address) \
    X(Edit, ed_remote_server_port) \
    X(CheckBox, MultiAdditional) X(CheckBox, MultiGroupPlayers) X(CheckBox, MultiToBegin) \
    X(CheckBox, cb_AutoProcessReplays) X(CheckBox, cb_export_enemies) X(CheckBox, cb_remote_export_enable) \
    X(ComboBox, cb_language_selector) \
    X(ListBox, Label_AllReplaysList) X(ListBox, Label_favoriteReplaysList) X(ListBox, Label_replaysList) \
    X(Grid, AlliesGrid) X(Grid, EnemiesGrid) X(Grid, SeriesGridDamage) X(Grid, SeriesGridEnemies) \
    X(Grid, SeriesGridExp) X(Grid, SeriesGridFrags) X(Grid, SeriesGridShots) X(Grid, SeriesGridSummary) \
    X(Grid, SeriesGridSupport) X(Grid, sg_AllReplays) X(Grid, sg_FavoriteReplays) X(Grid, TimelineGrid) \
    X(Memo, Memo) \
    X(Page, ts_Statistics) X(Grid, StatsGrid) X(Button, bt_StatsExport) X(CheckBox, cb_ReplaysFilterPlayers) \
    X(ComboBox, cb_StatsGrouping) X(ComboBox, cb_StatsRange) \
    X(Label, Label_stats_by_tank) X(Label, Label_stats_by_map) X(Label, Label_stats_by_type) \
    X(Label, Label_stats_by_day) X(Label, Label_stats_players) X(Label, Label_stats_today) \
    X(Label, Label_stats_week) X(Label, Label_stats_month) X(Label, Label_stats_all) X(Label, Label_stats_tank) \
    X(Label, Label_stats_map) X(Label, Label_stats_type) X(Label, Label_stats_day) X(Label, Label_stats_player) \
    X(Label, Label_stats_battles) X(Label, Label_stats_wins) X(Label, Label_stats_survival) \
    X(Label, Label_stats_damage) X(Label, Label_stats_combined) X(Label, Label_stats_experience) \
    X(Label, Label_stats_spotted) X(Label, Label_stats_frags) X(Label, Label_stats_net) X(Label, Label_stats_mark) \
    X(Label, Label_stats_together) X(Label, Label_stats_wins_together) X(Label, Label_stats_against) \
    X(Label, Label_stats_wins_against) \
    X(Label, Label_mark_progress_lb) X(Label, Label_damageRating) X(Label, Label_moving_avg_lb) \
    X(Label, Label_movingAvgDamage) X(Label, Label_marks_on_gun_lb) X(Label, Label_marksOnGun) \
    X(Label, Label_assisted_stun) X(Label, Label_damageAssistedStun) \
    X(Label, Label_common_total_stun) X(Label, Label_common_total_combined) X(Label, Label_common_avg_stun) \
    X(Label, Label_common_avg_combined) \
    X(Progress, SeriesProgress) \
    X(StatusBar, StatusBar)
// clang-format on

enum class ControlKind {
    // The first argument of an entry in VANTREL_CONTROLS is pasted after ControlKind::, so it must
    // be spelt as one of these, and a new kind has to be added here before the list can use it.
    Form,
    Tabs,
    // No entry records which tab control a page belongs to, and the types do not check it: a
    // TabsId beside a page of another tab control still compiles, so the code that pairs them must
    // get it right.
    Page,
    // This kind has no alias below. Its constants have the full type ControlOf<ControlKind::Group>
    // and pass as a Control where kinds are mixed, as in ApplyDesignTimeState.
    Group,
    // Labels also hold words that other code reads, such as ctl::Label_common_elapsed behind
    // kElapsedHolder, so a label that no page seems to need may still be in use.
    Label,
    Button,
    Edit,
    // The cb_ prefix does not settle the kind: cb_export_enemies is a check box,
    // cb_language_selector a combo box, and the check box MultiToBegin has no prefix.
    CheckBox,
    ComboBox,
    // Here too the kind counts and not the prefix: Label_replaysList is a list box, the one
    // WMDropFiles fills. Listed as a Label it would become a LabelId, and code that needs a
    // ListBoxId would reject it.
    ListBox,
    Grid,
    // The one entry of this kind repeats its name, so ctl::Memo is a constant of type
    // ControlOf<ControlKind::Memo>. The two do not clash because the enum is scoped.
    Memo,
    Progress,
    StatusBar
};

// Small enough to pass by value, and used where controls of several kinds meet. Outside code can
// copy a Control but cannot make one from a string, as the constructor is protected; it gets one
// from a ctl constant, all() or find().
class Control {
public:
    // A zero-terminated literal with static lifetime, so the pointer stays valid after this
    // Control is gone.
    const char* name() const { return name_; }
    ControlKind kind() const { return kind_; }
    // Latin-1 fits because the ids are ASCII identifiers; find() reads the names the same way, and
    // the two must stay in step. Each call builds a new QString, so a loop over many controls does
    // better with name(), as find() does.
    QString text() const { return QString::fromLatin1(name_); }
    // Where Qt or a text wants the name (findChild, object names, dumps).
    operator QString() const { return text(); }
    // Compares characters, not pointers, since equal literals need not share an address. The kind
    // can be left out because an id occurs once in the list. Both sides are taken as Control, so
    // ids of different kinds compare without a cast: ctl::AlliesGrid == ctl::Label_map compiles
    // and is false.
    friend bool operator==(Control a, Control b) { return std::strcmp(a.name_, b.name_) == 0; }
    // For test failure messages.
    friend std::ostream& operator<<(std::ostream& out, Control control) { return out << control.name_; }

    // The control of that name; nothing when no control has it (a widget
    // without a state of its own, a name read from a file).
    static std::optional<Control> find(QStringView name);
    // Views an array that lives until the program ends, in the order of VANTREL_CONTROLS. That
    // order is not grouped by kind: the page ts_Statistics comes after the Memo entry. A walk over
    // one kind must therefore test kind() on each entry and not stop at the first that differs.
    static std::span<const Control> all();

protected:
    // Keeps only the pointer, so name must outlive every copy, which the literals made by #id do.
    // Being constexpr, it lets the constants be initialised at compile time, so other static
    // objects can use them whatever the order of initialisation.
    constexpr Control(const char* name, ControlKind kind) : name_(name), kind_(kind) {}

private:
    // Not owned. It points at the spelling of an id and is not null, which strcmp in operator==
    // relies on.
    const char* name_;
    // In a ControlOf this equals the template argument, so type and value agree. It is what
    // remains of the type once a typed id has been copied into a Control.
    ControlKind kind_;
};

// A control of one kind: what takes a table takes a GridId, and so on.
template <ControlKind Kind>
class ControlOf : public Control {
public:
    // The control as one of this kind; nothing when it is of another.
    static constexpr std::optional<ControlOf> of(Control control) {
        // GridId::of(ctl::Label_map) compares Label with Grid and returns nothing;
        // GridId::of(ctl::AlliesGrid) passes. A caller with a name from outside has two empty
        // results to handle, one from find() and one from here.
        if (control.kind() != Kind) return std::nullopt;
        // Builds a new id from the name instead of casting, since control is a plain Control with
        // no ControlOf object behind it. After the test above the kind is the same, so the result
        // equals the argument.
        return ControlOf(control.name());
    }

private:
    // Private, so outside code cannot write GridId("AlliesGrid") and give a name a kind that the
    // list does not. It is reached through ControlTable, which reads the list, or through of(),
    // which tests the kind first.
    constexpr explicit ControlOf(const char* name) : Control(name, Kind) {}
    // Friendship can be given to a struct but not to a namespace, which is why the constants are
    // built in ControlTable and only copied into ctl.
    friend struct ControlTable;
};

using FormId = ControlOf<ControlKind::Form>;
using TabsId = ControlOf<ControlKind::Tabs>;
using PageId = ControlOf<ControlKind::Page>;
using LabelId = ControlOf<ControlKind::Label>;
using ButtonId = ControlOf<ControlKind::Button>;
using EditId = ControlOf<ControlKind::Edit>;
using CheckBoxId = ControlOf<ControlKind::CheckBox>;
using ComboBoxId = ControlOf<ControlKind::ComboBox>;
using ListBoxId = ControlOf<ControlKind::ListBox>;
using GridId = ControlOf<ControlKind::Grid>;

// Holds one static constant for each entry and is not meant to have objects. As the id becomes a
// member name, it must be a valid identifier, and listing it twice does not compile, even under
// two kinds; operator== and find() depend on that. Ids that differ only in spelling, such as
// Label_damageDealt and Label_damage_dealt, are separate controls.
struct ControlTable {
// X(Label, Label_map) becomes a ControlOf<ControlKind::Label> named Label_map and built from
// "Label_map". Since # takes the text from the id itself, renaming an id also changes the name
// that name() returns and find() matches, so names stored outside the code have to follow.
#define VANTREL_CONTROL_CONSTANT(kind, id) static constexpr ControlOf<ControlKind::kind> id{#id};
    // The list puts no separator between entries, so each expansion brings its own: a semicolon in
    // the macro here, a comma in Control::all.
    VANTREL_CONTROLS(VANTREL_CONTROL_CONSTANT)
#undef VANTREL_CONTROL_CONSTANT
};

// The controls by name: ctl::Label_map, ctl::AlliesGrid, ...
namespace ctl {
// inline gives each constant a single definition in the whole program, however many sources
// include this header. The separate namespace keeps short ids such as Options, Details or Memo out
// of vantrel itself.
#define VANTREL_CONTROL_ALIAS(kind, id) inline constexpr ControlOf<ControlKind::kind> id = ControlTable::id;
// An entry added to the list appears here, in ControlTable and in Control::all without further
// edits, provided its kind is in ControlKind.
VANTREL_CONTROLS(VANTREL_CONTROL_ALIAS)
#undef VANTREL_CONTROL_ALIAS
}  // namespace ctl

}  // namespace vantrel
