#pragma once

#include "catalogue/archive_stats_page.h"
#include "catalogue/catalogue_page.h"
#include "model/app_context.h"
#include "model/handlers.h"
#include "window/column_choices.h"
#include "window/settings.h"
#include "series/series_page.h"
#include "single/battle_page.h"
#include "single/timeline_page.h"

#include <functional>

namespace vantrel {

// The main window without widgets: its state, the pages and the window's
// handlers bound to them, start-up and close. The Qt window and the probe both drive it.
class VantrelModel : public PageCalls {
public:
    VantrelModel(WindowState& window, Desktop& desktop, QString programDir);

    WindowState& window() { return context_.window; }
    AppContext& context() { return context_; }
    Handlers& handlers() { return handlers_; }
    Settings& settings() { return settings_; }
    CataloguePage& catalogue() { return catalogue_; }
    BattlePage& battle() { return battle_; }
    SeriesPage& series() { return series_; }
    TimelinePage& timeline() { return timeline_; }
    ArchiveStatsPage& statistics() { return statistics_; }
    ColumnChoices& columns() { return columns_; }

    // What a pick in the language selector does: the texts, the pages drawn
    // in them and the catalogue's rows reworded (the probe's --lang, with
    // fullChange false, also lets no events through). The tank names are
    // updated only when the user asks (bt_UpdateTankNamesClick).
    void ChangeLanguage(const QString& language, bool fullChange = true);

    // Opens the tank-name update dialog modally for a language code and
    // returns when it is closed. The model has no widgets, so the program
    // entry supplies it; without one the update button does nothing.
    using UpdateDialogOpener = std::function<void(const QString& language)>;
    void setUpdateDialogOpener(UpdateDialogOpener opener) { openUpdateDialog_ = std::move(opener); }

    void OpenAsSingleBattle(const QString& path) override;
    void RunSeries() override;
    void ForgetSeries() override;
    // Opens the tank-name update dialog for the current language.
    void bt_UpdateTankNamesClick();

private:
    void registerHandlers();

    AppContext context_;
    Handlers handlers_;
    Settings settings_;
    BattlePage battle_{context_};
    SeriesPage series_{context_};
    UpdateDialogOpener openUpdateDialog_;
    CataloguePage catalogue_;
    TimelinePage timeline_{context_};
    ArchiveStatsPage statistics_{context_, catalogue_};
    ColumnChoices columns_{context_, [this] { return statistics_.grouping() == ArchiveGrouping::Players; }};
};

}  // namespace vantrel
