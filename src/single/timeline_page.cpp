/*
 * Shows the recorded course of a battle as a table of events with a line about the state of the
 * record. Show decodes the replay and keeps the result along with the file's path and stamp, while
 * Redraw only renames the tanks in that result. Both end in fill, which writes the grid and state
 * text from the kept battle and so needs one to be present.
 */
#include "single/timeline_page.h"

#include "model/control_names.h"
#include "refdata/tank_names.h"
#include "replay/replay_blocks.h"
#include "single/timeline_texts.h"
#include "tables/grid_operations.h"

namespace vantrel {

namespace {
enum TimelineColumn { TimeColumn, EventColumn, PlayerColumn, TankColumn, DamageColumn };
}

const RecordedBattle& TimelinePage::Show() {
    const QString path = context_.window.text(ctl::ReplayPath);
    ShownFile file{path, ReadFileStamp(path)};
    // A missing file has no stamp, so the same missing path also counts as unchanged. Once the
    // file appears the stamps differ and it is read.
    if (battle_ && shown_ == file) {
        fill();
        return *battle_;
    }
    shown_ = std::move(file);
    if (const std::optional<ReplayBlocks> blocks = ReadReplayFile(path)) {
        const IniStore& store = context_.tanksIniForReading();
        battle_ = ReadRecordedBattle(path, *blocks, TankNamesFor(context_, store));
    } else {
        // A failed read is kept as a battle too, so the returned reference is valid and showing
        // the same file again neither rereads it nor repeats the message.
        battle_ = RecordedBattle{FailedTimeline(RecordFailure::NoRecord, std::nullopt), {}, {}};
    }
    fill();
    if (battle_->timeline.state == TimelineState::None)
        context_.desktop.showMessage(TimelineStateText(context_.window, *battle_), Desktop::Buttons::Ok);
    return *battle_;
}

void TimelinePage::Redraw() {
    if (!battle_) return;
    NameRecordedTanks(*battle_, TankNamesFor(context_, context_.tanksIniForReading()));
    fill();
}

void TimelinePage::fill() {
    WindowState& window = context_.window;
    StringGrid& grid = window.grid(ctl::TimelineGrid);
    const std::vector<TimelineEvent>& events = battle_->timeline.events;
    ClearGridData(grid);
    // Row 0 holds the titles. Three events give 4 rows, and no events still leave one empty data
    // row.
    grid.setRowCount(std::max(2, int(events.size()) + 1));
    int row = 1;
    for (const TimelineEvent& event : events) {
        const RecordedVehicleName other = battle_->nameOf(event.vehicle);
        const bool hit = event.kind == TimelineEventKind::Dealt || event.kind == TimelineEventKind::Received;
        grid.setCell(TimeColumn, row, TimelineClockText(event.clock));
        grid.setCell(EventColumn, row, TimelineKindText(window, event.kind));
        grid.setCell(PlayerColumn, row, other.player);
        grid.setCell(TankColumn, row, other.tank);
        // Kills and deaths get an empty cell, since a 0 would read as a hit without damage.
        grid.setCell(DamageColumn, row, hit ? QString::number(event.damage) : QString());
        ++row;
    }
    for (int column = TimeColumn; column <= DamageColumn; ++column)
        grid.setColumnWidth(column, GridColumnWidth(grid, column));
    window.setText(ctl::Label_timeline_state, TimelineStateText(window, *battle_));
}

}  // namespace vantrel
