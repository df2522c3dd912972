#include "window/vantrel_model.h"

#include "export/html_export.h"
#include "export/xls_export.h"
#include "model/design_texts.h"
#include "model/window_controls.h"
#include "refdata/language_load.h"
#include "single/clear_controls.h"
#include "single/single_handlers.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel {

VantrelModel::VantrelModel(WindowState& window, Desktop& desktop, QString programDir)
    : context_{window, desktop, std::move(programDir)}, settings_(context_), catalogue_(context_, handlers_) {
    CreateWindowControls(window);
    ApplyDesignTimeState(window);
    settings_.clearControls = [this] { ClearControls(context_.window); };
    registerHandlers();
}

void VantrelModel::registerHandlers() {
    handlers_.set("FormCreate", [this] { settings_.FormCreate(); });
    handlers_.set("FormClose", [this] {
        if (settings_.FormClose()) return;
        const std::optional<FileFailure>& failure = settings_.closeFailure();
        context_.desktop.showMessage(QStringLiteral("The settings could not be written to %1. %2")
                                         .arg(context_.tanksIniPath(), failure ? failure->reason : QString())
                                         .trimmed());
    });
    handlers_.set("cb_language_selectorChange",
                  [this] { ChangeLanguage(context_.window.text(QStringLiteral("cb_language_selector"))); });
    handlers_.set("bt_UpdateTankNamesClick", [this] {
        if (openUpdateDialog_) openUpdateDialog_(context_.currentLanguage);
    });
    // The About box asks for its texts when it is shown.
    handlers_.set("AboutLanguageLoad", [this] { AboutLanguageLoad(context_.window, context_.tanksIniPath()); });
    handlers_.set("HTMLExportClick", [this] { HTMLExportClick(context_); });
    handlers_.set("XlsExportClick", [this] { XlsExportClick(context_); });
    RegisterSingleHandlers(context_, handlers_);
    series_.registerHandlers(handlers_);
    catalogue_.registerHandlers();
    settings_.initCatalogueSort = [this] { catalogue_.ResetSortState(); };
    settings_.catalogueStartup = [this] { catalogue_.CatalogueStartUp(); };
}

void VantrelModel::ChangeLanguage(const QString& language, bool fullChange) {
    context_.currentLanguage = language;
    LanguagesLoad(context_, language);
    if (!fullChange) return;
    handlers_.run(QStringLiteral("bt_UpdateTankNamesClick"));
    const QString folder = context_.window.text(QStringLiteral("ed_AllReplaysFolder"));
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) handlers_.run(QStringLiteral("ProcessReplays"));
    context_.desktop.processEvents();
}

}  // namespace vantrel
