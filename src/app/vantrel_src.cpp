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
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "app/about_src.h"
#include "app/commands_page.h"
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
#include "refdata/language_load.h"
#include "series/chart_texts.h"

namespace vantrel {

namespace {

// The window's face; it carries Cyrillic on every platform we build for.
const char* const kFontFamily = "DejaVu Sans";
// Narrow like the tables' design-time face, so the team tables show all their columns.
const char* const kTableFontFamily = "DejaVu Sans Condensed";

// Design-time sizes of the pages the anchors measure from.
const QSize kMainPage(861, 458);
const QSize kSubPage(855, 404);
const QSize kMinimumOuter(869, 510);

// Events of a table and the handlers they go to (empty: none).
struct GridSpec {
    const char* name;
    GridWidget::Options options;
    int fontPixels;  // 0: the window's font
    const char* drawCell;
    const char* titleClick;
    const char* doubleClick;
    bool wheel;
};

constexpr GridWidget::Options kSingle{.scrollBars = true, .fillWidth = true};
constexpr GridWidget::Options kSeries{.scrollBars = true, .resizableColumns = true, .titleGradient = true};
constexpr GridWidget::Options kCatalogue{
    .scrollBars = true, .resizableColumns = true, .rowSelection = true, .selectionDrawnByHandler = true};

const GridSpec kGrids[] = {
    {"AlliesGrid", kSingle, 11, "SingleGridsDrawCell", "SingleGridsFixedCellClick", "AlliesGridDblClick",
     false},
    {"EnemiesGrid", kSingle, 11, "SingleGridsDrawCell", "SingleGridsFixedCellClick", "EnemiesGridDblClick",
     false},
    {"SeriesGridExp", kSeries, 12, "SeriesGridExpDrawCell", "SeriesGridFixedCellClick",
     "SeriesGridExpDblClick", true},
    {"SeriesGridFrags", kSeries, 12, "SeriesGridExpDrawCell", "SeriesGridFixedCellClick",
     "SeriesGridExpDblClick", true},
    {"SeriesGridDamage", kSeries, 12, "SeriesGridExpDrawCell", "SeriesGridFixedCellClick",
     "SeriesGridExpDblClick", true},
    {"SeriesGridSupport", kSeries, 12, "SeriesGridExpDrawCell", "SeriesGridFixedCellClick",
     "SeriesGridExpDblClick", true},
    {"SeriesGridShots", kSeries, 12, "SeriesGridShotsDrawCell", "", "SeriesGridExpDblClick", true},
    {"SeriesGridSummary", kSeries, 12, "", "SeriesGridSummaryFixedCellClick", "", true},
    {"sg_AllReplays", kCatalogue, 0, "ReplaysListOnDrawCell", "ReplaysListFixedCellClick",
     "ReplaysListDblClick", true},
    {"sg_FavoriteReplays", kCatalogue, 0, "ReplaysListOnDrawCell", "ReplaysListFixedCellClick",
     "ReplaysListDblClick", false},
};

// Controls that exist for the handlers but are never shown.
const char* const kNeverVisible[] = {
    "SingleReplayAnalyse",   "gp_options_remote_export", "Label_AllReplaysList", "Label_favoriteReplaysList",
    "Label_arenaCreateTime", "Label_arenaCreateTime_lb", "Label_heroVehicleIDs", "Label_heroVehicleIDs_lb",
    "Label_arenaTypeID",     "Label_arenaTypeID_lb",     "Label_achieveIndices", "Label_achieveIndices_lb",
    "Label_m_wins",          "Label_m_duration",
};

// The hidden holders of localized words, kept on the options page.
const char* const kHolders[] = {
    "Label_common_browse",
    "Label_common_favs",
    "Label_common_delete_selected",
    "Label_common_trash_failed",
    "Label_common_more_files",
    "Label_common_count_filtered",
    "Label_common_count_all",
    "Label_common_error",
    "Label_current_replay",
    "Label_common_name",
    "Label_common_total_exp",
    "Label_common_total_dmg",
    "Label_common_total_frags",
    "Label_common_total_supp",
    "Label_common_avg_exp",
    "Label_common_avg_frags",
    "Label_common_avg_dmg",
    "Label_common_avg_supp",
    "Label_common_dragndrop",
    "Label_common_old_ver",
    "Label_common_duplicate",
    "Label_common_win",
    "Label_common_draw",
    "Label_common_defeat",
    "Label_common_leaved",
    "Label_common_battle_count",
    "Label_common_domination",
    "Label_common_assault",
    "Label_common_ctf",
    "Label_common_nations",
    "Label_common_assault2",
    "Label_common_ctf30",
    "Label_common_epic",
    "Label_common_random",
    "Label_common_training",
    "Label_common_clan",
    "Label_common_2",
    "Label_common_3",
    "Label_common_4",
    "Label_common_company",
    "Label_common_hist",
    "Label_common_5",
    "Label_common_1",
    "Label_common_unknown",
    "Label_common_bonus_ranked",
    "Label_common_bonus_grand",
    "Label_common_bonus_frontline",
    "Label_common_bonus_steel_hunter",
    "Label_common_bonus_onslaught",
    "Label_common_bonus_event",
    "Label_common_domination_short",
    "Label_common_assault_short",
    "Label_common_ctf_short",
    "Label_common_nations_short",
    "Label_common_ctf30x30_short",
    "Label_common_epic_short",
    "Label_common_total",
    "Label_common_avg",
    "Label_common_pressToSort",
    "Label_common_battles",
    "Label_PathPlayer",
    "Label_PathPlayerSearch",
    "Label_PathClan",
    "Label_export_enemies",
};

template <typename W>
W* make(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* boldLabel(QLabel* label) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QWidget* page(QTabWidget* tabs, const char* name) {
    auto* widget = make<QWidget>(tabs, name);
    tabs->addTab(widget, QString());
    return widget;
}

// Banker's rounding of the window's half width.

}  // namespace

TVantrelForm::TVantrelForm(AppContext& context, Handlers& handlers, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      handlers_(handlers),
      binder_(new StateBinder(context.window, this)) {
    setObjectName(QStringLiteral("TVantrelForm"));
    setWindowTitle(QStringLiteral("Vantrel"));
    QFont face(QString::fromLatin1(kFontFamily));
    face.setPointSize(8);
    setFont(face);
    context_.window.setMeasurer(std::make_shared<FontMeasurer>(face));
    setAcceptDrops(true);
    setMinimumSize(kMinimumOuter);
    resize(kMinimumOuter);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    analyseType_ = make<QTabWidget>(central, "AnalyseType");
    analyseType_->setDocumentMode(true);
    centralLayout->addWidget(analyseType_);

    singleReplayPage_ = page(analyseType_, "SingleReplay");
    buildSingleReplay(singleReplayPage_);
    buildSeries(page(analyseType_, "SeriesReplays"));
    buildCatalogue(page(analyseType_, "ts_ReplaysList"));
    buildOptions(page(analyseType_, "Options"));

    auto* about = make<QPushButton>(central, "About");
    about->setGeometry(width() - 124, 1, 120, 22);
    aboutButton_ = about;
    auto* progress = make<QProgressBar>(central, "SeriesProgress");
    progress->setGeometry(40, 220, width() - 80, 22);
    progress_ = progress;

    auto* status = statusBar();
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(false);

    for (const char* name : kNeverVisible) binder_->keepHidden(QString::fromLatin1(name));
    for (const char* name : kHolders) binder_->keepHidden(QString::fromLatin1(name));
    binder_->bindTree(this);
    // Files dropped on a field go to the window, not into the field's text.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setAcceptDrops(false);
    about->raise();
    progress->raise();
    connectButtons();
    installKeys();

    if (!handlers_.has(QStringLiteral("AboutClick")))
        handlers_.set(QStringLiteral("AboutClick"), [this] { AboutClick(); });
    // The chart is painted by Qt, so its saving lives with the widget.
    handlers_.set(chart_controls::kSaveButton + QStringLiteral("Click"), [this] { bt_SaveChartClick(); });
    invoke([this] { handlers_.run(QStringLiteral("FormCreate")); });
    qtTranslations_.apply(context_.currentLanguage);
    RestorePlacement(*this, context_.placement);
    FormResize();
}

TVantrelForm::~TVantrelForm() = default;

GridWidget* TVantrelForm::addGrid(QWidget* parent, const QString& name) {
    for (const GridSpec& layout : kGrids) {
        if (name != QLatin1String(layout.name)) continue;
        StringGrid& grid = context_.window.grid(name);
        auto* widget = new GridWidget(grid, layout.options, parent);
        if (layout.fontPixels > 0) {
            QFont f = font();
            f.setFamily(QString::fromLatin1(kTableFontFamily));
            f.setPixelSize(layout.fontPixels);
            widget->setFont(f);
            grid.setMeasurer(std::make_shared<FontMeasurer>(f));
        }
        const QString draw = QString::fromLatin1(layout.drawCell), title = QString::fromLatin1(layout.titleClick),
                      dbl = QString::fromLatin1(layout.doubleClick);
        // Looked up at event time, so handlers registered after the window still count.
        if (!draw.isEmpty())
            widget->onDrawCell = [this, draw](StringGrid& g, int c, int r, const CellRect& rect,
                                              Canvas& canvas) {
                invoke([&] { handlers_.drawCell(draw, g, c, r, rect, canvas); });
            };
        if (!title.isEmpty())
            widget->onTitleClick = [this, title](StringGrid& g, int c, int r) {
                command([&] { handlers_.cellClick(title, g, c, r); });
            };
        if (!dbl.isEmpty())
            widget->onDoubleClick = [this, dbl](StringGrid& g, std::optional<GridCell> cell) {
                command([&] { handlers_.doubleClick(dbl, g, cell); });
            };
        if (layout.wheel)
            widget->onWheel = [this](StringGrid& g, bool down, KeyModifiers modifiers) {
                bool handled = false;
                const QString handler = down ? QStringLiteral("SeriesGridsMouseWheelDown")
                                             : QStringLiteral("SeriesGridsMouseWheelUp");
                invoke([&] { handled = handlers_.wheel(handler, g, modifiers); });
                return handled;
            };
        if (layout.options.rowSelection)
            connect(widget, &GridWidget::selectionChanged, this, [this, widget] {
                if (const auto rows = widget->selectedRows())
                    invoke([&] {
                        handlers_.rowsSelected(QStringLiteral("ReplaysListSelectionChange"), widget->grid(),
                                               rows->first, rows->second);
                    });
            });
        grids_.insert(name, widget);
        return widget;
    }
    return nullptr;
}

void TVantrelForm::buildSingleReplay(QWidget* p) {
    auto* anchors = new Anchors(p, kMainPage);
    anchors->place(make<QLineEdit>(p, "ReplayPath"), QRect(4, 5, kMainPage.width() - 104, 22),
                   Anchors::Left | Anchors::Top | Anchors::Right);
    anchors->place(make<QPushButton>(p, "OpenReplay"), QRect(kMainPage.width() - 94, 4, 90, 24),
                   Anchors::Top | Anchors::Right);
    make<QPushButton>(p, "SingleReplayAnalyse")->setGeometry(0, 0, 75, 25);

    auto* results = make<QTabWidget>(p, "SingleReplayResults");
    anchors->place(results, QRect(0, 30, kMainPage.width(), kMainPage.height() - 30),
                   Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom);
    buildCommands(page(results, "Commands"));
    buildDetails(page(results, "Details"));
    anchors->place(make<QPushButton>(p, "ViewReplay"), QRect(kMainPage.width() - 184, 31, 180, 22),
                   Anchors::Top | Anchors::Right);
}

void TVantrelForm::buildCommands(QWidget* p) {
    GridWidget* allies = addGrid(p, QStringLiteral("AlliesGrid"));
    GridWidget* enemies = addGrid(p, QStringLiteral("EnemiesGrid"));
    commands_ = new CommandsPage(p, allies, enemies);
}

void TVantrelForm::buildDetails(QWidget* p) {
    struct Pair {
        const char *caption, *value;
        bool indented = false, bold = false;
    };
    const Pair left[] = {
        {"Label_shots_count", "Label_shots"},
        {"Label_direct_hits", "Label_hits", true},
        {"Label_he_hits_count", "Label_he_hits", true},
        {"Label_piercing_count", "Label_pierced", true},
        {"Label_damage_dealt", "Label_damageDealt"},
        {"Label_hits_got", "Label_shotsReceived"},
        {"Label_damage_got_potential", "Label_damageReceived"},
        {"Label_enemies_spotted", "Label_spotted"},
        {"Label_assisted_radio", "Label_damageAssistedRadio"},
        {"Label_assisted_track", "Label_damageAssistedTrack"},
        {"Label_tanks_damaged", "Label_damaged"},
        {"Label_tanks_destroyed", "Label_kills"},
        {"Label_capture_points", "Label_capturePoints"},
        {"Label_dropped_points", "Label_droppedCapturePoints"},
        {"Label_life_battle_time", "Label_lifetime_duration"},
        {"Label_mileage_lb", "Label_mileage"},
        {"Label_killed_by", "Label_killerID"},
    };
    const Pair right[] = {
        {"Label_is_premium", "Label_premium"},
        {"Label_exp", "Label_xp", false, true},
        {"Label_exp_penalty_lb", "Label_xpPenalty"},
        {"Label_free_exp", "Label_freeXp"},
        {nullptr, nullptr},
        {"Label_income", "Label_credits"},
        {"Label_income_penalty", "Label_creditsPenalty"},
        {"Label_income_contribution", "Label_creditsContributionIn"},
        {"Label_repair_cost", "Label_autoRepairCost"},
        {"Label_load_cost", "Label_autoLoadCost"},
        {"Label_equip_cost", "Label_autoEquipCost"},
        {"Label_income_total", "Label_silverSumm"},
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
                QLabel* caption = make<QLabel>(p, pair.caption);
                if (pair.indented) caption->setIndent(14);
                QLabel* value = make<QLabel>(p, pair.value);
                if (pair.bold) boldLabel(value);
                grid->addWidget(caption, row, firstColumn);
                grid->addWidget(value, row, firstColumn + 1);
            }
            ++row;
        }
    };
    column(left, 0);
    column(right, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(1, 120);
    grid->setRowStretch(int(std::size(left)), 1);
    const char* const hidden[][2] = {{"Label_arenaCreateTime_lb", "Label_arenaCreateTime"},
                                     {"Label_heroVehicleIDs_lb", "Label_heroVehicleIDs"},
                                     {"Label_arenaTypeID_lb", "Label_arenaTypeID"},
                                     {"Label_achieveIndices_lb", "Label_achieveIndices"}};
    for (const auto& pair : hidden) {
        make<QLabel>(p, pair[0]);
        make<QLabel>(p, pair[1]);
    }
}

void TVantrelForm::buildSeries(QWidget* p) {
    auto* anchors = new Anchors(p, kMainPage);
    int x = 4;
    for (const char* name : {"SeriesAnalysisButton", "HTMLExport", "XlsExport"}) {
        anchors->place(make<QPushButton>(p, name), QRect(x, 4, 110, 25));
        x += 116;
    }
    auto* drop = make<QLabel>(p, "Label_m_drop_files_here");
    drop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    anchors->place(drop, QRect(kMainPage.width() - 424, 8, 420, 16), Anchors::Top | Anchors::Right);

    auto* multi = make<QTabWidget>(p, "Multi");
    const QRect area(0, 34, kMainPage.width(), kMainPage.height() - 34);
    const int all = Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom;
    anchors->place(multi, area, all);
    for (const char* name :
         {"MultiExp", "MultiFrags", "MultiDamage", "MultiSupport", "MultiShots", "MultiTotal"}) {
        QWidget* tab = page(multi, name);
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        static const QHash<QString, QString> gridOf = {
            {"MultiExp", "SeriesGridExp"},       {"MultiFrags", "SeriesGridFrags"},
            {"MultiDamage", "SeriesGridDamage"}, {"MultiSupport", "SeriesGridSupport"},
            {"MultiShots", "SeriesGridShots"},   {"MultiTotal", "SeriesGridSummary"}};
        layout->addWidget(addGrid(tab, gridOf.value(QString::fromLatin1(name))));
    }
    buildSummaryPage(page(multi, "MultiSummary"));
    buildChartsPage(page(multi, "MultiCharts"));
    anchors->place(make<QListWidget>(p, "Label_replaysList"), area, all);
}

void TVantrelForm::buildSummaryPage(QWidget* p) {
    boldLabel(make<QLabel>(p, "Label_m_authors_statistics"))->setGeometry(8, 4, 400, 18);
    struct Row {
        const char *caption, *value;
        bool bold = false;
    };
    const Row left[] = {
        {"Label_m_wins_batlles_count", "Label_m_battles"},
        {"Label_m_shots_count", "Label_m_shots"},
        {"Label_m_he_hits", "Label_m_hehits"},
        {"Label_m_hits_count", "Label_m_hits"},
        {"Label_m_accuracy_lb", "Label_m_accuracy"},
        {"Label_m_piercing_count", "Label_m_pierced"},
        {"Label_m_damage_dealt", "Label_m_dmg"},
        {"Label_m_avg_dmg_per_shot", "Label_m_dmgpershot"},
        {"Label_m_damage_received", "Label_m_dmgrecieved"},
        {"Label_m_shots_received", "Label_m_shotsReceived"},
        {"Label_m_avg_dmg_got", "Label_m_dmgpergot"},
        {"Label_m_potential_damage_got", "Label_m_potentialgot"},
        {"Label_m_avg_dmg_pot_got", "Label_m_potencpershot"},
        {"Label_m_dmg_rec_to_pot1", nullptr},
        {"Label_m_dmg_rec_to_pot2", "Label_m_pottorecieved"},
        {"Label_m_spotted_lb", "Label_m_spotted"},
    };
    const Row right[] = {
        {"Label_m_radio", "Label_m_support"},
        {"Label_m_track", "Label_m_tracks"},
        {"Label_m_damaged_lb", "Label_m_damaged"},
        {"Label_m_destroyed_lb", "Label_m_killed"},
        {"Label_m_capture_points", "Label_m_capture"},
        {"Label_m_dropped_points", "Label_m_defend"},
        {"Label_m_lifetime_lb", "Label_m_lifetime"},
        {"Label_m_lifetime_perc", "Label_m_lifetimeproc"},
        {"Label_m_survived", "Label_m_survive"},
        {"Label_m_mileage_lb", "Label_m_mileage"},
        {"Label_m_exp_lb", "Label_m_exp", true},
        {"Label_m_income", "Label_m_silver"},
        {"Label_m_refill", "Label_m_ammo"},
        {"Label_m_repair_lb", "Label_m_repair"},
        {"Label_m_equip_lb", "Label_m_equip"},
        {"Label_m_income_total", "Label_m_profit", true},
    };
    auto block = [&](const auto& rows, const char* header, int captionX, int valueX) {
        make<QLabel>(p, header)->setGeometry(valueX, 24, 200, 16);
        int y = 44;
        for (const Row& row : rows) {
            QLabel* caption = make<QLabel>(p, row.caption);
            caption->setGeometry(captionX, y, valueX - captionX - 6, 16);
            if (row.value) {
                QLabel* value = make<QLabel>(p, row.value);
                value->setGeometry(valueX, y, 190, 16);
                if (row.bold) {
                    boldLabel(caption);
                    boldLabel(value);
                }
            }
            y += 19;
        }
    };
    block(left, "Label_m_total_avg1", 8, 232);
    block(right, "Label_m_total_avg2", 430, 640);
    make<QLabel>(p, "Label_m_wins");
    make<QLabel>(p, "Label_m_duration");
}

void TVantrelForm::buildChartsPage(QWidget* p) {
    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* controls = new QHBoxLayout;
    auto* caption = new QLabel(p);
    caption->setObjectName(chart_controls::kSortCaption);
    controls->addWidget(caption);
    auto* figures = new QComboBox(p);
    controls->addWidget(figures);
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
    for (const QString& holder : chart_controls::kHolders) {
        auto* label = new QLabel(p);
        label->setObjectName(holder);
        binder_->keepHidden(holder);
    }

    // The choice's words follow the language; the choice itself stays. The
    // window state outlives the widgets, so its listener holds guarded pointers.
    const QPointer<QComboBox> choice(figures);
    const QPointer<SeriesChartWidget> chart(chart_);
    const WindowState& window = context_.window;
    auto fillFigures = [choice, &window] {
        if (!choice) return;
        const ChartTexts texts = ReadChartTexts(window);
        const int current = std::max(0, choice->currentIndex());
        const QSignalBlocker quiet(choice.data());
        choice->clear();
        for (const QString& name : texts.figures) choice->addItem(name);
        choice->setCurrentIndex(current);
    };
    fillFigures();
    context_.window.addListener([fillFigures, chart](const QString& control) {
        if (control == chart_controls::kExperience || control == chart_controls::kDamage ||
            control == chart_controls::kKills)
            fillFigures();
        if (chart && chart->isVisible()) chart->refresh();
    });
    connect(figures, &QComboBox::currentIndexChanged, chart_, [chart](int index) {
        if (index >= 0 && index < int(kChartFigures.size())) chart->setSortFigure(kChartFigures[std::size_t(index)]);
    });
}

void TVantrelForm::bt_SaveChartClick() {
    const std::optional<QString> path = ChooseExportFile(context_, context_.window.text(chart_controls::kSaveButton),
                                                         QStringLiteral("SeriesChart.png"), QStringLiteral("PNG (*.png)"));
    if (!path) return;
    if (const auto failure = chart_->savePng(*path))
        context_.desktop.showMessage(FileFailureMessage(*failure, FileFailureTextsOf(context_.window)));
}

void TVantrelForm::buildCatalogue(QWidget* p) {
    auto* anchors = new Anchors(p, kMainPage);
    const int w = kMainPage.width();
    const struct {
        const char* name;
        int width;
    } buttons[] = {{"bt_DeleteSelected", 90},
                   {"bt_ProcessInVT", 150},
                   {"bt_AddToFavorites", 110},
                   {"bt_Refresh", 90},
                   {"bt_SelectFolder", 26}};
    int right = w - 4;
    for (const auto& b : buttons) {
        right -= b.width;
        QAbstractButton* button = b.width < 40 ? static_cast<QAbstractButton*>(make<QToolButton>(p, b.name))
                                               : make<QPushButton>(p, b.name);
        anchors->place(button, QRect(right, 4, b.width, 25), Anchors::Top | Anchors::Right);
        right -= 4;
    }
    auto* folder = make<QLineEdit>(p, "ed_AllReplaysFolder");
    folder->installEventFilter(this);
    anchors->place(folder, QRect(4, 5, right - 4, 23), Anchors::Left | Anchors::Top | Anchors::Right);

    auto* tabs = make<QTabWidget>(p, "pc_ReplaysList");
    anchors->place(tabs, QRect(0, 34, w, kMainPage.height() - 34),
                   Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom);
    // Beside the tab buttons: one filter for both tables.
    tabs->setCornerWidget(BuildCatalogueFilterBox(tabs), Qt::TopRightCorner);
    const char* const pages[][3] = {
        {"ts_AllReplays", "sg_AllReplays", "Label_AllReplaysList"},
        {"ts_FavoriteReplays", "sg_FavoriteReplays", "Label_favoriteReplaysList"}};
    for (const auto& entry : pages) {
        QWidget* tab = page(tabs, entry[0]);
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(addGrid(tab, QString::fromLatin1(entry[1])));
        make<QListWidget>(tab, entry[2]);
    }
}

void TVantrelForm::buildOptions(QWidget* p) {
    make<QLabel>(p, "Label_language")->setGeometry(8, 9, 120, 18);
    make<QComboBox>(p, "cb_language_selector")->setGeometry(130, 6, 70, 23);
    make<QPushButton>(p, "bt_UpdateTankNames")->setGeometry(210, 5, 240, 25);

    auto group = [&](const char* name, int x, int width) {
        auto* box = make<QGroupBox>(p, name);
        box->setGeometry(x, 40, width, 300);
        return box;
    };
    auto option = [](QGroupBox* box, const char* check, const char* explanation, int y) {
        make<QCheckBox>(box, check)->setGeometry(10, y, box->width() - 20, 20);
        QLabel* label = make<QLabel>(box, explanation);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(28, y + 20, box->width() - 38, 58);
    };
    QGroupBox* multi = group("gp_options_multi", 8, 276);
    option(multi, "MultiAdditional", "Label_opt_collect_user_data", 22);
    option(multi, "MultiGroupPlayers", "Label_opt_group_by_battle", 102);
    option(multi, "MultiToBegin", "Label_opt_summary_to_begin", 182);
    QGroupBox* manager = group("gp_options_rep_mng", 292, 276);
    option(manager, "cb_AutoProcessReplays", "Label_opt_auto_proceed", 22);
    QGroupBox* exportGroup = group("gp_options_export", 576, 277);
    option(exportGroup, "cb_export_enemies", "Label_opt_export_enemies", 22);

    auto* remote = make<QGroupBox>(exportGroup, "gp_options_remote_export");
    remote->setGeometry(8, 110, 261, 150);
    make<QCheckBox>(remote, "cb_remote_export_enable")->setGeometry(8, 20, 240, 20);
    make<QLabel>(remote, "Label_remote_server")->setGeometry(8, 46, 80, 16);
    make<QLineEdit>(remote, "ed_remote_server_address")->setGeometry(90, 44, 110, 21);
    make<QLabel>(remote, "Label_remote_port")->setGeometry(202, 46, 6, 16);
    make<QLineEdit>(remote, "ed_remote_server_port")->setGeometry(210, 44, 44, 21);
    make<QLabel>(remote, "Label_remote_author")->setGeometry(8, 74, 110, 16);
    make<QLineEdit>(remote, "ed_remote_export_author")->setGeometry(120, 72, 134, 21);

    for (const char* name : kHolders) make<QLabel>(manager, name);
}

void TVantrelForm::connectButtons() {
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(button) || button->objectName().isEmpty() ||
            button->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        const QString handler = button->objectName() + QStringLiteral("Click");
        connect(button, &QAbstractButton::clicked, this, [this, handler] { runHandler(handler); });
    }
    connect(binder_, &StateBinder::listItemPicked, this, [this](const QString& control) {
        // Qt's own dialogs change language first: the change itself opens one.
        const bool language = control == QLatin1String(kLanguageSelector);
        if (language) qtTranslations_.apply(context_.window.text(control));
        runHandler(control + QStringLiteral("Change"));
        // A change that was refused leaves the language it found.
        if (language) qtTranslations_.apply(context_.currentLanguage);
    });

    // The filter acts as you type, also when Esc or the clear button empties it.
    auto* filter = findChild<QLineEdit*>(QStringLiteral("ed_ReplaysFilter"));
    connect(filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString field = QStringLiteral("ed_ReplaysFilter");
        if (context_.window.text(field) != text) context_.window.setText(field, text);
        runHandler(field + QStringLiteral("Change"));
    });
    // Connected after the binder, which has stored the tab shown.
    auto* catalogueTabs = findChild<QTabWidget*>(QStringLiteral("pc_ReplaysList"));
    connect(catalogueTabs, &QTabWidget::currentChanged, this,
            [this] { runHandler(QStringLiteral("pc_ReplaysListChange")); });
}

void TVantrelForm::invoke(const std::function<void()>& call) {
    try {
        call();
    } catch (const ConversionError& error) {
        context_.desktop.showMessage(error.message());
    }
    // The long operation a close request stopped has ended: now the window closes.
    if (closeWhenIdle_ && !context_.window.busy()) {
        closeWhenIdle_ = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void TVantrelForm::command(const std::function<void()>& call) {
    // A long operation lets input through; a command would rewrite the tables
    // it is filling, so commands wait for its end.
    if (context_.window.busy()) return;
    invoke(call);
}

void TVantrelForm::runHandler(const QString& name) {
    command([&] { handlers_.run(name); });
}

void TVantrelForm::AboutClick() {
    TAboutBox box(context_, handlers_, this);
    box.exec();
}

void TVantrelForm::dropPaths(const QStringList& paths) {
    invoke([&] { WMDropFiles(context_.window, handlers_, paths); });
}

void TVantrelForm::FormResize() {
    const QSize outer = frameGeometry().size();
    const int W = outer.width();
    for (const char* name : {"SeriesGridExp", "AlliesGrid", "EnemiesGrid"})
        if (GridWidget* grid = grids_.value(QString::fromLatin1(name))) grid->viewport()->update();

    commands_->setTeamWidth(int(RoundHalfEven((W - 52) / 2.0L)));

    aboutButton_->move(centralWidget()->width() - aboutButton_->width() - 4, aboutButton_->y());
    progress_->setGeometry(40, centralWidget()->height() / 2 - 11, std::max(0, centralWidget()->width() - 80),
                           22);
}

void TVantrelForm::keepOuterMinimum() {
    // Qt bounds the client area; the rule bounds the window with its frame,
    // which is known only once the platform has framed the window.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize minimum = (kMinimumOuter - frame).expandedTo(QSize(0, 0));
    if (minimum != minimumSize()) setMinimumSize(minimum);
}

void TVantrelForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepOuterMinimum();
    FormResize();
}

void TVantrelForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    keepOuterMinimum();
}

bool TVantrelForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched->objectName() == QLatin1String("ed_AllReplaysFolder") &&
        event->type() == QEvent::MouseButtonDblClick)
        runHandler(QStringLiteral("ed_AllReplaysFolderDblClick"));
    return QMainWindow::eventFilter(watched, event);
}

void TVantrelForm::closeEvent(QCloseEvent* event) {
    // Closing in the middle of a long operation stops it first; the window
    // closes when the operation has returned.
    if (context_.window.busy()) {
        context_.window.requestCancel();
        closeWhenIdle_ = true;
        event->ignore();
        return;
    }
    context_.placement = CurrentPlacement(*this);
    invoke([this] { handlers_.run(QStringLiteral("FormClose")); });
    event->accept();
}

void TVantrelForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TVantrelForm::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.append(PathFromFileUrl(url));
    event->acceptProposedAction();
    dropPaths(paths);
}

}  // namespace vantrel
