/*
 * Drives the tank names update from the main window's button to the keys written in the temporary
 * tanks.ini, with a fake encyclopedia in place of the network. The click blocks in a modal dialog,
 * so timers inspect and dismiss it from within its event loop. The request runs on another thread,
 * where the answering hook can delay it to show that the window keeps painting or can be closed
 * meanwhile. Values shared between the two threads are atomic or are read after the update has
 * ended.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "shell_fixture.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

class UpdateDialogTest : public ::testing::Test, public testing::ShellFixture {};

TEST_F(UpdateDialogTest, TheButtonOpensTheDialogThatUpdatesOnceAndShowsTheOutcome) {
    TVantrelForm& f = form();
    f.show();
    QApplication::processEvents();
    QStringList memo;
    QSize client;
    // Each flag starts at the opposite of what is expected, so it passes only if the inspection
    // really set it.
    bool readOnly = false, closeButton = true, centred = false;
    QString caption, okCaption;
    const bool opened = whileModal(
        [&] { f.findChild<QPushButton*>(ctl::bt_UpdateTankNames)->click(); },
        [&](Tfm_techscollect& dialog) {
            // Results are copied out because the dialog is closed as soon as this function
            // returns; the expectations follow afterwards.
            memo = dialog.memoText().split('\n');
            client = dialog.size();
            auto* area = dialog.findChild<QPlainTextEdit*>(ctl::Memo);
            readOnly = area && area->isReadOnly();
            closeButton = dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint);
            // manhattanLength adds the horizontal and vertical offsets, so centres 5 apart across
            // and 3 apart down are just within the limit.
            centred = (dialog.frameGeometry().center() - f.frameGeometry().center()).manhattanLength() <=
                      8;  // frames differ by platform
            caption = dialog.windowTitle();
            okCaption = dialog.findChild<QPushButton*>(ctl::Button1)->text();
            const QString shots = qEnvironmentVariable("VANTREL_SCREENSHOT_DIR");
            if (!shots.isEmpty()) dialog.grab().save(QDir(shots).filePath("Tfm_techscollect.png"));
            // A second activation of the same showing does not update again.
            QEvent activation(QEvent::ActivationChange);
            // sendEvent delivers at once, while the dialog is still open; the single address
            // expected below shows that no second request followed.
            QApplication::sendEvent(&dialog, &activation);
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(memo,
              (QStringList{"Обращение к серверу...OK", "Обработка: 50%", "Из API добавлено 2 новых танков."}));
    EXPECT_EQ(client, QSize(234, 145));
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(closeButton);
    EXPECT_TRUE(centred);
    EXPECT_EQ(caption, "Обновление танков...");
    EXPECT_EQ(okCaption, "Ok");
    ASSERT_EQ(http.urls.size(), 1);
    EXPECT_TRUE(http.urls[0].endsWith("&fields=nation,short_name,tag&language=ru")) << http.urls[0].toStdString();
    const IniStore store(iniPath());
    // The nation becomes the section, the tag the key and the short name the value.
    EXPECT_EQ(store.readString("ussr", "R04_T-34", {}), "T-34");
    EXPECT_EQ(store.readString("germany", "G42_Maus", {}), "Maus");
}

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    // Atomic because the interface thread counts while the request's thread reads it.
    std::atomic<int> paints{0};
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false passes the event on, so the window still paints.
        return false;
    }
};

TEST_F(UpdateDialogTest, TheWindowKeepsPaintingWhileTheRequestWaits) {
    TVantrelForm& f = form();
    f.show();
    QApplication::processEvents();
    PaintCounter counter;
    f.installEventFilter(&counter);
    QTimer ask;
    ask.setInterval(10);
    // update() only queues a paint, which happens when the event loop turns; a blocked interface
    // thread would therefore add nothing to the count.
    QObject::connect(&ask, &QTimer::timeout, &f, [&] { f.update(); });
    // Stays at -1 if the request never runs, which fails the check below.
    int paintsDuring = -1;
    bool offTheInterfaceThread = false;
    http.answering = [&] {
        offTheInterfaceThread = QThread::currentThread() != f.thread();
        const int before = counter.paints;
        // Asking every 10 ms allows roughly 40 paints in this time; requiring only 5 leaves room
        // for a slow machine.
        QThread::msleep(400);
        paintsDuring = counter.paints - before;
    };
    QStringList memo;
    ask.start();
    ASSERT_TRUE(whileModal([&] { f.findChild<QPushButton*>(ctl::bt_UpdateTankNames)->click(); },
                           [&](Tfm_techscollect& dialog) { memo = dialog.memoText().split('\n'); }));
    ask.stop();
    f.removeEventFilter(&counter);
    EXPECT_TRUE(offTheInterfaceThread);
    EXPECT_GE(paintsDuring, 5) << "the main window painted while the request waited";
    EXPECT_EQ(memo.value(2), "Из API добавлено 2 новых танков.");
}

TEST_F(UpdateDialogTest, TheSameLanguageAgainWritesNothingNew) {
    TVantrelForm& f = form();
    f.show();
    auto* button = f.findChild<QPushButton*>(ctl::bt_UpdateTankNames);
    QStringList memo;
    // Needs no inspection of its own: whileModal waits for the first update's lines before
    // closing, so its names are stored before the second click.
    ASSERT_TRUE(whileModal([&] { button->click(); }, [](Tfm_techscollect&) {}));
    ASSERT_TRUE(whileModal([&] { button->click(); },
                           [&](Tfm_techscollect& dialog) { memo = dialog.memoText().split('\n'); }));
    EXPECT_EQ(memo.value(2), "API: Новых танков нет");
    EXPECT_EQ(http.urls.size(), 2);
}

// The encyclopedia answers slowly; the user dismisses the dialog with Ok and
// quits. The close's settings stay, the waiting update is stopped and writes
// nothing, and the window does not wait for the slow answer.
TEST_F(UpdateDialogTest, ClosingDuringASlowAnswerKeepsTheSettingsAndStopsTheUpdate) {
    TVantrelForm& f = form();
    f.show();
    QApplication::processEvents();
    window.setChecked(ctl::cb_AutoProcessReplays, true);
    window.setCurrentTab(ctl::AnalyseType, ctl::ts_ReplaysList);
    std::atomic<bool> waiting{false};
    http.answering = [&] {
        waiting = true;
        // The hook normally ends when cancel() sets the flag, after which get() returns no
        // response. The 20 seconds only bound the wait if no cancel comes.
        const QDeadlineTimer slow(20000);
        while (!http.cancelled && !slow.hasExpired()) QThread::msleep(5);
    };
    bool dismissed = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Tfm_techscollect*>(QApplication::activeModalWidget());
        // Waits until the request is under way, so that Ok falls in the middle of it. whileModal
        // does not suit here, as it holds off for the finished memo or 200 ticks.
        if (dismissed || !dialog || !waiting) return;
        dismissed = true;
        dialog->findChild<QPushButton*>(ctl::Button1)->click();
        // Ctrl+Q once the dialog is gone.
        QTimer::singleShot(0, &f, [&] { f.close(); });
    });
    poll.start();
    QElapsedTimer clock;
    clock.start();
    f.findChild<QPushButton*>(ctl::bt_UpdateTankNames)->click();
    poll.stop();
    // The close may finish only after the update has stopped, so events are run for up to 50
    // rounds of 10 ms.
    for (int i = 0; i < 50 && f.isVisible(); ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_TRUE(dismissed);
    EXPECT_FALSE(f.isVisible()) << "the close went through once the update had stopped";
    // Half of the hook's 20 second limit, so passing means that the cancel ended the wait and not
    // the deadline.
    EXPECT_LT(clock.elapsed(), 10000) << "the close did not wait for the slow answer";
    const IniStore store(iniPath());
    EXPECT_TRUE(store.readBool("options", "AutoProcessReplays", false));
    EXPECT_EQ(store.readString("options", "LastTab", {}), "ts_ReplaysList");
    EXPECT_FALSE(store.hasKey("ussr", "R04_T-34")) << "a stopped update writes nothing";
}

}  // namespace
}  // namespace vantrel
