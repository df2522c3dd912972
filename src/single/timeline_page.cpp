#include "single/timeline_page.h"

#include "model/control_names.h"
#include "refdata/ini_store.h"
#include "refdata/tank_names.h"
#include "replay/replay_blocks.h"

namespace vantrel {

const RecordedBattle& TimelinePage::Show() {
    const QString path = context_.window.text(ctl::ReplayPath);
    if (battle_ && shownPath_ == path) return *battle_;
    shownPath_ = path;
    const std::optional<ReplayBlocks> blocks = ReadReplayFile(path);
    if (!blocks) {
        battle_ = RecordedBattle{FailedTimeline(RecordFailure::NoRecord, std::nullopt), {}};
        return *battle_;
    }
    const IniStore store(context_.tanksIniPath());
    battle_ = ReadRecordedBattle(path, *blocks, TankNamesFor(context_, store));
    return *battle_;
}

}  // namespace vantrel
