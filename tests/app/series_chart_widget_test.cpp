#include "app/series_chart_widget.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QDir>
#include <QImage>
#include <cerrno>

#include "app/vantrel_src.h"
#include "model/language_load.h"
#include "support/finished_series.h"
#include "window_fixture.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

// The mask drops the alpha byte, so only red, green and blue are compared. The search needs an
// exact match and stops at the first such pixel.
bool holdsColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

// The main window over a finished series of a won and a lost battle.
struct ChartWindowTest : ::testing::Test, testing::WindowFixture {
    ChartWindowTest() {
        window.setText(ctl::Label_chart_exp, "Опыт");
        window.setText(ctl::Label_chart_dmg, "Урон");
        window.setText(ctl::Label_chart_frags, "Фраги");
        using namespace vantrel::testing;
        series = Finished({Counted(BattleOutcome::Win, "Химмельсдорф", "14:35",
                                   {Ally("Anna", 1200, 2, 1500), Ally("Boris", 800, 3, 2000)}),
                           Counted(BattleOutcome::Defeat, "Линия Зигфрида", "15:10",
                                   {Ally("Anna", 900, 1, 1000), Ally("Boris", 300, 1, 1100)})});
        form().chartWidget()->setSource([this](ChartFigure sortBy) {
            return std::make_shared<const SeriesChart>(
                BuildSeriesChart(series, SeriesOrders{}, ReadSeriesWords(window, QStringLiteral("ru")), sortBy));
        });
    }
    SeriesResults series;
};

}  // namespace

TEST_F(ChartWindowTest, SaveWritesThePictureWhereTheDialogSays) {
    SeriesChartWidget* chart = form().chartWidget();
    ASSERT_NE(chart, nullptr);
    chart->resize(900, 600);
    const QString path = QDir(programDir.path()).filePath("evening/chart.png");
    ASSERT_TRUE(QDir().mkpath(QDir(programDir.path()).filePath("evening")));
    desktop.saveFiles.push_back(path);
    handlers.bt_SaveChartClick();

    ASSERT_EQ(desktop.saveDialogs.size(), 1u);
    EXPECT_EQ(desktop.saveDialogs[0][1], QDir(programDir.path()).filePath("SeriesChart.png"));
    EXPECT_EQ(desktop.saveDialogs[0][2], "PNG (*.png)");
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join("|").toStdString();
    QImage saved;
    ASSERT_TRUE(saved.load(path, "PNG"));
    EXPECT_EQ(saved.size(), QSize(900, 600));
    // The won and the lost battle in their outcome colours, the players' experience bars.
    EXPECT_TRUE(holdsColour(saved, qRgb(0, 255, 0)));
    EXPECT_TRUE(holdsColour(saved, qRgb(255, 0, 0)));
    EXPECT_TRUE(holdsColour(saved, qRgb(70, 130, 180)));
    EXPECT_EQ(context.exportFolder, QDir(programDir.path()).filePath("evening"));
}

TEST_F(ChartWindowTest, APictureThatCannotBeWrittenIsReported) {
    form().chartWidget()->resize(400, 300);
    LanguagesLoad(context, "ru");
    const QString path = QDir(programDir.path()).filePath("missing/folder/chart.png");
    desktop.saveFiles.push_back(path);
    handlers.bt_SaveChartClick();
    // The reason is the system's as Qt tells it, in Qt's words of the interface language.
    EXPECT_EQ(desktop.messages, QStringList{QStringLiteral("Не удалось записать файл \"%1\". %2")
                                                .arg(QDir::toNativeSeparators(path), qt_error_string(ENOENT))});
}

TEST_F(ChartWindowTest, AnEmptySeriesShowsNoBars) {
    series = SeriesResults{};
    const QImage picture = form().chartWidget()->image(QSize(600, 400));
    EXPECT_FALSE(holdsColour(picture, qRgb(0, 255, 0)));
    EXPECT_FALSE(holdsColour(picture, qRgb(70, 130, 180)));
}

TEST_F(ChartWindowTest, TheSortChoiceFollowsTheLanguageAndKeepsItsPlace) {
    form();
    QComboBox* choice = nullptr;
    // The sort box is found by type, and the last match wins, so this relies on the chart page
    // holding just one combo box.
    for (QComboBox* box : find<QWidget>(ctl::MultiCharts)->findChildren<QComboBox*>()) choice = box;
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(1), "Урон");
    choice->setCurrentIndex(2);
    EXPECT_EQ(form().chartWidget()->sortFigure(), ChartFigure::Kills);
    // Changing the caption must relabel the entry without moving the selection. Index and sort
    // figure are both checked, since refilling the box could reset either of them.
    window.setText(ctl::Label_chart_dmg, "Damage");
    EXPECT_EQ(choice->itemText(1), "Damage");
    EXPECT_EQ(choice->currentIndex(), 2);
    EXPECT_EQ(form().chartWidget()->sortFigure(), ChartFigure::Kills);
}

// A paint draws only the rows it exposes, and draws them as a paint of the
// whole chart does: parts that cut a row, span two rows or lie in the battles.
TEST_F(ChartWindowTest, APaintOfAPartDrawsItAsTheWholeChartShowsIt) {
    SeriesChartWidget* chart = form().chartWidget();
    chart->resize(600, 400);
    // A render sends the chart its pending resize, after which its scroll
    // area sizes it: every picture below is of the size it then keeps.
    QImage settle(1, 1, QImage::Format_RGB32);
    chart->render(&settle);
    const QSize size = chart->size();
    QImage whole(size, QImage::Format_RGB32);
    whole.fill(Qt::cyan);
    chart->render(&whole);
    ASSERT_TRUE(holdsColour(whole, qRgb(70, 130, 180)));
    ASSERT_EQ(chart->size(), size);
    for (const QRect part :
         {QRect(0, 75, size.width(), 9), QRect(0, 60, size.width(), 20), QRect(0, 250, size.width(), 90)}) {
        SCOPED_TRACE(part.y());
        QImage painted(size, QImage::Format_RGB32);
        painted.fill(Qt::magenta);
        chart->render(&painted, part.topLeft(), QRegion(part));
        EXPECT_EQ(painted.copy(part), whole.copy(part));
    }
}

namespace {

// A season of 25 battles over five days: Anna in every one, Vera in three,
// Boris in two, a stranger in one.
SeriesResults season() {
    using namespace vantrel::testing;
    std::vector<SeriesBattle> battles;
    for (int b = 0; b < 25; ++b) {
        std::vector<AllyFigures> allies = {Ally("Anna", 1000 + b, 1, 1500)};
        if (b < 3) allies.push_back(Ally("Vera", 700, 0, 900));
        if (b % 12 == 1) allies.push_back(Ally("Boris", 2000, 3, 2500));
        if (b == 24) allies.push_back(Ally("Stranger", 9000, 9, 9000));
        SeriesBattle battle = Counted(b % 3 ? BattleOutcome::Win : BattleOutcome::Defeat, "Химмельсдорф",
                                      QStringLiteral("20:%1").arg(b, 2, 10, QLatin1Char('0')), std::move(allies));
        battle.date = QStringLiteral("%1.03.2024").arg(11 + b / 5);
        battles.push_back(std::move(battle));
    }
    return Finished(std::move(battles));
}

}  // namespace

TEST_F(ChartWindowTest, ALongSeriesChartsItsRegularsUntilTheUserAsksForMore) {
    window.setText(ctl::Label_chart_auto, "авто");
    window.setText(ctl::Label_chart_min_battles, "Боёв не меньше:");
    form();
    QSpinBox* least = find<QWidget>(ctl::MultiCharts)->findChild<QSpinBox*>();
    ASSERT_NE(least, nullptr);
    EXPECT_EQ(find<QLabel>(ctl::Label_chart_min_battles)->text(), "Боёв не меньше:");
    EXPECT_EQ(least->value(), 0);
    EXPECT_EQ(least->text(), "авто");

    SeriesChartWidget* chart = form().chartWidget();
    // Two battles: everyone.
    chart->refresh();
    EXPECT_EQ(chart->minimumBattles(), 1);
    EXPECT_EQ(chart->playersShown(), 2u);
    const int twoPlayers = chart->minimumHeight();

    series = season();
    chart->refresh();
    EXPECT_EQ(chart->minimumBattles(), 3);
    EXPECT_EQ(chart->playersShown(), 2u);  // Anna and Vera

    least->setValue(1);
    EXPECT_EQ(chart->minimumBattles(), 1);
    EXPECT_EQ(chart->playersShown(), 4u);
    // The chart grows by the rows and loses the note that some are left out.
    EXPECT_EQ(chart->minimumHeight(), twoPlayers + 2 * 18);
    least->setValue(20);
    EXPECT_EQ(chart->playersShown(), 1u);
    least->setValue(0);
    EXPECT_EQ(chart->minimumBattles(), 3);
    EXPECT_EQ(chart->playersShown(), 2u);

    // The default's word and the tip that explains it follow the language.
    window.setText(ctl::Label_chart_auto, "auto");
    EXPECT_EQ(least->text(), "auto");
    window.setToolTip(ctl::Label_chart_min_battles, "Players with fewer battles are left out");
    EXPECT_EQ(least->toolTip(), "Players with fewer battles are left out");
    EXPECT_EQ(find<QLabel>(ctl::Label_chart_min_battles)->toolTip(), "Players with fewer battles are left out");
}

// The won and the lost battles keep their colours however the season's 25
// battles are gathered: by battle, by day and by week.
TEST_F(ChartWindowTest, ASeasonsBattlesArePaintedAtEveryWidth) {
    series = season();
    SeriesChartWidget* chart = form().chartWidget();
    chart->refresh();
    for (const int width : {1600, 700, 150}) {
        SCOPED_TRACE(width);
        const QImage picture = chart->image(QSize(width, chart->minimumHeight()));
        EXPECT_TRUE(holdsColour(picture, qRgb(0, 255, 0)));
        EXPECT_TRUE(holdsColour(picture, qRgb(255, 0, 0)));
    }
}

}  // namespace vantrel
