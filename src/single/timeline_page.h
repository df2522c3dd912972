#pragma once

#include "base/file_stamp.h"
#include "model/app_context.h"
#include "single/recorded_battle.h"

#include <optional>

namespace vantrel {

// The page "Ход боя" of the single battle: the author's damage over the
// battle's time as the replay's record shows it. The record is decoded when
// the page is first shown for a replay file, and kept until another file (or
// the same file changed) is shown.
class TimelinePage {
public:
    explicit TimelinePage(AppContext& context) : context_(context) {}

    // Reads the battle of the replay in ReplayPath unless read already, fills
    // the page's table and state text, and says once per battle why there is
    // no record when there is none.
    const RecordedBattle& Show();
    // Writes the page again in the current language, tank names too (after a language change).
    void Redraw();
    // The battle last shown, for the chart; nothing before the first Show.
    const RecordedBattle* battle() const { return battle_ ? &*battle_ : nullptr; }

private:
    struct ShownFile {
        QString path;
        std::optional<FileStamp> stamp;  // none while there is no file
        bool operator==(const ShownFile&) const = default;
    };
    void fill();

    AppContext& context_;
    ShownFile shown_;
    std::optional<RecordedBattle> battle_;
};

}  // namespace vantrel
