// update-names: the tank-name update as the dialog runs it when it is shown
// for the current language, against the EncyclopediaUrl and ApplicationId
// of tanks.ini; the memo's lines at the end, then the messages.
#include "probe_command.h"
#include "probe_window.h"
#include "refdata/http_get.h"
#include "updater/techscollect_src.h"
#include "model/recording_desktop.h"
#include "model/control_names.h"

namespace vantrel::probe {

namespace {

void runUpdateNames(ProbeContext& probe) {
    ProbeWindow w(probe);
    SystemHttpGet http;  // the application's own client and limits
    QStringList memo;
    w.model.setUpdateDialogOpener([&](const QString& language) {
        TechsCollectModel dialog(w.model.context().tanksIniPath(), http);
        dialog.setText(ctl::Label_techs_language, language);
        dialog.FormShow();
        dialog.FormActivate();
        memo = dialog.memo();
    });
    w.model.handlers().bt_UpdateTankNamesClick();

    for (const QString& line : memo) probe.out.record({QStringLiteral("memo"), line});
    probe.out.desktopEvents(probe.desktop);
}

const ProbeCommandRegistration registration({QStringLiteral("update-names"), 0, 0, &runUpdateNames});

}  // namespace
}  // namespace vantrel::probe
