// single REPLAY: the replay in ReplayPath, then SingleReplayAnalyseClick.
#include "base/conversion_error.h"
#include "probe_command.h"
#include "probe_window.h"
#include "model/recording_desktop.h"
#include "model/control_names.h"

namespace vantrel::probe {

namespace {

const Control kBattleLabels[] = {ctl::Label_replayVersionXml, ctl::Label_map, ctl::Label_time,
                                 ctl::Label_battleType, ctl::Label_isWinner};
// The page "Подробно" in the order the analysis fills it.
const Control kDetailLabels[] = {
    ctl::Label_spotted,
    ctl::Label_damaged,
    ctl::Label_kills,
    ctl::Label_hits,
    ctl::Label_damageDealt,
    ctl::Label_capturePoints,
    ctl::Label_credits,
    ctl::Label_shotsReceived,
    ctl::Label_droppedCapturePoints,
    ctl::Label_xp,
    ctl::Label_shots,
    ctl::Label_he_hits,
    ctl::Label_pierced,
    ctl::Label_damageReceived,
    ctl::Label_damageAssistedRadio,
    ctl::Label_damageAssistedTrack,
    ctl::Label_mileage,
    ctl::Label_lifetime_duration,
    ctl::Label_premium,
    ctl::Label_freeXp,
    ctl::Label_autoRepairCost,
    ctl::Label_autoLoadCost,
    ctl::Label_autoEquipCost,
    ctl::Label_xpPenalty,
    ctl::Label_creditsPenalty,
    ctl::Label_creditsContributionIn,
    ctl::Label_silverSumm,
    ctl::Label_killerID,
    ctl::Label_arenaCreateTime,
};

void runSingle(ProbeContext& probe) {
    ProbeWindow w(probe);
    try {
        w.model.OpenAsSingleBattle(probe.options.arguments.at(0));
    } catch (const ConversionError& error) {
        // The window's handler boundary.
        probe.desktop.showMessage(error.message(), Desktop::Buttons::Ok);
    }
    ProbeWriter& out = probe.out;
    out.desktopEvents(probe.desktop);
    for (const Control grid : {ctl::AlliesGrid, ctl::EnemiesGrid}) out.table(grid, w.window.grid(grid));
    for (const Control label : kBattleLabels) out.label(w.window, label);
    for (const Control label : kDetailLabels) out.label(w.window, label);
    out.status(w.window);
}

const ProbeCommandRegistration registration({QStringLiteral("single"), 1, 1, &runSingle});

}  // namespace
}  // namespace vantrel::probe
