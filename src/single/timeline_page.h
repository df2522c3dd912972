#pragma once

#include "model/app_context.h"
#include "single/recorded_battle.h"

#include <optional>

namespace vantrel {

// The page "Ход боя" of the single battle: the author's battle as the
// replay's record shows it. The record is decoded when the page is first
// shown for the replay in ReplayPath, and kept until another replay is shown.
class TimelinePage {
public:
    explicit TimelinePage(AppContext& context) : context_(context) {}

    // The battle of the replay in ReplayPath, read now unless read already.
    const RecordedBattle& Show();

private:
    AppContext& context_;
    QString shownPath_;
    std::optional<RecordedBattle> battle_;
};

}  // namespace vantrel
