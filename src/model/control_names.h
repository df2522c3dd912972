#pragma once

#include <QString>
#include <QStringView>
#include <cstring>
#include <optional>
#include <ostream>
#include <span>

namespace vantrel {

// The object name of every control of the window and its dialogs (labels,
// buttons, fields, check boxes, lists, tables, tabs and their pages, hidden
// holders of texts), in one list: the Qt layer names its widgets with these,
// the probe dumps by them, and code reaches a control only through the
// constants below (ctl::Label_map, ...), so a misspelt name does not compile.
// clang-format off
#define VANTREL_CONTROL_NAMES(X) \
    X(About) X(AlliesGrid) X(AnalyseType) X(Author) X(Button1) X(ClanName) X(Commands) X(Details) \
    X(Edit1) X(Edit2) X(Edit3) X(EnemiesGrid) X(HTMLExport) X(Label_AllReplaysList) \
    X(Label_LinkToClanThread) X(Label_LinkToForumThread) X(Label_PathClan) X(Label_PathPlayer) \
    X(Label_PathPlayerSearch) X(Label_ReplaysCount) X(Label_ReplaysFilter) X(Label_achieveIndices) \
    X(Label_achieveIndices_lb) X(Label_arenaCreateTime) X(Label_arenaCreateTime_lb) \
    X(Label_arenaTypeID) X(Label_arenaTypeID_lb) X(Label_assisted_radio) X(Label_assisted_track) \
    X(Label_author) X(Label_autoEquipCost) X(Label_autoLoadCost) X(Label_autoRepairCost) \
    X(Label_battleType) X(Label_battle_result) X(Label_battle_time) X(Label_battle_type) \
    X(Label_build_date) X(Label_capturePoints) X(Label_capture_points) X(Label_chart_battles) \
    X(Label_chart_dmg) X(Label_chart_empty) X(Label_chart_exp) X(Label_chart_frags) \
    X(Label_chart_players) X(Label_chart_sort_by) X(Label_comment1) X(Label_comment2) X(Label_versions_read) X(Label_comment3) \
    X(Label_common_1) X(Label_common_2) X(Label_common_3) X(Label_common_4) X(Label_common_5) \
    X(Label_common_assault) X(Label_common_assault2) X(Label_common_assault_short) X(Label_common_avg) \
    X(Label_common_avg_dmg) X(Label_common_avg_exp) X(Label_common_avg_frags) X(Label_common_avg_supp) \
    X(Label_common_battle_count) X(Label_common_battles) X(Label_common_bonus_event) \
    X(Label_common_bonus_frontline) X(Label_common_bonus_grand) X(Label_common_bonus_onslaught) \
    X(Label_common_bonus_ranked) X(Label_common_bonus_steel_hunter) X(Label_common_browse) \
    X(Label_common_clan) X(Label_common_company) X(Label_common_count_all) \
    X(Label_common_count_filtered) X(Label_common_ctf) X(Label_common_ctf30) \
    X(Label_common_ctf30x30_short) X(Label_common_ctf_short) X(Label_common_defeat) \
    X(Label_common_delete_selected) X(Label_common_domination) X(Label_common_domination_short) \
    X(Label_common_dragndrop) X(Label_common_draw) X(Label_common_duplicate) X(Label_common_elapsed) \
    X(Label_common_epic) X(Label_common_epic_short) X(Label_common_error) X(Label_common_favs) \
    X(Label_common_file_failure) X(Label_common_file_failures_count) X(Label_common_settings_failure) \
    X(Label_common_hist) X(Label_common_leaved) X(Label_common_more_files) \
    X(Label_common_moved_replays) X(Label_common_name) X(Label_common_nations) \
    X(Label_common_nations_short) X(Label_common_no) X(Label_common_no_battle_results) \
    X(Label_common_old_ver) X(Label_common_replay_files) X(Label_common_replay_unreadable) X(Label_common_damaged_results) \
    X(Label_common_pressToSort) X(Label_common_random) X(Label_common_single_missing) \
    X(Label_common_single_not_number) X(Label_common_single_old_version) X(Label_common_versions_read) \
    X(Label_common_single_undecodable) X(Label_common_total) X(Label_common_total_dmg) \
    X(Label_common_total_exp) X(Label_common_total_frags) X(Label_common_total_supp) \
    X(Label_common_training) X(Label_common_trash_failed) X(Label_common_unit_km) \
    X(Label_common_unit_m) X(Label_common_unit_minutes) X(Label_common_unit_sec) \
    X(Label_common_unit_seconds) X(Label_common_unit_seconds_long) X(Label_common_unknown) \
    X(Label_common_unreadable_files) X(Label_common_win) X(Label_common_yes) X(Label_credits) \
    X(Label_creditsContributionIn) X(Label_creditsPenalty) X(Label_current_language) \
    X(Label_current_replay) X(Label_damageAssistedRadio) X(Label_damageAssistedTrack) \
    X(Label_damageDealt) X(Label_damageReceived) X(Label_damage_dealt) X(Label_damage_got_potential) \
    X(Label_damaged) X(Label_direct_hits) X(Label_double_click_help) X(Label_droppedCapturePoints) \
    X(Label_dropped_points) X(Label_enemies_spotted) X(Label_equip_cost) X(Label_exp) \
    X(Label_exp_allies_pure) X(Label_exp_enemies_pure) X(Label_exp_penalty_lb) X(Label_export_enemies) \
    X(Label_favoriteReplaysList) X(Label_forum_thread) X(Label_freeXp) X(Label_free_exp) X(Label_fund) \
    X(Label_he_hits) X(Label_he_hits_count) X(Label_heroVehicleIDs) X(Label_heroVehicleIDs_lb) \
    X(Label_hits) X(Label_hits_got) X(Label_income) X(Label_income_contribution) \
    X(Label_income_penalty) X(Label_income_total) X(Label_isWinner) X(Label_is_premium) \
    X(Label_killed_by) X(Label_killerID) X(Label_kills) X(Label_language) X(Label_licence) \
    X(Label_life_battle_time) X(Label_lifetime_duration) X(Label_load_cost) X(Label_m_accuracy) \
    X(Label_m_accuracy_lb) X(Label_m_ammo) X(Label_m_authors_statistics) X(Label_m_avg_dmg_got) \
    X(Label_m_avg_dmg_per_shot) X(Label_m_avg_dmg_pot_got) X(Label_m_battles) X(Label_m_capture) \
    X(Label_m_capture_points) X(Label_m_damage_dealt) X(Label_m_damage_received) X(Label_m_damaged) \
    X(Label_m_damaged_lb) X(Label_m_defend) X(Label_m_destroyed_lb) X(Label_m_dmg) \
    X(Label_m_dmg_rec_to_pot1) X(Label_m_dmg_rec_to_pot2) X(Label_m_dmgpergot) X(Label_m_dmgpershot) \
    X(Label_m_dmgrecieved) X(Label_m_drop_files_here) X(Label_m_dropped_points) X(Label_m_duration) \
    X(Label_m_equip) X(Label_m_equip_lb) X(Label_m_exp) X(Label_m_exp_lb) X(Label_m_he_hits) \
    X(Label_m_hehits) X(Label_m_hits) X(Label_m_hits_count) X(Label_m_income) X(Label_m_income_total) \
    X(Label_m_killed) X(Label_m_lifetime) X(Label_m_lifetime_lb) X(Label_m_lifetime_perc) \
    X(Label_m_lifetimeproc) X(Label_m_mileage) X(Label_m_mileage_lb) X(Label_m_pierced) \
    X(Label_m_piercing_count) X(Label_m_potencpershot) X(Label_m_potential_damage_got) \
    X(Label_m_potentialgot) X(Label_m_pottorecieved) X(Label_m_profit) X(Label_m_radio) \
    X(Label_m_refill) X(Label_m_repair) X(Label_m_repair_lb) X(Label_m_shots) X(Label_m_shotsReceived) \
    X(Label_m_shots_count) X(Label_m_shots_received) X(Label_m_silver) X(Label_m_spotted) \
    X(Label_m_spotted_lb) X(Label_m_support) X(Label_m_survive) X(Label_m_survived) \
    X(Label_m_total_avg1) X(Label_m_total_avg2) X(Label_m_track) X(Label_m_tracks) X(Label_m_wins) \
    X(Label_m_wins_batlles_count) X(Label_map) X(Label_map_name) X(Label_mileage) X(Label_mileage_lb) \
    X(Label_opt_auto_proceed) X(Label_opt_collect_user_data) X(Label_opt_export_enemies) \
    X(Label_opt_group_by_battle) X(Label_opt_summary_to_begin) X(Label_pierced) X(Label_piercing_count) \
    X(Label_premium) X(Label_product_desc) X(Label_regionCode) X(Label_remote_author) \
    X(Label_remote_port) X(Label_remote_server) X(Label_repair_cost) X(Label_replayVersionXml) \
    X(Label_replaysList) X(Label_seriesPlayerSearch) X(Label_shots) X(Label_shotsReceived) \
    X(Label_shots_count) X(Label_silverSumm) X(Label_spotted) X(Label_tanks_damaged) \
    X(Label_tanks_destroyed) X(Label_techs_fail_connect) X(Label_techs_fail_host) \
    X(Label_techs_fail_other) X(Label_techs_fail_status) X(Label_techs_fail_timeout) \
    X(Label_techs_fail_tls) X(Label_techs_fail_too_large) X(Label_techs_language) X(Label_techs_msg1) \
    X(Label_techs_msg2) X(Label_techs_msg3) X(Label_techs_msg4) X(Label_techs_msg5) X(Label_techs_msg6) \
    X(Label_techs_msg7) X(Label_techs_no_app_id) X(Label_techs_processing) X(Label_techs_save_failed) X(Label_techs_capped) \
    X(Label_thanks_to) X(Label_time) X(Label_version) X(Label_xp) X(Label_xpPenalty) X(Memo) X(Multi) \
    X(MultiAdditional) X(MultiCharts) X(MultiDamage) X(MultiExp) X(MultiFrags) X(MultiGroupPlayers) \
    X(MultiShots) X(MultiSummary) X(MultiSupport) X(MultiToBegin) X(MultiTotal) X(OKButton) \
    X(OpenReplay) X(Options) X(ReplayPath) X(SeriesAnalysisButton) X(SeriesGridDamage) \
    X(SeriesGridEnemies) X(SeriesGridExp) X(SeriesGridFrags) X(SeriesGridShots) X(SeriesGridSummary) \
    X(SeriesGridSupport) X(SeriesProgress) X(SeriesReplays) X(SingleReplay) X(SingleReplayAnalyse) \
    X(SingleReplayResults) X(StatusBar) X(TAboutBox) X(TVantrelForm) X(Tfm_techscollect) X(ViewReplay) \
    X(XlsExport) X(bt_AddToFavorites) X(bt_DeleteSelected) X(bt_ProcessInVT) X(bt_Refresh) \
    X(bt_SaveChart) X(bt_SelectFolder) X(bt_UpdateTankNames) X(cb_AutoProcessReplays) \
    X(cb_export_enemies) X(cb_language_selector) X(cb_remote_export_enable) X(ed_AllReplaysFolder) \
    X(ed_ReplaysFilter) X(ed_remote_export_author) X(ed_remote_server_address) X(ed_remote_server_port) \
    X(gp_options_export) X(gp_options_multi) X(gp_options_remote_export) X(gp_options_rep_mng) \
    X(lb_th1) X(lb_th2) X(pc_ReplaysList) X(sg_AllReplays) X(sg_FavoriteReplays) X(ts_AllReplays) \
    X(ts_FavoriteReplays) X(ts_ReplaysList)
// clang-format on

class Control {
public:
    const char* name() const { return name_; }
    QString text() const { return QString::fromLatin1(name_); }
    // Where Qt or a text wants the name (findChild, object names, dumps).
    operator QString() const { return text(); }
    friend bool operator==(Control a, Control b) { return std::strcmp(a.name_, b.name_) == 0; }
    // For test failure messages.
    friend std::ostream& operator<<(std::ostream& out, Control control) { return out << control.name_; }

    // The control of that name; nothing when no control has it (a widget
    // without a state of its own, a name read from a file).
    static std::optional<Control> find(QStringView name);
    static std::span<const Control> all();

private:
    constexpr explicit Control(const char* name) : name_(name) {}
    friend struct ControlTable;
    const char* name_;
};

struct ControlTable {
#define VANTREL_CONTROL_CONSTANT(id) static constexpr Control id{#id};
    VANTREL_CONTROL_NAMES(VANTREL_CONTROL_CONSTANT)
#undef VANTREL_CONTROL_CONSTANT
};

// The controls by name: ctl::Label_map, ctl::AlliesGrid, ...
namespace ctl {
#define VANTREL_CONTROL_ALIAS(id) inline constexpr Control id = ControlTable::id;
VANTREL_CONTROL_NAMES(VANTREL_CONTROL_ALIAS)
#undef VANTREL_CONTROL_ALIAS
}  // namespace ctl

}  // namespace vantrel
