// single REPLAY: the replay in ReplayPath, then SingleReplayAnalyseClick.
#include "base/conversion_error.h"
#include "probe_command.h"
#include "probe_window.h"
#include "model/recording_desktop.h"

namespace vantrel::probe {

namespace {

const char* const kBattleLabels[] = {"Label_replayVersionXml", "Label_map", "Label_time", "Label_battleType",
                                     "Label_isWinner"};
// The page "Подробно" in the order the analysis fills it.
const char* const kDetailLabels[] = {
    "Label_spotted",
    "Label_damaged",
    "Label_kills",
    "Label_hits",
    "Label_damageDealt",
    "Label_capturePoints",
    "Label_credits",
    "Label_shotsReceived",
    "Label_droppedCapturePoints",
    "Label_xp",
    "Label_shots",
    "Label_he_hits",
    "Label_pierced",
    "Label_damageReceived",
    "Label_damageAssistedRadio",
    "Label_damageAssistedTrack",
    "Label_mileage",
    "Label_lifetime_duration",
    "Label_premium",
    "Label_freeXp",
    "Label_autoRepairCost",
    "Label_autoLoadCost",
    "Label_autoEquipCost",
    "Label_xpPenalty",
    "Label_creditsPenalty",
    "Label_creditsContributionIn",
    "Label_silverSumm",
    "Label_killerID",
    "Label_arenaCreateTime",
};

void runSingle(ProbeContext& probe) {
    ProbeWindow w(probe);
    w.window.setText("ReplayPath", probe.options.arguments.at(0));
    try {
        w.model.handlers().run(QStringLiteral("SingleReplayAnalyseClick"));
    } catch (const ConversionError& error) {
        // The window's handler boundary.
        probe.desktop.showMessage(error.message(), Desktop::Buttons::Ok);
    }
    ProbeWriter& out = probe.out;
    out.desktopEvents(probe.desktop);
    for (const char* grid : {"AlliesGrid", "EnemiesGrid"})
        out.table(QString::fromLatin1(grid), w.window.grid(QString::fromLatin1(grid)));
    for (const char* label : kBattleLabels) out.label(w.window, QString::fromLatin1(label));
    for (const char* label : kDetailLabels) out.label(w.window, QString::fromLatin1(label));
    out.status(w.window);
}

const ProbeCommandRegistration registration({QStringLiteral("single"), 1, 1, &runSingle});

}  // namespace
}  // namespace vantrel::probe
