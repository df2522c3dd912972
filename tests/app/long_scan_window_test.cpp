// The shown window during a long catalogue scan: input answers between rows,
// Esc stops the scan, and closing the window stops it before the window closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "catalogue/catalogue_row.h"
#include "shell_fixture.h"
#include "support/catalogue_battle.h"
#include "model/control_names.h"

namespace vantrel::testing {
namespace {

constexpr int kReplays = 30;

class LongScanWindowTest : public ::testing::Test, public ShellFixture {
protected:
    LongScanWindowTest() {
        const QString folder = programDir.filePath(QStringLiteral("replays"));
        QDir().mkpath(folder);
        for (int i = 0; i < kReplays; ++i)
            EXPECT_TRUE(CatalogueBattle().file().writeTo(
                folder + QStringLiteral("/%1.wotreplay").arg(i, 2, 10, QLatin1Char('0'))));
        // The scan lets the window's own events through after every row.
        desktop.onProcessEvents = [] { QApplication::processEvents(); };
        form().show();
        QApplication::setActiveWindow(&form());
        window.setText(ctl::ed_AllReplaysFolder, folder);
    }
    // Clicks bt_Refresh; during the scan, after `rows` rows, during runs once.
    void refreshWith(int rows, const std::function<void()>& during) {
        desktop.onProcessEvents = [this, rows, during, done = false]() mutable {
            QApplication::processEvents();
            if (done || window.progress().position < rows) return;
            done = true;
            during();
        };
        form().findChild<QPushButton*>(ctl::bt_Refresh)->click();
    }
    StringGrid& all() { return window.grid(ctl::sg_AllReplays); }
};

TEST_F(LongScanWindowTest, EscStopsTheScanAndKeepsItsRows) {
    bool tabSwitched = false, secondScanRefused = false, languageKept = false;
    refreshWith(3, [&] {
        EXPECT_TRUE(window.busy());
        // A tab click is answered at once, a command waits for the scan's end.
        auto* tabs = form().findChild<QTabWidget*>(ctl::AnalyseType);
        tabs->setCurrentIndex(1);
        tabSwitched = window.currentTab(ctl::AnalyseType) == tabs->widget(1)->objectName();
        const int position = window.progress().position;
        form().findChild<QPushButton*>(ctl::bt_Refresh)->click();
        // Picking another language is a command too: refused, the selector stays.
        auto* selector = form().findChild<QComboBox*>(ctl::cb_language_selector);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(selector, &down);
        languageKept = selector->currentText() == QStringLiteral("ru") &&
                       window.text(ctl::cb_language_selector) == QStringLiteral("ru");
        secondScanRefused = window.progress().position == position;
        QTest::keyClick(&form(), Qt::Key_Escape);
    });
    EXPECT_TRUE(tabSwitched);
    EXPECT_TRUE(secondScanRefused);
    EXPECT_TRUE(languageKept);
    EXPECT_EQ(model().context().currentLanguage, "ru");
    EXPECT_FALSE(window.busy());
    EXPECT_GE(all().rowCount(), 4);
    EXPECT_LT(all().rowCount(), kReplays + 1) << "the scan stopped";
    for (int r = 1; r < all().rowCount(); ++r) EXPECT_FALSE(all().cell(kCataloguePathColumn, r).isEmpty()) << r;
    EXPECT_TRUE(form().isVisible());
}

TEST_F(LongScanWindowTest, ClosingDuringTheScanStopsItThenCloses) {
    bool stillOpenDuringScan = false;
    refreshWith(2, [&] {
        form().close();
        stillOpenDuringScan = form().isVisible();
    });
    EXPECT_TRUE(stillOpenDuringScan) << "the window waits for the scan to stop";
    EXPECT_LT(all().rowCount(), kReplays + 1);
    QApplication::processEvents();
    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(window.busy());
}

}  // namespace
}  // namespace vantrel::testing
