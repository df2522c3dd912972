// catalogue FOLDER: the folder in ed_AllReplaysFolder, then bt_RefreshClick.
#include "probe_command.h"
#include "support/fake_desktop.h"
#include "window/vantrel_model.h"

namespace vantrel::probe {

namespace {

void runCatalogue(ProbeContext& probe) {
    WindowState window;
    VantrelModel model(window, probe.desktop, probe.options.programDir);
    model.handlers().run(QStringLiteral("FormCreate"));
    const ProbeOptions& options = probe.options;
    if (options.lang) {
        window.setText(QStringLiteral("cb_language_selector"), *options.lang);
        model.ChangeLanguage(*options.lang, false);
    }
    if (options.additional) window.setChecked(QStringLiteral("MultiAdditional"), true);
    if (options.group) window.setChecked(QStringLiteral("MultiGroupPlayers"), true);
    if (options.toBegin) window.setChecked(QStringLiteral("MultiToBegin"), true);

    window.setText(QStringLiteral("ed_AllReplaysFolder"), options.arguments.at(0));
    model.handlers().run(QStringLiteral("bt_RefreshClick"));

    probe.out.desktopEvents(probe.desktop);
    for (const char* name : {"sg_AllReplays", "sg_FavoriteReplays"})
        probe.out.table(QString::fromLatin1(name), window.grid(QString::fromLatin1(name)));
    probe.out.status(window);
}

const ProbeCommandRegistration registration({QStringLiteral("catalogue"), 1, 1, &runCatalogue});

}  // namespace
}  // namespace vantrel::probe
