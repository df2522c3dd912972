/*
 * Checks that the window's size, position, maximized state and last tab survive from one run of
 * the application to the next. Each run is a model and a form over the same temporary folder, and
 * closing the form writes the placement to the ini file there. The next run reads it while being
 * built, so tests either let a first run write the values or write them directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/vantrel_src.h"
#include "refdata/ini_store.h"
#include "support/fake_desktop.h"
#include "window/vantrel_model.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

// One run of the application over a program folder: model and window.
struct AppRun {
    // Members are built in the order they are declared: the model needs the window state and
    // desktop, and the form needs the model's context and handlers. Changing the order would hand
    // over objects not yet constructed.
    explicit AppRun(const QString& dir) : model(window, desktop, dir), form(model.context(), model.handlers()) {}
    WindowState window;
    testing::FakeDesktop desktop;
    VantrelModel model;
    TVantrelForm form;
};

class WindowPlacementTest : public ::testing::Test {
protected:
    WindowPlacementTest() {
        QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"), iniPath());
        // A copy takes over the permissions of its source, so it is made writable in case the
        // source is read-only.
        QFile(iniPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    QString iniPath() const { return dir.filePath(QStringLiteral("tanks.ini")); }
    // A missing key reads as "-", which differs from any value the tests expect.
    QString option(const char* key) const {
        return IniStore(iniPath()).readString(QStringLiteral("options"), QString::fromLatin1(key),
                                              QStringLiteral("-"));
    }
    void write(const char* key, const QString& value) {
        IniStore(iniPath()).writeString(QStringLiteral("options"), QString::fromLatin1(key), value);
    }
    QTemporaryDir dir;
};

// The first run ends with its block, so the second starts from the file alone.
TEST_F(WindowPlacementTest, SizePositionAndTabComeBackAfterAClose) {
    {
        AppRun first(dir.path());
        first.form.show();
        first.form.setGeometry(20, 30, 1000, 540);
        first.window.setCurrentTab(ctl::AnalyseType, ctl::Options);
        QApplication::processEvents();
        first.form.close();
    }
    EXPECT_EQ(option("WindowLeft"), "20");
    EXPECT_EQ(option("WindowTop"), "30");
    EXPECT_EQ(option("WindowWidth"), "1000");
    EXPECT_EQ(option("WindowHeight"), "540");
    EXPECT_EQ(option("WindowMaximized"), "0");
    EXPECT_EQ(option("LastTab"), ctl::Options);

    AppRun second(dir.path());
    // Compared before show(), so the placement must already be applied when the form is built.
    EXPECT_EQ(second.form.geometry(), QRect(20, 30, 1000, 540));
    second.form.show();
    QApplication::processEvents();
    EXPECT_EQ(second.form.size(), QSize(1000, 540));
    EXPECT_EQ(second.form.findChild<QTabWidget*>(ctl::AnalyseType)->currentWidget()->objectName(), ctl::Options);
}

TEST_F(WindowPlacementTest, StoredValuesThatCannotStandAreNotTaken) {
    // A run that is not shown or closed, used only to ask for the minimum size.
    const QSize minimum = AppRun(dir.path()).form.minimumSize();
    const struct {
        const char *left, *top, *width, *height, *tab;
        bool positionTaken;
        QSize size;
        Control expectedTab;
    } cases[] = {
        // On no screen of today: the size stands, the position does not.
        {"-30000", "-30000", "1000", "600", "SeriesReplays", false, QSize(1000, 600), ctl::SeriesReplays},
        // Smaller than the minimum: the minimum; a page that does not exist: the design tab.
        {"10", "10", "100", "100", "nothing", true, minimum, ctl::SingleReplay},
        // Not numbers: the design size.
        {"x", "10", "1000", "y", "Options", false, minimum, ctl::Options},
    };
    for (const auto& c : cases) {
        write("WindowLeft", c.left);
        write("WindowTop", c.top);
        write("WindowWidth", c.width);
        write("WindowHeight", c.height);
        write("LastTab", c.tab);
        AppRun run(dir.path());
        const QRect geometry = run.form.geometry();
        // Text that is no number converts to 0, so the third case compares with (0, 10), a
        // position the window must not have.
        const QPoint stored(QString(c.left).toInt(), QString(c.top).toInt());
        // Compares two truth values, so a position wrongly taken fails as well as one wrongly
        // refused.
        EXPECT_EQ(geometry.topLeft() == stored, c.positionTaken) << c.left;
        // In the third case the width of 1000 is valid, but the unreadable height makes both fall
        // back to the minimum.
        EXPECT_EQ(geometry.size(), c.size) << c.left;
        EXPECT_EQ(run.window.currentTab(ctl::AnalyseType), c.expectedTab) << c.left;
    }
}

TEST_F(WindowPlacementTest, AMaximizedWindowComesBackMaximizedWithItsNormalSize) {
    {
        AppRun first(dir.path());
        // Set before maximizing, as this is the normal size that must be stored: 900, not the
        // width of the screen.
        first.form.setGeometry(40, 40, 900, 560);
        first.form.showMaximized();
        QApplication::processEvents();
        first.form.close();
    }
    // The ini file holds -1 for yes and 0 for no.
    EXPECT_EQ(option("WindowMaximized"), "-1");
    EXPECT_EQ(option("WindowWidth"), "900");
    AppRun second(dir.path());
    EXPECT_TRUE(second.form.windowState() & Qt::WindowMaximized);
    second.form.show();
    QApplication::processEvents();
    EXPECT_TRUE(second.form.isMaximized());
    EXPECT_EQ(second.form.normalGeometry().size(), QSize(900, 560));
}

}  // namespace
}  // namespace vantrel
