#pragma once

#include "model/control_names.h"
#include "single/recorded_battle.h"

#include <QString>
#include <array>

namespace vantrel {

class WindowState;

// The timeline page's controls and the hidden holders of its words.
namespace timeline_controls {
inline constexpr PageId kPage = ctl::Timeline;
inline constexpr GridId kGrid = ctl::TimelineGrid;

inline constexpr LabelId kState = ctl::Label_timeline_state;
inline const std::array<LabelId, 15> kHolders = {
    ctl::Label_left_early,        ctl::Label_timeline_dealt,      ctl::Label_timeline_received,
    ctl::Label_timeline_kill,     ctl::Label_timeline_death,      ctl::Label_timeline_whole,
    ctl::Label_timeline_partial,  ctl::Label_timeline_left_early, ctl::Label_timeline_learned,
    ctl::Label_timeline_no_start, ctl::Label_record_none,         ctl::Label_record_cut,
    ctl::Label_record_damaged,    ctl::Label_record_version,      ctl::Label_record_no_author,
};
}  // namespace timeline_controls

// The word of an event kind in the current language.
QString TimelineKindText(const WindowState& window, TimelineEventKind kind);

// What the page says of the battle's figures: equal to the results, partial
// with both figures, left early, or why there is no record; in the current language.
QString TimelineStateText(const WindowState& window, const RecordedBattle& battle);

// A clock as minutes and seconds, "2:05"; before the start "-0:04".
QString TimelineClockText(double seconds);

// The record's figures of a battle left early, marked as such.
QString LeftEarlyText(const WindowState& window, const BattleTimeline& timeline);

}  // namespace vantrel
