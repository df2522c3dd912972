#include "probe_window.h"

#include "model/design_texts.h"
#include "model/window_controls.h"
#include "refdata/language_load.h"
#include "refdata/settings.h"
#include "support/fake_desktop.h"

namespace vantrel::probe {

ProbeWindow::ProbeWindow(ProbeContext& probe)
    : context{window, probe.desktop, probe.options.programDir}, probe_(probe) {
    CreateWindowControls(window);
    ApplyDesignTimeState(window);
}

void ProbeWindow::startUp() {
    Settings settings(context);
    settings.initCatalogueSort = initCatalogueSort;
    settings.FormCreate();
    const ProbeOptions& options = probe_.options;
    if (options.lang) {
        context.currentLanguage = *options.lang;
        window.setText(QString::fromUtf8(kLanguageSelector), *options.lang);
        LanguagesLoad(context, *options.lang);
    }
    if (options.additional) window.setChecked(QStringLiteral("MultiAdditional"), true);
    if (options.group) window.setChecked(QStringLiteral("MultiGroupPlayers"), true);
    if (options.toBegin) window.setChecked(QStringLiteral("MultiToBegin"), true);
}

}  // namespace vantrel::probe
