#include "probe_window.h"

#include "refdata/language_load.h"
#include "refdata/settings.h"
#include "single/zero_lables.h"
#include "support/fake_desktop.h"
#include "model/window_controls.h"

namespace vantrel::probe {

ProbeWindow::ProbeWindow(ProbeContext& probe)
    : context{window, probe.desktop, probe.options.programDir} {
    CreateWindowControls(window);
    Settings settings(context);
    settings.clearControls = [this] { ZeroLables(window); };
    settings.FormCreate();
    if (probe.options.lang) {
        context.currentLanguage = *probe.options.lang;
        window.setText(QString::fromLatin1(kLanguageSelector), *probe.options.lang);
        LanguagesLoad(context, *probe.options.lang);
    }
    if (probe.options.additional) window.setChecked(QStringLiteral("MultiAdditional"), true);
    if (probe.options.group) window.setChecked(QStringLiteral("MultiGroupPlayers"), true);
    if (probe.options.toBegin) window.setChecked(QStringLiteral("MultiToBegin"), true);
}

}  // namespace vantrel::probe
