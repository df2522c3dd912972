// The desktop's message boxes as the user sees them.
#include "app/qt_desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "model/window_state.h"

namespace vantrel {
namespace {

TEST(QtDesktopTest, AMessageBoxIsTitledWithTheProgramsNameAndGivesTheButtonPressed) {
    WindowState window;
    QtDesktop desktop(window);
    // Each row offers a set of buttons, presses one of them and names the answer that must come
    // back; the OkCancel row presses Cancel, so a result fixed at Ok would not pass.
    const struct {
        Desktop::Buttons buttons;
        QMessageBox::StandardButton pressed;
        Desktop::Answer answer;
    } cases[] = {
        {Desktop::Buttons::Ok, QMessageBox::Ok, Desktop::Answer::Ok},
        {Desktop::Buttons::OkCancel, QMessageBox::Cancel, Desktop::Answer::Cancel},
        {Desktop::Buttons::YesNo, QMessageBox::Yes, Desktop::Answer::Yes},
    };
    for (const auto& c : cases) {
        QString title, text;
        // showMessage returns only after a button is pressed, so the press is queued first and the
        // zero timer fires inside the box's own event loop. The locals captured by reference are
        // still alive then, because the call has not returned.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            box->button(c.pressed)->click();
        });
        EXPECT_EQ(desktop.showMessage(QStringLiteral("Удалить выбранные реплеи 2?"), c.buttons), c.answer);
        // Not the executable's name, whatever the application was called.
        EXPECT_EQ(title, "Vantrel");
        EXPECT_EQ(text, "Удалить выбранные реплеи 2?");
    }
}

}  // namespace
}  // namespace vantrel
