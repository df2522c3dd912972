/*
 * Builds the main window's four tab pages in code and routes user input from them to the functions
 * in a shared handler table. The builders create named widgets, tables come from one lookup table,
 * and the binder ties the finished tree to the window state. Input then passes through command,
 * which refuses work during a long operation and refreshes the timeline, or through invoke, which
 * just reports conversion errors and finishes a postponed close. Widgets must exist before
 * binding, and connections by name follow the binding.
 */
#include "app/vantrel_src.h"

#include "tables/number_format.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

#include "app/about_src.h"
#include "app/column_menu_popup.h"
#include "app/commands_page.h"
#include "app/timeline_chart_widget.h"
#include "catalogue/archive_stats_page.h"
#include "app/anchors.h"
#include "app/catalogue_filter_box.h"
#include "app/font_measurer.h"
#include "app/grid_widget.h"
#include "app/series_chart_widget.h"
#include "app/state_binder.h"
#include "app/window_geometry.h"
#include "base/conversion_error.h"
#include "base/native_files.h"
#include "export/export_destination.h"
#include "model/drop_files.h"
#include "model/file_failure_texts.h"
#include "model/language_load.h"
#include "series/author_page_layout.h"
#include "series/chart_texts.h"
#include "single/timeline_page.h"
#include "single/timeline_texts.h"
#include "model/control_names.h"
#include "app/window_font.h"

namespace vantrel {

namespace {

// Narrow like the tables' design-time face, so the team tables show all their columns.
const char* const kTableFontFamily = "DejaVu Sans Condensed";

// Design-time sizes of the pages the anchors measure from.
const QSize kMainPage(861, 458);
// Measured with the window frame included. keepOuterMinimum subtracts the real frame before
// handing the limit to Qt, which counts the client area alone.
const QSize kMinimumOuter(869, 510);

// Events of a table and the handlers they go to (nullptr: none).
struct GridSpec {
    // The key addGrid searches by. It names both the table's state in the window and the entry in
    // grids_.
    GridId name;
    // Besides the look, two of these options decide which selection hooks addGrid installs.
    GridWidget::Options options;
    int fontPixels;  // 0: the window's font
    // A pointer to a member of Handlers, not the function itself, so the handler is read from the
    // table when the event comes. nullptr leaves the widget's hook unset.
    Handlers::DrawCell Handlers::*drawCell;
    Handlers::CellAction Handlers::*titleClick;
    Handlers::DoubleClick Handlers::*doubleClick;
    // True installs the wheel hook, which serves both directions with the two
    // SeriesGridsMouseWheel handlers.
    bool wheel;
};

constexpr GridWidget::Options kSingle{.scrollBars = true, .fillWidth = true};
constexpr GridWidget::Options kSeries{.scrollBars = true, .resizableColumns = true, .titleGradient = true};
constexpr GridWidget::Options kStatistics{.scrollBars = true, .resizableColumns = true};
// rowSelection makes addGrid report range changes, and selectionDrawnByHandler makes it report row
// picks. The replay tables need both, as the draw handler paints their selection.
constexpr GridWidget::Options kCatalogue{
    .scrollBars = true, .resizableColumns = true, .rowSelection = true, .selectionDrawnByHandler = true};

using H = Handlers;
// A table built through addGrid needs its row here, or addGrid returns nullptr. Several tables
// share a handler, which tells them apart by the StringGrid it is given.
const GridSpec kGrids[] = {
    {ctl::AlliesGrid, kSingle, 11, &H::SingleGridsDrawCell, &H::SingleGridsFixedCellClick, &H::AlliesGridDblClick,
     false},
    {ctl::EnemiesGrid, kSingle, 11, &H::SingleGridsDrawCell, &H::SingleGridsFixedCellClick,
     &H::EnemiesGridDblClick, false},
    {ctl::SeriesGridExp, kSeries, 12, &H::SeriesGridExpDrawCell, &H::SeriesGridFixedCellClick,
     &H::SeriesGridExpDblClick, true},
    {ctl::SeriesGridFrags, kSeries, 12, &H::SeriesGridExpDrawCell, &H::SeriesGridFixedCellClick,
     &H::SeriesGridExpDblClick, true},
    {ctl::SeriesGridDamage, kSeries, 12, &H::SeriesGridExpDrawCell, &H::SeriesGridFixedCellClick,
     &H::SeriesGridExpDblClick, true},
    {ctl::SeriesGridSupport, kSeries, 12, &H::SeriesGridExpDrawCell, &H::SeriesGridFixedCellClick,
     &H::SeriesGridExpDblClick, true},
    {ctl::SeriesGridShots, kSeries, 12, &H::SeriesGridShotsDrawCell, nullptr, &H::SeriesGridExpDblClick, true},
    {ctl::SeriesGridSummary, kSeries, 12, nullptr, &H::SeriesGridSummaryFixedCellClick, nullptr, true},
    {ctl::sg_AllReplays, kCatalogue, 0, &H::ReplaysListOnDrawCell, &H::ReplaysListFixedCellClick,
     &H::ReplaysListDblClick, true},
    {ctl::sg_FavoriteReplays, kCatalogue, 0, &H::ReplaysListOnDrawCell, &H::ReplaysListFixedCellClick,
     &H::ReplaysListDblClick, false},
    {ctl::TimelineGrid, kSingle, 11, nullptr, nullptr, nullptr, false},
    {ctl::StatsGrid, kStatistics, 0, nullptr, &H::StatsGridFixedCellClick, &H::StatsGridDblClick, false},
};

// The buttons and the handlers of their clicks; a button not listed has no event.
struct ButtonBinding {
    Control button;
    Handlers::Action Handlers::*click;
};
// Buttons are found by object name in connectButtons, so a new button needs the same name here and
// in its builder. The entry for bt_SaveChart reaches a handler that the window itself puts into
// the table.
const ButtonBinding kButtons[] = {
    {ctl::About, &H::AboutClick},
    {ctl::SingleReplayAnalyse, &H::SingleReplayAnalyseClick},
    {ctl::OpenReplay, &H::OpenReplayClick},
    {ctl::ViewReplay, &H::ViewReplayClick},
    {ctl::SeriesAnalysisButton, &H::SeriesAnalysisButtonClick},
    {ctl::HTMLExport, &H::HTMLExportClick},
    {ctl::XlsExport, &H::XlsExportClick},
    {ctl::bt_SaveChart, &H::bt_SaveChartClick},
    {ctl::bt_SelectFolder, &H::bt_SelectFolderClick},
    {ctl::bt_Refresh, &H::bt_RefreshClick},
    {ctl::bt_AddToFavorites, &H::bt_AddToFavoritesClick},
    {ctl::bt_DeleteSelected, &H::bt_DeleteSelectedClick},
    {ctl::bt_ProcessInVT, &H::bt_ProcessInVTClick},
    {ctl::bt_WatchInGame, &H::bt_WatchInGameClick},
    {ctl::bt_UpdateTankNames, &H::bt_UpdateTankNamesClick},
    {ctl::bt_StatsExport, &H::bt_StatsExportClick},
};

// The drop-down lists and the handlers of a pick of a new item.
struct ListBinding {
    ComboBoxId list;
    Handlers::Action Handlers::*pick;
    // Qt's own dialogs take the picked language first: the change itself opens one.
    bool qtLanguage = false;
};
// The flag is set for the language list alone; the other two lists run their handler directly.
const ListBinding kLists[] = {
    {ctl::cb_language_selector, &H::cb_language_selectorChange, true},
    {stats_controls::kGrouping, &H::cb_StatsGroupingChange},
    {stats_controls::kRange, &H::cb_StatsRangeChange},
};

// Controls that exist for the handlers but are never shown.
const Control kNeverVisible[] = {
    ctl::SingleReplayAnalyse,   ctl::gp_options_remote_export,
    ctl::Label_AllReplaysList,  ctl::Label_favoriteReplaysList,
    ctl::Label_arenaCreateTime, ctl::Label_arenaCreateTime_lb,
    ctl::Label_heroVehicleIDs,  ctl::Label_heroVehicleIDs_lb,
    ctl::Label_arenaTypeID,     ctl::Label_arenaTypeID_lb,
    ctl::Label_achieveIndices,  ctl::Label_achieveIndices_lb,
    ctl::Label_m_wins,          ctl::Label_m_duration,
};

// The hidden holders of localized words, kept on the options page.
const Control kHolders[] = {
    ctl::Label_common_browse,
    ctl::Label_common_favs,
    ctl::Label_common_delete_selected,
    ctl::Label_common_trash_failed,
    ctl::Label_common_more_files,
    ctl::Label_common_watch_no_game,
    ctl::Label_common_watch_version,
    ctl::Label_common_watch_no_wine,
    ctl::Label_common_watch_failed,
    ctl::Label_common_count_filtered,
    ctl::Label_common_count_all,
    ctl::Label_common_error,
    ctl::Label_current_replay,
    ctl::Label_common_name,
    ctl::Label_common_total_exp,
    ctl::Label_common_total_dmg,
    ctl::Label_common_total_frags,
    ctl::Label_common_total_supp,
    ctl::Label_common_avg_exp,
    ctl::Label_common_avg_frags,
    ctl::Label_common_avg_dmg,
    ctl::Label_common_avg_supp,
    ctl::Label_common_total_stun,
    ctl::Label_common_total_combined,
    ctl::Label_common_avg_stun,
    ctl::Label_common_avg_combined,
    ctl::Label_common_dragndrop,
    ctl::Label_common_old_ver,
    ctl::Label_common_duplicate,
    ctl::Label_common_win,
    ctl::Label_common_draw,
    ctl::Label_common_defeat,
    ctl::Label_common_leaved,
    ctl::Label_common_battle_count,
    ctl::Label_common_domination,
    ctl::Label_common_assault,
    ctl::Label_common_ctf,
    ctl::Label_common_nations,
    ctl::Label_common_assault2,
    ctl::Label_common_ctf30,
    ctl::Label_common_epic,
    ctl::Label_common_random,
    ctl::Label_common_training,
    ctl::Label_common_clan,
    ctl::Label_common_2,
    ctl::Label_common_3,
    ctl::Label_common_4,
    ctl::Label_common_company,
    ctl::Label_common_hist,
    ctl::Label_common_5,
    ctl::Label_common_1,
    ctl::Label_common_unknown,
    ctl::Label_common_bonus_ranked,
    ctl::Label_common_bonus_grand,
    ctl::Label_common_bonus_frontline,
    ctl::Label_common_bonus_steel_hunter,
    ctl::Label_common_bonus_onslaught,
    ctl::Label_common_bonus_event,
    ctl::Label_common_domination_short,
    ctl::Label_common_assault_short,
    ctl::Label_common_ctf_short,
    ctl::Label_common_nations_short,
    ctl::Label_common_ctf30x30_short,
    ctl::Label_common_epic_short,
    ctl::Label_common_total,
    ctl::Label_common_avg,
    ctl::Label_common_pressToSort,
    ctl::Label_common_battles,
    ctl::Label_PathPlayer,
    ctl::Label_PathPlayerSearch,
    ctl::Label_PathClan,
    ctl::Label_export_enemies,
};

// The parent owns the new widget through Qt, so callers never delete it. The object name matters:
// findChild, the tab check in refreshTimeline and the event filter recognise widgets by it.
template <typename W>
W* make(QWidget* parent, Control name) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    return widget;
}

// Changes a copy of the label's font, because Qt hands the font out read-only. Returns the label
// so that a call can be chained to its creation.
QLabel* boldLabel(QLabel* label) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// Adds the page with an empty tab title and returns it for a builder to fill. Code that needs to
// know which page is shown compares the object name, not the title or index.
QWidget* page(QTabWidget* tabs, Control name) {
    auto* widget = make<QWidget>(tabs, name);
    tabs->addTab(widget, QString());
    return widget;
}

// Banker's rounding of the window's half width.

}  // namespace

// The order of steps counts. Font and measurer come first, as the tables copy the window's font;
// then the pages are built, bound and connected; FormCreate runs last of the handlers' setup, when
// the widgets it may affect exist. Placement and the first layout close the sequence.
TVantrelForm::TVantrelForm(AppContext& context, Handlers& handlers, QWidget* parent)
    : QMainWindow(parent), context_(context), handlers_(handlers), binder_(new StateBinder(context.window, this)) {
    setObjectName(ctl::TVantrelForm);
    setWindowTitle(QStringLiteral("Vantrel"));
    QFont face(QString::fromLatin1(kWindowFontFamily));
    face.setPointSize(8);
    setFont(face);
    // Text widths are measured with the same face the window shows. Tables with a font of their
    // own get their own measurer in addGrid.
    context_.window.setMeasurer(std::make_shared<FontMeasurer>(face));
    setAcceptDrops(true);
    setMinimumSize(kMinimumOuter);
    resize(kMinimumOuter);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    analyseType_ = make<QTabWidget>(central, ctl::AnalyseType);
    analyseType_->setDocumentMode(true);
    centralLayout->addWidget(analyseType_);

    singleReplayPage_ = page(analyseType_, ctl::SingleReplay);
    buildSingleReplay(singleReplayPage_);
    buildSeries(page(analyseType_, ctl::SeriesReplays));
    buildCatalogue(page(analyseType_, ctl::ts_ReplaysList));
    buildOptions(page(analyseType_, ctl::Options));

    auto* about = make<QPushButton>(central, ctl::About);
    // Placed by hand over the tab bar's right end, outside the layout: 869 - 124 = 745, so the
    // button ends at 865. FormResize moves it when the window's width changes.
    about->setGeometry(width() - 124, 1, 120, 22);
    aboutButton_ = about;
    auto* progress = make<QProgressBar>(central, ctl::SeriesProgress);
    progress->setGeometry(40, 220, width() - 80, 22);
    progress_ = progress;

    auto* status = statusBar();
    status->setObjectName(ctl::StatusBar);
    status->setSizeGripEnabled(false);

    // By now the builders have registered the hidden words of the timeline, chart and statistics
    // pages; these two lists complete the set before bindTree is called.
    for (const Control name : kNeverVisible) binder_->keepHidden(name);
    for (const Control name : kHolders) binder_->keepHidden(name);
    binder_->bindTree(this);
    // Files dropped on a field go to the window, not into the field's text.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setAcceptDrops(false);
    // Neither widget belongs to the layout, so both share their space with the tabs. Raising them
    // keeps them on top.
    about->raise();
    progress->raise();
    connectButtons();
    installKeys();

    // A handler set before the window was built is kept; the window's own box is the fallback.
    if (!handlers_.AboutClick) handlers_.AboutClick = [this] { AboutClick(); };
    // The chart is painted by Qt, so its saving lives with the widget.
    handlers_.bt_SaveChartClick = [this] { bt_SaveChartClick(); };
    // Goes through invoke, so a ConversionError during start-up becomes a message instead of
    // leaving the constructor and destroying the window.
    invoke([this] { run(handlers_.FormCreate); });
    qtTranslations_.apply(context_.currentLanguage);
    RestorePlacement(*this, context_.placement);
    // Called by hand because Qt holds back the resize event of a hidden window until it is shown,
    // while the button, progress bar and team width should fit already.
    FormResize();
}

TVantrelForm::~TVantrelForm() = default;

// Finds the table's row in kGrids, wraps the window's StringGrid in a widget and installs the
// hooks the row asks for. The data stays in the window state; the widget is a view with callbacks.
// Returns nullptr for a name without a row, which callers don't check.
GridWidget* TVantrelForm::addGrid(QWidget* parent, GridId name) {
    for (const GridSpec& layout : kGrids) {
        if (name != layout.name) continue;
        StringGrid& grid = context_.window.grid(name);
        auto* widget = new GridWidget(grid, layout.options, parent);
        if (layout.fontPixels > 0) {
            // Starts from the window's font and replaces family and size. Tables with fontPixels 0
            // skip this and inherit the window's font.
            QFont f = font();
            f.setFamily(QString::fromLatin1(kTableFontFamily));
            f.setPixelSize(layout.fontPixels);
            widget->setFont(f);
            // The measurer gets the very font the widget paints with, so widths computed from the
            // grid agree with the text on screen.
            grid.setMeasurer(std::make_shared<FontMeasurer>(f));
        }
        // Looked up at event time, so handlers bound after the window still count.
        if (const auto draw = layout.drawCell)
            widget->onDrawCell = [this, draw](StringGrid& g, int c, int r, const CellRect& rect, Canvas& canvas) {
                // Painting uses invoke, not command: cells must still be drawn while a long
                // operation runs, and a repaint must not set off a timeline refresh for each cell.
                invoke([&] { run(handlers_.*draw, g, c, r, rect, canvas); });
            };
        if (const auto title = layout.titleClick)
            widget->onTitleClick = [this, title](StringGrid& g, int c, int r) {
                // A title click can change the table, so it goes through command and is dropped
                // while the window is busy.
                command([&] { run(handlers_.*title, g, c, r); });
            };
        if (const auto dbl = layout.doubleClick)
            widget->onDoubleClick = [this, dbl](StringGrid& g, std::optional<GridCell> cell) {
                // The cell is optional, so the handler must cope with a double click that hit no
                // cell.
                command([&] { run(handlers_.*dbl, g, cell); });
            };
        if (layout.wheel)
            widget->onWheel = [this](StringGrid& g, bool down, KeyModifiers modifiers) {
                // invoke returns nothing, so the answer leaves through this variable. It stays
                // false when no handler is set or when the handler throws a ConversionError.
                bool handled = false;
                const Handlers::Wheel& wheel =
                    down ? handlers_.SeriesGridsMouseWheelDown : handlers_.SeriesGridsMouseWheelUp;
                invoke([&] { handled = wheel && wheel(g, modifiers); });
                return handled;
            };
        widget->onTitleMenu = [this](StringGrid& g, const QPoint& at) {
            std::vector<ColumnMenuItem> items;
            // Without a TitlesMenu handler the list stays empty. Asking for the items uses invoke
            // and works during a long operation; choosing one uses command below and is then
            // ignored.
            invoke([&] { items = handlers_.TitlesMenu ? handlers_.TitlesMenu(g) : items; });
            PopUpColumnMenu(this, items, at, [&](const QString& id, bool shown) {
                command([&] { run(handlers_.TitlesMenuChoose, g, id, shown); });
            });
        };
        widget->titleToolTip = [this, name](StringGrid&, int column) {
            return context_.window.columnToolTip(name, column);
        };
        if (layout.options.selectionDrawnByHandler)
            widget->onRowPick = [this](StringGrid& g, int row, KeyModifiers modifiers, bool dragging) {
                // Runs through invoke, so picking rows neither waits for a long operation nor
                // refreshes the timeline.
                invoke([&] { run(handlers_.ReplaysListRowPick, g, row, modifiers, dragging); });
            };
        if (layout.options.rowSelection)
            connect(widget, &GridWidget::selectionChanged, this, [this, widget] {
                // Having no selection gives no value and the handler isn't called. Otherwise it
                // receives the first and last row of the range.
                if (const auto rows = widget->selectedRows())
                    invoke([&] {
                        run(handlers_.ReplaysListSelectionChange, widget->grid(), rows->first, rows->second);
                    });
            });
        // Kept by name so that FormResize can reach the tables it repaints.
        grids_.insert(name, widget);
        return widget;
    }
    return nullptr;
}

// Places the path row and the results tabs against the design size kMainPage; the anchors then
// carry the distances over to the real size. The three result pages are filled by their own
// builders.
void TVantrelForm::buildSingleReplay(QWidget* p) {
    auto* anchors = new Anchors(p, kMainPage);
    // In design units the field spans 4 to 761 (861 - 104 = 757 wide). The button starts at 861 -
    // 94 = 767 and ends at 857, which leaves a gap of 6 and a margin of 4. Anchoring the field on
    // both sides makes it take up the extra width.
    anchors->place(make<QLineEdit>(p, ctl::ReplayPath), QRect(4, 5, kMainPage.width() - 104, 22),
                   Anchors::Left | Anchors::Top | Anchors::Right);
    anchors->place(make<QPushButton>(p, ctl::OpenReplay), QRect(kMainPage.width() - 94, 4, 90, 24),
                   Anchors::Top | Anchors::Right);
    // Listed in kNeverVisible, so its position has no effect. It exists so that its name and click
    // binding resolve.
    make<QPushButton>(p, ctl::SingleReplayAnalyse)->setGeometry(0, 0, 75, 25);

    auto* results = make<QTabWidget>(p, ctl::SingleReplayResults);
    anchors->place(results, QRect(0, 30, kMainPage.width(), kMainPage.height() - 30),
                   Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom);
    buildCommands(page(results, ctl::Commands));
    buildDetails(page(results, ctl::Details));
    buildTimeline(page(results, ctl::Timeline));
    // refreshTimeline asks this widget which page is current. It is connected after its pages were
    // added, because adding the first page to a QTabWidget already emits currentChanged.
    singleResults_ = results;
    // A command refreshes the timeline when it has run: a tab change needs nothing more.
    connect(results, &QTabWidget::currentChanged, this, [this] { command([] {}); });
    // Sits in the row of the tab buttons, at y 31 where the tabs start at 30. It must be created
    // after the tabs: Qt stacks later siblings higher, so an earlier one would lie under them.
    anchors->place(make<QPushButton>(p, ctl::ViewReplay), QRect(kMainPage.width() - 184, 31, 180, 22),
                   Anchors::Top | Anchors::Right);
}

// Both tables must exist before CommandsPage receives them. FormResize uses commands_ without a
// check, so this has to run before the first resize is handled.
void TVantrelForm::buildCommands(QWidget* p) {
    GridWidget* allies = addGrid(p, ctl::AlliesGrid);
    GridWidget* enemies = addGrid(p, ctl::EnemiesGrid);
    commands_ = new CommandsPage(p, allies, enemies);
}

// Lays out caption and value labels from two lists in one QGridLayout: columns 0 and 1 for the
// left list, 2 and 3 for the right. The labels start empty and are known by their names.
void TVantrelForm::buildDetails(QWidget* p) {
    // Either both names are set or neither: the value is dereferenced whenever there is a caption.
    // An entry with neither leaves its row empty.
    struct Pair {
        std::optional<Control> caption, value;
        bool indented = false, bold = false;
    };
    const Pair left[] = {
        {ctl::Label_shots_count, ctl::Label_shots},
        {ctl::Label_direct_hits, ctl::Label_hits, true},
        {ctl::Label_he_hits_count, ctl::Label_he_hits, true},
        {ctl::Label_piercing_count, ctl::Label_pierced, true},
        {ctl::Label_damage_dealt, ctl::Label_damageDealt},
        {ctl::Label_hits_got, ctl::Label_shotsReceived},
        {ctl::Label_damage_got_potential, ctl::Label_damageReceived},
        {ctl::Label_enemies_spotted, ctl::Label_spotted},
        {ctl::Label_assisted_radio, ctl::Label_damageAssistedRadio},
        {ctl::Label_assisted_track, ctl::Label_damageAssistedTrack},
        {ctl::Label_tanks_damaged, ctl::Label_damaged},
        {ctl::Label_tanks_destroyed, ctl::Label_kills},
        {ctl::Label_capture_points, ctl::Label_capturePoints},
        {ctl::Label_dropped_points, ctl::Label_droppedCapturePoints},
        {ctl::Label_life_battle_time, ctl::Label_lifetime_duration},
        {ctl::Label_mileage_lb, ctl::Label_mileage},
        {ctl::Label_killed_by, ctl::Label_killerID},
    };
    // Rows are shared with the left list, so position matters. The empty entry is row 4, which
    // puts Label_income on row 5, level with Label_hits_got.
    const Pair right[] = {
        {ctl::Label_is_premium, ctl::Label_premium},
        {ctl::Label_exp, ctl::Label_xp, false, true},
        {ctl::Label_exp_penalty_lb, ctl::Label_xpPenalty},
        {ctl::Label_free_exp, ctl::Label_freeXp},
        {std::nullopt, std::nullopt},
        {ctl::Label_income, ctl::Label_credits},
        {ctl::Label_income_penalty, ctl::Label_creditsPenalty},
        {ctl::Label_income_contribution, ctl::Label_creditsContributionIn},
        {ctl::Label_repair_cost, ctl::Label_autoRepairCost},
        {ctl::Label_load_cost, ctl::Label_autoLoadCost},
        {ctl::Label_equip_cost, ctl::Label_autoEquipCost},
        {ctl::Label_income_total, ctl::Label_silverSumm},
        {std::nullopt, std::nullopt},
        {ctl::Label_mark_progress_lb, ctl::Label_damageRating},
        {ctl::Label_moving_avg_lb, ctl::Label_movingAvgDamage},
        {ctl::Label_marks_on_gun_lb, ctl::Label_marksOnGun},
        {ctl::Label_assisted_stun, ctl::Label_damageAssistedStun},
    };
    // Two caption/value columns over the page's width; the values take the spare room.
    auto* grid = new QGridLayout(p);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    auto column = [&](const auto& pairs, int firstColumn) {
        int row = 0;
        for (const Pair& pair : pairs) {
            if (pair.caption) {
                QLabel* caption = make<QLabel>(p, *pair.caption);
                if (pair.indented) caption->setIndent(14);
                QLabel* value = make<QLabel>(p, *pair.value);
                if (pair.bold) boldLabel(value);
                grid->addWidget(caption, row, firstColumn);
                grid->addWidget(value, row, firstColumn + 1);
            }
            // Counts empty entries too; skipping them would close the gaps between the groups.
            ++row;
        }
    };
    column(left, 0);
    column(right, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(1, 120);
    // Stretches the row just below the last one: 17 pairs fill rows 0 to 16, and row 17 takes the
    // spare height, keeping the text at the top. The right list must not grow longer than the
    // left, or it would occupy this row.
    grid->setRowStretch(int(std::size(left)), 1);
    // These labels join no layout. Their names are in kNeverVisible, and they exist to hold text
    // for the handlers.
    const Control hidden[][2] = {{ctl::Label_arenaCreateTime_lb, ctl::Label_arenaCreateTime},
                                 {ctl::Label_heroVehicleIDs_lb, ctl::Label_heroVehicleIDs},
                                 {ctl::Label_arenaTypeID_lb, ctl::Label_arenaTypeID},
                                 {ctl::Label_achieveIndices_lb, ctl::Label_achieveIndices}};
    for (const auto& pair : hidden) {
        make<QLabel>(p, pair[0]);
        make<QLabel>(p, pair[1]);
    }
}

// Stacks a state line, the chart and the event table. Nothing is filled in here; refreshTimeline
// does that once the page is shown.
void TVantrelForm::buildTimeline(QWidget* p) {
    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* state = make<QLabel>(p, timeline_controls::kState);
    state->setWordWrap(true);
    layout->addWidget(state);
    // The chart asks for the battle through a callback instead of keeping a pointer, so it can be
    // built before timelinePage_ is set and follows a change of battle. Until then the answer is
    // nullptr.
    timelineChart_ = new TimelineChartWidget(
        context_.window,
        [this]() -> const RecordedBattle* { return timelinePage_ ? timelinePage_->battle() : nullptr; }, p);
    // Chart and table share the free height 3 to 2.
    layout->addWidget(timelineChart_, 3);
    layout->addWidget(addGrid(p, timeline_controls::kGrid), 2);
    for (const Control holder : timeline_controls::kHolders) {
        make<QLabel>(p, holder);
        binder_->keepHidden(holder);
    }
}

// Does nothing unless the timeline is the current results page, so it is cheap enough to run after
// each command. When the tab is opened, the tab change itself runs a command and brings the page
// up to date.
void TVantrelForm::refreshTimeline() {
    if (!timelinePage_ || !singleResults_ || !singleResults_->currentWidget() ||
        singleResults_->currentWidget()->objectName() != timeline_controls::kPage.text())
        return;
    // Show comes before the repaint, so the chart is painted after the page has been brought up to
    // date.
    timelinePage_->Show();
    timelineChart_->update();
}

// Builds the button row, the table pages and the list that shares their area. The tab order
// follows the order of the page calls: six tables, then summary and charts.
void TVantrelForm::buildSeries(QWidget* p) {
    auto* anchors = new Anchors(p, kMainPage);
    int x = 4;
    for (const auto name : {ctl::SeriesAnalysisButton, ctl::HTMLExport, ctl::XlsExport}) {
        anchors->place(make<QPushButton>(p, name), QRect(x, 4, 110, 25));
        // A width of 110 plus a gap of 6 puts the three buttons at 4, 120 and 236.
        x += 116;
    }
    auto* drop = make<QLabel>(p, ctl::Label_m_drop_files_here);
    drop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    anchors->place(drop, QRect(kMainPage.width() - 424, 8, 420, 16), Anchors::Top | Anchors::Right);

    auto* multi = make<QTabWidget>(p, ctl::Multi);
    const QRect area(0, 34, kMainPage.width(), kMainPage.height() - 34);
    const int all = Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom;
    anchors->place(multi, area, all);
    const std::pair<PageId, GridId> tablePages[] = {
        {ctl::MultiExp, ctl::SeriesGridExp},       {ctl::MultiFrags, ctl::SeriesGridFrags},
        {ctl::MultiDamage, ctl::SeriesGridDamage}, {ctl::MultiSupport, ctl::SeriesGridSupport},
        {ctl::MultiShots, ctl::SeriesGridShots},   {ctl::MultiTotal, ctl::SeriesGridSummary}};
    for (const auto& [name, table] : tablePages) {
        QWidget* tab = page(multi, name);
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(addGrid(tab, table));
    }
    buildSummaryPage(page(multi, ctl::MultiSummary));
    buildChartsPage(page(multi, ctl::MultiCharts));
    // Takes the same rectangle as the tabs and is created later, so it covers them whenever it is
    // visible.
    anchors->place(make<QListWidget>(p, ctl::Label_replaysList), area, all);
}

// Places the author's figures at fixed positions in two blocks taken from the row lists
// kAuthorPageLeft and kAuthorPageRight.
void TVantrelForm::buildSummaryPage(QWidget* p) {
    boldLabel(make<QLabel>(p, kAuthorPageTitle))->setGeometry(8, 4, 400, 18);
    auto block = [&](const auto& rows, Control header, int captionX, int valueX) {
        make<QLabel>(p, header)->setGeometry(valueX, 24, 200, 16);
        int y = 44;
        for (const AuthorPageRow& row : rows) {
            QLabel* caption = make<QLabel>(p, row.caption);
            // The caption ends 6 short of the value column: in the left block 232 - 8 - 6 = 218
            // wide.
            caption->setGeometry(captionX, y, valueX - captionX - 6, 16);
            if (row.value) {
                QLabel* value = make<QLabel>(p, *row.value);
                value->setGeometry(valueX, y, 190, 16);
                // Bold applies to caption and value together, and just to rows that have a value.
                if (row.bold) {
                    boldLabel(caption);
                    boldLabel(value);
                }
            }
            // Advances for rows without a value as well, so rows sit at 44, 63, 82 and so on in
            // both blocks and stay level.
            y += 19;
        }
    };
    block(kAuthorPageLeft, kAuthorPageLeftHeader, 8, 232);
    block(kAuthorPageRight, kAuthorPageRightHeader, 430, 640);
    // These two are in kNeverVisible and need no geometry.
    make<QLabel>(p, ctl::Label_m_wins);
    make<QLabel>(p, ctl::Label_m_duration);
}

// Builds the sort choice, the minimum, the save button and the scrolled chart, then ties their
// words to the window's texts. The choice and the minimum have no object name; the lambdas below
// serve them instead.
void TVantrelForm::buildChartsPage(QWidget* p) {
    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* controls = new QHBoxLayout;
    auto* caption = new QLabel(p);
    caption->setObjectName(chart_controls::kSortCaption);
    controls->addWidget(caption);
    auto* figures = new QComboBox(p);
    // Laid out again whenever its words change: a language switch must not cut them.
    figures->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    controls->addWidget(figures);
    controls->addSpacing(16);
    auto* minimumCaption = new QLabel(p);
    minimumCaption->setObjectName(chart_controls::kMinimumCaption);
    controls->addWidget(minimumCaption);
    // 0 stands for the series' own default, shown as the word for it.
    auto* minimum = new QSpinBox(p);
    // Qt shows the special text at the range's lowest value, so the lower bound must stay 0 for
    // the word to stand for the default.
    minimum->setRange(0, 9999);
    controls->addWidget(minimum);
    controls->addStretch(1);
    auto* save = new QPushButton(p);
    save->setObjectName(chart_controls::kSaveButton);
    controls->addWidget(save);
    layout->addLayout(controls);
    auto* scroll = new QScrollArea(p);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    chart_ = new SeriesChartWidget(context_.window, scroll);
    scroll->setWidget(chart_);
    layout->addWidget(scroll, 1);
    for (const Control holder : chart_controls::kHolders) {
        auto* label = new QLabel(p);
        label->setObjectName(holder);
        binder_->keepHidden(holder);
    }

    // The choice's words follow the language; the choice itself stays. The
    // window state outlives the widgets, so its listener holds guarded pointers.
    const QPointer<QComboBox> choice(figures);
    const QPointer<SeriesChartWidget> chart(chart_);
    // The lambdas capture this by reference and run long after this function returns. That holds
    // because it refers to the context's window state, not to a local object.
    const WindowState& window = context_.window;
    auto fillFigures = [choice, &window] {
        if (!choice) return;
        const ChartTexts texts = ReadChartTexts(window);
        // An empty list reports index -1, so the first fill selects entry 0. On later fills the
        // old position is kept, for example 2 stays 2.
        const int current = std::max(0, choice->currentIndex());
        // Refilling changes the current index. Without the blocker, adding the first name would
        // select entry 0 and the chart would be sorted by it, losing the user's choice.
        const QSignalBlocker quiet(choice.data());
        choice->clear();
        for (const QString& name : texts.figures) choice->addItem(name);
        choice->setCurrentIndex(current);
    };
    // Filled once by hand; from here on the listener repeats it when one of the words changes.
    fillFigures();
    const QPointer<QSpinBox> least(minimum);
    // The choice says what its default is, in the caption's tip.
    auto nameDefault = [least, &window] {
        if (!least) return;
        least->setSpecialValueText(window.text(chart_controls::kAuto));
        least->setToolTip(window.toolTip(chart_controls::kMinimumCaption));
    };
    nameDefault();
    // Called with the name of the changed control. Any of the three figure names refills the whole
    // list, since its entries are rebuilt together.
    context_.window.addListener([fillFigures, nameDefault, chart](const QString& control) {
        if (control == chart_controls::kExperience || control == chart_controls::kDamage ||
            control == chart_controls::kKills)
            fillFigures();
        if (control == chart_controls::kAuto || control == chart_controls::kMinimumCaption) nameDefault();
        if (!chart || !chart->isVisible()) return;
        // The chart's words are read at the paint; its bars only change with the series.
        if (IsChartText(control)) chart->update();
        chart->refresh();
    });
    // Connected after the first fill, so building the page doesn't trigger a sort. The index goes
    // straight into kChartFigures, so its order must match the names in ChartTexts; the check also
    // drops the -1 of an empty list.
    connect(figures, &QComboBox::currentIndexChanged, chart_, [chart](int index) {
        if (index >= 0 && index < int(kChartFigures.size()))
            chart->setSortFigure(kChartFigures[std::size_t(index)]);
    });
    // 0 becomes no value, leaving the series its own default; 5 is passed on as 5.
    connect(minimum, &QSpinBox::valueChanged, chart_, [chart](int value) {
        chart->setMinimumBattles(value > 0 ? std::optional<int>(value) : std::nullopt);
    });
}

// Reached from the button through the handler table, and so skipped while the window is busy. An
// empty path means no file was chosen and ends quietly; a failed save is shown as a message in the
// window's language.
void TVantrelForm::bt_SaveChartClick() {
    const std::optional<QString> path =
        ChooseExportFile(context_, context_.window.text(chart_controls::kSaveButton),
                         QStringLiteral("SeriesChart.png"), QStringLiteral("PNG (*.png)"));
    if (!path) return;
    if (const auto failure = chart_->savePng(*path))
        context_.desktop.showMessage(FileFailureMessage(*failure, FileFailureTextsOf(context_.window)));
}

// Places the buttons from right to left, gives the folder field what remains, and adds the two
// replay tables and the statistics page as tabs.
void TVantrelForm::buildCatalogue(QWidget* p) {
    auto* anchors = new Anchors(p, kMainPage);
    const int w = kMainPage.width();
    const struct {
        Control name;
        int width;
    } buttons[] = {{ctl::bt_DeleteSelected, 90},  {ctl::bt_WatchInGame, 130}, {ctl::bt_ProcessInVT, 150},
                   {ctl::bt_AddToFavorites, 110}, {ctl::bt_Refresh, 90},      {ctl::bt_SelectFolder, 26}};
    // The first entry ends up rightmost. Starting at 857, the left edges come to 767, 633, 479,
    // 365, 271 and 241, each 4 away from the next button.
    int right = w - 4;
    for (const auto& b : buttons) {
        right -= b.width;
        // Widths under 40 get a tool button, which suits a narrow face. The cast gives both
        // branches one type, and connectButtons looks for that base type.
        QAbstractButton* button = b.width < 40 ? static_cast<QAbstractButton*>(make<QToolButton>(p, b.name))
                                               : make<QPushButton>(p, b.name);
        anchors->place(button, QRect(right, 4, b.width, 25), Anchors::Top | Anchors::Right);
        right -= 4;
    }
    auto* folder = make<QLineEdit>(p, ctl::ed_AllReplaysFolder);
    // QLineEdit has no signal for a double click, so eventFilter watches for it.
    folder->installEventFilter(this);
    // After the loop right is 237, so the field is 233 wide and ends 4 before the last button. It
    // grows with the page while the buttons keep their distance from the right edge.
    anchors->place(folder, QRect(4, 5, right - 4, 23), Anchors::Left | Anchors::Top | Anchors::Right);

    auto* tabs = make<QTabWidget>(p, ctl::pc_ReplaysList);
    anchors->place(tabs, QRect(0, 34, w, kMainPage.height() - 34),
                   Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom);
    // Beside the tab buttons: one filter for both tables.
    tabs->setCornerWidget(BuildCatalogueFilterBox(tabs), Qt::TopRightCorner);
    const struct {
        PageId page;
        GridId table;
        ListBoxId files;
    } pages[] = {{ctl::ts_AllReplays, ctl::sg_AllReplays, ctl::Label_AllReplaysList},
                 {ctl::ts_FavoriteReplays, ctl::sg_FavoriteReplays, ctl::Label_favoriteReplaysList}};
    for (const auto& entry : pages) {
        QWidget* tab = page(tabs, entry.page);
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(addGrid(tab, entry.table));
        // Both lists are in kNeverVisible and hold file names beside the table, outside the
        // layout.
        make<QListWidget>(tab, entry.files);
    }
    buildStatistics(page(tabs, stats_controls::kPage));
}

// Puts the two drop-down lists and the export button above the table. Their events are connected
// later by name, from kLists and kButtons.
void TVantrelForm::buildStatistics(QWidget* p) {
    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    auto* choices = new QHBoxLayout;
    choices->setContentsMargins(4, 0, 4, 0);
    // The explicit Control gives the list's elements one type, which the braces need to form a
    // list.
    for (const Control combo : {Control(stats_controls::kGrouping), Control(stats_controls::kRange)}) {
        auto* box = make<QComboBox>(p, combo);
        // Laid out again whenever its words change: a language switch must not cut them.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        choices->addWidget(box);
    }
    choices->addStretch(1);
    choices->addWidget(make<QPushButton>(p, stats_controls::kExport));
    layout->addLayout(choices);
    layout->addWidget(addGrid(p, stats_controls::kGrid), 1);
    // Creates a label for each word and registers it as hidden. The labels carry localized words
    // for the lists and titles, not something to look at.
    auto holders = [&](std::span<const LabelId> words) {
        for (const LabelId holder : words) {
            make<QLabel>(p, holder);
            binder_->keepHidden(holder);
        }
    };
    holders(stats_controls::kGroupingWords);
    holders(stats_controls::kRangeWords);
    holders(stats_controls::kTitles);
}

// Uses fixed positions, as this page doesn't stretch with the window. Hidden parts are built too,
// because handlers refer to controls by name.
void TVantrelForm::buildOptions(QWidget* p) {
    make<QLabel>(p, ctl::Label_language)->setGeometry(8, 9, 120, 18);
    make<QComboBox>(p, ctl::cb_language_selector)->setGeometry(130, 6, 70, 23);
    make<QPushButton>(p, ctl::bt_UpdateTankNames)->setGeometry(210, 5, 240, 25);

    // The boxes stand 8 apart: 8 + 276 + 8 = 292, then 576, and 576 + 277 = 853 leaves 8 at the
    // right of the design width. The size is set at once because option reads the box's width.
    auto group = [&](Control name, int x, int width) {
        auto* box = make<QGroupBox>(p, name);
        box->setGeometry(x, 40, width, 300);
        return box;
    };
    // A check box of 20 and an explanation of 58 make 78, so options follow each other in steps of
    // 80: 22, 102, 182.
    auto option = [](QGroupBox* box, Control check, Control explanation, int y) {
        make<QCheckBox>(box, check)->setGeometry(10, y, box->width() - 20, 20);
        QLabel* label = make<QLabel>(box, explanation);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(28, y + 20, box->width() - 38, 58);
    };
    QGroupBox* multi = group(ctl::gp_options_multi, 8, 276);
    option(multi, ctl::MultiAdditional, ctl::Label_opt_collect_user_data, 22);
    option(multi, ctl::MultiGroupPlayers, ctl::Label_opt_group_by_battle, 102);
    option(multi, ctl::MultiToBegin, ctl::Label_opt_summary_to_begin, 182);
    QGroupBox* manager = group(ctl::gp_options_rep_mng, 292, 276);
    option(manager, ctl::cb_AutoProcessReplays, ctl::Label_opt_auto_proceed, 22);
    QGroupBox* exportGroup = group(ctl::gp_options_export, 576, 277);
    option(exportGroup, ctl::cb_export_enemies, ctl::Label_opt_export_enemies, 22);

    auto* remote = make<QGroupBox>(exportGroup, ctl::gp_options_remote_export);
    // Starts at 110, below the option above it, which ends at 22 + 20 + 58 = 100. The box is in
    // kNeverVisible, and its fields are hidden along with it.
    remote->setGeometry(8, 110, 261, 150);
    make<QCheckBox>(remote, ctl::cb_remote_export_enable)->setGeometry(8, 20, 240, 20);
    make<QLabel>(remote, ctl::Label_remote_server)->setGeometry(8, 46, 80, 16);
    make<QLineEdit>(remote, ctl::ed_remote_server_address)->setGeometry(90, 44, 110, 21);
    make<QLabel>(remote, ctl::Label_remote_port)->setGeometry(202, 46, 6, 16);
    make<QLineEdit>(remote, ctl::ed_remote_server_port)->setGeometry(210, 44, 44, 21);
    make<QLabel>(remote, ctl::Label_remote_author)->setGeometry(8, 74, 110, 16);
    make<QLineEdit>(remote, ctl::ed_remote_export_author)->setGeometry(120, 72, 134, 21);

    make<QLabel>(p, ctl::Label_application_id)->setGeometry(8, 350, 212, 18);
    make<QLineEdit>(p, ctl::ed_ApplicationId)->setGeometry(222, 348, 260, 22);
    QLabel* missing = make<QLabel>(p, ctl::Label_application_id_missing);
    missing->setWordWrap(true);
    missing->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    missing->setGeometry(222, 374, 600, 36);

    // The constructor has the binder keep these hidden, so they get no position inside the box.
    for (const Control name : kHolders) make<QLabel>(manager, name);
}

// Finds widgets by object name, so the pages must be complete. Listed buttons and lists that don't
// exist are skipped, while the fields and the tab widget further down are expected to be there.
void TVantrelForm::connectButtons() {
    for (const ButtonBinding& binding : kButtons)
        if (auto* button = findChild<QAbstractButton*>(binding.button))
            connect(button, &QAbstractButton::clicked, this, [this, click = binding.click] { runCommand(click); });
    for (const ListBinding& binding : kLists)
        if (auto* list = findChild<QComboBox*>(binding.list))
            binder_->onListPick(list, [this, binding] {
                if (!binding.qtLanguage) return runCommand(binding.pick);
                // If the window is busy, runCommand returns without calling the handler, and the
                // second apply puts the earlier language back in that case too.
                qtTranslations_.apply(context_.window.text(binding.list));
                runCommand(binding.pick);
                // A change that was refused leaves the language it found.
                qtTranslations_.apply(context_.currentLanguage);
            });

    // textChanged also fires when code sets the text, so the handler runs for a loaded value as
    // well as for typing.
    connect(findChild<QLineEdit*>(ctl::ed_ApplicationId), &QLineEdit::textChanged, this,
            [this](const QString& text) {
                // Writes just real differences. Otherwise a text coming from the window state
                // would be sent straight back to it.
                if (context_.window.text(ctl::ed_ApplicationId) != text)
                    context_.window.setText(ctl::ed_ApplicationId, text);
                runCommand(&Handlers::ed_ApplicationIdChange);
            });
    // The filter acts as you type, also when Esc or the clear button empties it.
    auto* filter = findChild<QLineEdit*>(ctl::ed_ReplaysFilter);
    connect(filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        constexpr auto field = ctl::ed_ReplaysFilter;
        if (context_.window.text(field) != text) context_.window.setText(field, text);
        // The state is updated first, so the handler finds the new filter text there.
        runCommand(&Handlers::ed_ReplaysFilterChange);
    });
    // Looking in the players' names or in the rows' texts filters anew.
    auto* scope = findChild<QCheckBox*>(ctl::cb_ReplaysFilterPlayers);
    // clicked comes from the user's click and not from setChecked, so setting the box from code
    // doesn't filter again.
    connect(scope, &QCheckBox::clicked, this, [this] { runCommand(&Handlers::ed_ReplaysFilterChange); });
    // Connected after the binder, which has stored the tab shown.
    auto* catalogueTabs = findChild<QTabWidget*>(ctl::pc_ReplaysList);
    connect(catalogueTabs, &QTabWidget::currentChanged, this,
            [this] { runCommand(&Handlers::pc_ReplaysListChange); });
}

// Runs a call from the interface and turns a ConversionError into a message; other exceptions pass
// through. Calls made while an operation is still busy, such as cell painting, leave a postponed
// close pending.
void TVantrelForm::invoke(const std::function<void()>& call) {
    try {
        call();
    } catch (const ConversionError& error) {
        context_.desktop.showMessage(error.message());
    }
    // The long operation a close request stopped has ended: now the window closes.
    if (closeWhenIdle_ && !context_.window.busy()) {
        // Cleared before the close is queued, so that further calls don't queue a second one.
        closeWhenIdle_ = false;
        // Queued because this code may run deep inside an event or a handler; the close happens
        // once control is back in the event loop.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

// The way in for actions that change data. The busy check also stops a second command when a long
// one processes events, and the action is dropped, not stored for later.
void TVantrelForm::command(const std::function<void()>& call) {
    // A long operation lets input through; a command would rewrite the tables
    // it is filling, so commands wait for its end.
    if (context_.window.busy()) return;
    // Two separate calls: if the first ends in a ConversionError, its message is shown and the
    // timeline is still refreshed.
    invoke(call);
    // A battle opened while the timeline is shown shows its own.
    invoke([this] { refreshTimeline(); });
}

// Takes a pointer to a member, so the handler is read when the event happens and a later
// replacement in the table takes effect.
void TVantrelForm::runCommand(Handlers::Action Handlers::*handler) {
    command([&] { run(handlers_.*handler); });
}

void TVantrelForm::AboutClick() {
    TAboutBox box(context_, handlers_, this);
    box.exec();
}

// Refreshes in a call of its own, so the timeline is brought up to date even when the drop ended
// in a conversion message.
void TVantrelForm::dropPaths(const QStringList& paths) {
    invoke([&] { WMDropFiles(context_.window, context_.pages(), paths); });
    invoke([this] { refreshTimeline(); });
}

// Updates what no layout or anchor handles: the team width, the floating button and the progress
// bar. Needs commands_, aboutButton_ and progress_, so it can't run before the pages are built.
void TVantrelForm::FormResize() {
    const QSize outer = frameGeometry().size();
    const int W = outer.width();
    for (const auto name : {ctl::SeriesGridExp, ctl::AlliesGrid, ctl::EnemiesGrid})
        if (GridWidget* grid = grids_.value(name)) grid->viewport()->update();

    // A half goes to the even neighbour: a frame width of 869 gives 817 / 2 = 408.5 and so 408,
    // while 871 gives 409.5 and so 410.
    commands_->setTeamWidth(int(RoundHalfEven((W - 52) / 2.0L)));

    aboutButton_->move(centralWidget()->width() - aboutButton_->width() - 4, aboutButton_->y());
    // Half the bar's height of 22 is taken off to centre it, and the width leaves 40 on both
    // sides. The lower limit of 0 avoids a negative width in a very narrow window.
    progress_->setGeometry(40, centralWidget()->height() / 2 - 11, std::max(0, centralWidget()->width() - 80), 22);
}

void TVantrelForm::keepOuterMinimum() {
    // Qt bounds the client area; the rule bounds the window with its frame,
    // which is known only once the platform has framed the window.
    const QSize frame = frameGeometry().size() - geometry().size();
    // With a frame of 8 by 31, for example, the client minimum becomes 861 by 479. The lower limit
    // of 0 guards against a frame larger than the minimum.
    const QSize minimum = (kMinimumOuter - frame).expandedTo(QSize(0, 0));
    // Setting a minimum can resize the window and lead back here through resizeEvent; comparing
    // first ends that loop.
    if (minimum != minimumSize()) setMinimumSize(minimum);
}

void TVantrelForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepOuterMinimum();
    FormResize();
}

// Repeats the minimum here because the frame's size may have been unknown at earlier resizes.
void TVantrelForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    keepOuterMinimum();
}

// Runs the handler for a double click on the folder field and then passes the event on, so the
// field still reacts in its usual way.
bool TVantrelForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched->objectName() == ctl::ed_AllReplaysFolder && event->type() == QEvent::MouseButtonDblClick)
        runCommand(&Handlers::ed_AllReplaysFolderDblClick);
    return QMainWindow::eventFilter(watched, event);
}

// Either postpones the close or stores the state and accepts it. A postponed close returns through
// invoke, which queues a new close request when the window is no longer busy.
void TVantrelForm::closeEvent(QCloseEvent* event) {
    // Closing in the middle of a long operation stops it first; the window
    // closes when the operation has returned.
    if (context_.window.busy()) {
        context_.window.requestCancel();
        closeWhenIdle_ = true;
        event->ignore();
        return;
    }
    // Taken before FormClose runs, so the handler finds the final placement in the context.
    context_.placement = CurrentPlacement(*this);
    // A ConversionError here is shown as a message, and the window closes all the same.
    invoke([this] { run(handlers_.FormClose); });
    event->accept();
}

void TVantrelForm::dragEnterEvent(QDragEnterEvent* event) {
    // Drags without URLs are not accepted, so Qt sends no drop for them.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Collects the paths of local files and hands them over together. Other URLs are left out, so the
// list can be empty.
void TVantrelForm::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.append(PathFromFileUrl(url));
    event->acceptProposedAction();
    dropPaths(paths);
}

}  // namespace vantrel
