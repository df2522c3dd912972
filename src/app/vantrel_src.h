#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <utility>

#include "app/qt_translations.h"
#include "model/app_context.h"
#include "model/handlers.h"

class QLabel;
class QTabWidget;

namespace vantrel {

class Anchors;
class CommandsPage;
class GridWidget;
class SeriesChartWidget;
class TimelineChartWidget;
class TimelinePage;
class StateBinder;

// The main window: builds the four tabs with every control under its control
// name, binds them to the window state and forwards events to the handlers
// its tables point at. Handlers live in the model; none is implemented here except
// the window's own layout, dropped files, the chart's saving and opening the
// About box.
class TVantrelForm : public QMainWindow {
    Q_OBJECT
public:
    TVantrelForm(AppContext& context, Handlers& handlers, QWidget* parent = nullptr);
    ~TVantrelForm() override;

    GridWidget* gridWidget(const QString& name) const { return grids_.value(name); }
    // The About box, modal; returns when it is closed.
    void AboutClick();
    // Files dropped onto the window, as local paths; also the replays the
    // program is started with.
    void dropPaths(const QStringList& paths);
    // Saves the charts page as PNG where the save dialog says.
    void bt_SaveChartClick();
    SeriesChartWidget* chartWidget() const { return chart_; }
    // The timeline page's model, which the page shows when it is selected.
    void setTimelinePage(TimelinePage* page) { timelinePage_ = page; }
    TimelineChartWidget* timelineChart() const { return timelineChart_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSingleReplay(QWidget* page);
    void buildCommands(QWidget* page);
    void buildDetails(QWidget* page);
    void buildTimeline(QWidget* page);
    // Shows the timeline of the replay in ReplayPath when its page is the one selected.
    void refreshTimeline();
    void buildSeries(QWidget* page);
    void buildSummaryPage(QWidget* page);
    void buildChartsPage(QWidget* page);
    void buildCatalogue(QWidget* page);
    void buildStatistics(QWidget* page);
    void buildOptions(QWidget* page);
    GridWidget* addGrid(QWidget* parent, GridId name);
    void connectButtons();
    // Keyboard commands: open, quit, refresh, and the catalogue's delete, open and select all.
    void installKeys();
    // Runs a handler at the boundary where a conversion error becomes a message box.
    void invoke(const std::function<void()>& call);
    // invoke for a user's command; ignored while a long operation runs.
    void command(const std::function<void()>& call);
    // command for a handler without arguments.
    void runCommand(Handlers::Action Handlers::*handler);
    // Calls the handler when one is bound; an event nobody handles does nothing.
    template <typename Handler, typename... Arguments>
    static void run(const Handler& handler, Arguments&&... arguments) {
        if (handler) handler(std::forward<Arguments>(arguments)...);
    }
    void FormResize();
    void keepOuterMinimum();

    AppContext& context_;
    Handlers& handlers_;
    StateBinder* binder_;
    QTabWidget* analyseType_ = nullptr;
    QWidget* singleReplayPage_ = nullptr;
    QWidget* aboutButton_ = nullptr;
    QWidget* progress_ = nullptr;
    SeriesChartWidget* chart_ = nullptr;
    QHash<QString, GridWidget*> grids_;
    CommandsPage* commands_ = nullptr;
    TimelinePage* timelinePage_ = nullptr;
    TimelineChartWidget* timelineChart_ = nullptr;
    QTabWidget* singleResults_ = nullptr;
    QtTranslations qtTranslations_;
    bool closeWhenIdle_ = false;
};

}  // namespace vantrel
