// blocks REPLAY: the four slots of the block reader, bytes as they are.
#include "probe_command.h"
#include "probe_window.h"
#include "replay/replay_blocks.h"
#include "model/recording_desktop.h"
#include "model/show_notices.h"

namespace vantrel::probe {

namespace {

void runBlocks(ProbeContext& context) {
    // The notices are worded as the window words them, in its language.
    const ProbeWindow window(context);
    Notices notices;
    const auto blocks = ReadReplayBlocks(context.options.arguments.at(0), notices);
    ShowNotices(context.desktop, window.window, notices);
    context.out.desktopEvents(context.desktop);
    if (!blocks) return;
    for (std::size_t slot = 0; slot < blocks->size(); ++slot)
        context.out.escapedRecord(
            {"slot", QByteArray::number(qulonglong(slot)), ProbeWriter::escapeBytes((*blocks)[slot])});
}

const ProbeCommandRegistration registration({QStringLiteral("blocks"), 1, 1, &runBlocks});

}  // namespace
}  // namespace vantrel::probe
