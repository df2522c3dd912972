#include "probe_window.h"

#include "model/design_texts.h"
#include "model/window_controls.h"
#include "refdata/language_load.h"
#include "single/clear_controls.h"
#include "single/single_handlers.h"
#include "support/fake_desktop.h"
#include "tables/text_measurer.h"

namespace vantrel::probe {

ProbeWindow::ProbeWindow(ProbeContext& probe)
    : context{window, probe.desktop, probe.options.programDir}, settings(context) {
    CreateWindowControls(window);
    ApplyDesignTimeState(window);
    window.setMeasurer(std::make_shared<FixedTextMeasurer>());
    RegisterSingleHandlers(context, handlers);
    settings.clearControls = [this] { ClearControls(window); };
    settings.FormCreate();

    const ProbeOptions& options = probe.options;
    if (options.lang) {
        // As a pick in the language selector, without the tank-name update and the catalogue rebuild.
        window.setText(kLanguageSelector, *options.lang);
        context.currentLanguage = *options.lang;
        LanguagesLoad(context, *options.lang);
    }
    if (options.additional) window.setChecked("MultiAdditional", true);
    if (options.group) window.setChecked("MultiGroupPlayers", true);
    if (options.toBegin) window.setChecked("MultiToBegin", true);
}

}  // namespace vantrel::probe
