#include "probe_window.h"

#include "support/fake_desktop.h"

namespace vantrel::probe {

ProbeWindow::ProbeWindow(ProbeContext& context)
    : model_(std::make_unique<VantrelModel>(window_, context.desktop, context.options.programDir)) {
    model_->handlers().run(QStringLiteral("FormCreate"));
    if (context.options.lang) {
        window_.setText(QStringLiteral("cb_language_selector"), *context.options.lang);
        model_->ChangeLanguage(*context.options.lang, /*fullChange=*/false);
    }
    if (context.options.additional) window_.setChecked(QStringLiteral("MultiAdditional"), true);
    if (context.options.group) window_.setChecked(QStringLiteral("MultiGroupPlayers"), true);
    if (context.options.toBegin) window_.setChecked(QStringLiteral("MultiToBegin"), true);
}

}  // namespace vantrel::probe
