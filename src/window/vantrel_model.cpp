#include "window/vantrel_model.h"

#include "export/archive_stats_csv.h"
#include "export/html_export.h"
#include "export/xls_export.h"
#include "model/design_texts.h"
#include "model/long_operation.h"
#include "model/window_controls.h"
#include "model/language_load.h"
#include "single/zero_labels.h"
#include "model/control_names.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel {

VantrelModel::VantrelModel(WindowState& window, Desktop& desktop, QString programDir)
    : context_{window, desktop, std::move(programDir)}, settings_(context_), catalogue_(context_) {
    context_.pageCalls = this;
    CreateWindowControls(window);
    ApplyDesignTimeState(window);
    columns_.bindTables();
    settings_.clearControls = [this] { ClearControls(context_.window); };
    registerHandlers();
}

void VantrelModel::registerHandlers() {
    handlers_.FormCreate = [this] {
        settings_.FormCreate();
        columns_.read();
    };
    handlers_.FormClose = [this] {
        if (settings_.FormClose()) return;
        const std::optional<FileFailure>& failure = settings_.closeFailure();
        context_.desktop.showMessage(context_.window.text(ctl::Label_common_settings_failure)
                                         .arg(context_.tanksIniPath(), failure ? failure->reason : QString())
                                         .trimmed());
    };
    handlers_.cb_language_selectorChange = [this] {
        ChangeLanguage(context_.window.text(ctl::cb_language_selector));
    };
    handlers_.bt_UpdateTankNamesClick = [this] { bt_UpdateTankNamesClick(); };
    handlers_.ed_ApplicationIdChange = [this] { settings_.ed_ApplicationIdChange(); };
    handlers_.AboutLanguageLoad = [this] { AboutLanguageLoad(context_.window, context_.tanksIniPath()); };
    handlers_.HTMLExportClick = [this] { HTMLExportClick(context_, series_); };
    handlers_.XlsExportClick = [this] { XlsExportClick(context_, series_); };
    battle_.registerHandlers(handlers_);
    series_.registerHandlers(handlers_);
    catalogue_.registerHandlers(handlers_);
    statistics_.registerHandlers(handlers_);
    columns_.registerHandlers(handlers_);
    handlers_.bt_StatsExportClick = [this] { StatsExportClick(context_); };
    settings_.initCatalogueSort = [this] { catalogue_.ResetSortState(); };
    settings_.catalogueStartup = [this] { catalogue_.CatalogueStartUp(); };
}

void VantrelModel::ChangeLanguage(const QString& language, bool fullChange) {
    context_.currentLanguage = language;
    LanguagesLoad(context_, language);
    context_.statusReport.retell(context_.window);
    // What the window shows follows the words: the results are redrawn.
    battle_.Redraw();
    series_.Redraw();
    timeline_.Redraw();
    // Texts only: the rows take the new words, and the tank names of the new
    // language's lists, without a scan; the names are fetched anew only when
    // the user asks for it.
    catalogue_.RewordRows();
    statistics_.ShowIfActive();
    if (!fullChange) return;
    context_.desktop.processEvents();
}

void VantrelModel::bt_UpdateTankNamesClick() {
    if (!openUpdateDialog_) return;
    // An id typed on the settings page counts at once, not only after a restart.
    if (!settings_.SaveApplicationId())
        context_.desktop.showMessage(context_.window.text(ctl::Label_common_settings_failure)
                                         .arg(context_.tanksIniPath(), QString())
                                         .trimmed());
    // Until the update has ended the window is busy: a close waits for it
    // (a dismissed dialog stops its request), and no second update starts.
    LongOperation update(context_.window, context_.desktop, {});
    openUpdateDialog_(context_.currentLanguage);
}

void VantrelModel::OpenAsSingleBattle(const QString& path) { battle_.OpenAsSingleBattle(path); }

void VantrelModel::RunSeries() { series_.SeriesAnalysisButtonClick(); }

void VantrelModel::ForgetSeries() { series_.ForgetSeries(); }

}  // namespace vantrel
