#pragma once

#include <optional>

#include "model/control_names.h"

namespace vantrel {

// The layout of the page "Дополнительно", the window's and the exported
// page's alike: a bold title, then two blocks of rows, each block headed by
// "Суммарно/В среднем" over its values. A row is a caption and its value
// label; a caption whose text goes on in the next row has no value.
struct AuthorPageRow {
    Control caption;
    std::optional<Control> value;
    bool bold = false;
};

inline constexpr Control kAuthorPageTitle = ctl::Label_m_authors_statistics;
inline constexpr Control kAuthorPageLeftHeader = ctl::Label_m_total_avg1;
inline constexpr Control kAuthorPageRightHeader = ctl::Label_m_total_avg2;

inline constexpr AuthorPageRow kAuthorPageLeft[] = {
    {ctl::Label_m_wins_batlles_count, ctl::Label_m_battles},
    {ctl::Label_m_shots_count, ctl::Label_m_shots},
    {ctl::Label_m_he_hits, ctl::Label_m_hehits},
    {ctl::Label_m_hits_count, ctl::Label_m_hits},
    {ctl::Label_m_accuracy_lb, ctl::Label_m_accuracy},
    {ctl::Label_m_piercing_count, ctl::Label_m_pierced},
    {ctl::Label_m_damage_dealt, ctl::Label_m_dmg},
    {ctl::Label_m_avg_dmg_per_shot, ctl::Label_m_dmgpershot},
    {ctl::Label_m_damage_received, ctl::Label_m_dmgrecieved},
    {ctl::Label_m_shots_received, ctl::Label_m_shotsReceived},
    {ctl::Label_m_avg_dmg_got, ctl::Label_m_dmgpergot},
    {ctl::Label_m_potential_damage_got, ctl::Label_m_potentialgot},
    {ctl::Label_m_avg_dmg_pot_got, ctl::Label_m_potencpershot},
    {ctl::Label_m_dmg_rec_to_pot1, std::nullopt},
    {ctl::Label_m_dmg_rec_to_pot2, ctl::Label_m_pottorecieved},
    {ctl::Label_m_spotted_lb, ctl::Label_m_spotted},
};

inline constexpr AuthorPageRow kAuthorPageRight[] = {
    {ctl::Label_m_radio, ctl::Label_m_support},
    {ctl::Label_m_track, ctl::Label_m_tracks},
    {ctl::Label_m_damaged_lb, ctl::Label_m_damaged},
    {ctl::Label_m_destroyed_lb, ctl::Label_m_killed},
    {ctl::Label_m_capture_points, ctl::Label_m_capture},
    {ctl::Label_m_dropped_points, ctl::Label_m_defend},
    {ctl::Label_m_lifetime_lb, ctl::Label_m_lifetime},
    {ctl::Label_m_lifetime_perc, ctl::Label_m_lifetimeproc},
    {ctl::Label_m_survived, ctl::Label_m_survive},
    {ctl::Label_m_mileage_lb, ctl::Label_m_mileage},
    {ctl::Label_m_exp_lb, ctl::Label_m_exp, true},
    {ctl::Label_m_income, ctl::Label_m_silver},
    {ctl::Label_m_refill, ctl::Label_m_ammo},
    {ctl::Label_m_repair_lb, ctl::Label_m_repair},
    {ctl::Label_m_equip_lb, ctl::Label_m_equip},
    {ctl::Label_m_income_total, ctl::Label_m_profit, true},
};

static_assert(std::size(kAuthorPageLeft) == std::size(kAuthorPageRight), "the blocks stand side by side");

}  // namespace vantrel
