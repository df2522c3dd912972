#include "app/series_chart_widget.h"

#include <gtest/gtest.h>

#include <QComboBox>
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
    for (QComboBox* box : find<QWidget>(ctl::MultiCharts)->findChildren<QComboBox*>()) choice = box;
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(1), "Урон");
    choice->setCurrentIndex(2);
    EXPECT_EQ(form().chartWidget()->sortFigure(), ChartFigure::Kills);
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
    QImage whole(chart->size(), QImage::Format_RGB32);
    chart->render(&whole);
    ASSERT_TRUE(holdsColour(whole, qRgb(70, 130, 180)));
    for (const QRect part : {QRect(0, 75, 600, 9), QRect(0, 60, 600, 20), QRect(0, 250, 600, 90)}) {
        SCOPED_TRACE(part.y());
        QImage painted(chart->size(), QImage::Format_RGB32);
        painted.fill(Qt::magenta);
        chart->render(&painted, part.topLeft(), QRegion(part));
        EXPECT_EQ(painted.copy(part), whole.copy(part));
    }
}

}  // namespace vantrel
