#include <gtest/gtest.h>

#include <QTabBar>
#include <stdexcept>
#include <string>

#include "shell_fixture.h"
#include "window_fixture.h"

namespace vantrel {
namespace {

// The program checks at start-up that every event the window binds has its
// handler, so a handler that was never registered stops it there.
class HandlerBindingTest : public ::testing::Test, public testing::WindowFixture {};

TEST_F(HandlerBindingTest, AWindowWhoseHandlersAreMissingFailsNamingThem) {
    for (const HandlerName handler : HandlerName::all())
        if (handler != on::bt_RefreshClick && handler != on::SeriesGridExpDrawCell) handlers.set(handler, [] {});
    TVantrelForm& window = form();
    try {
        window.requireHandlers();
        FAIL() << "no error for the missing handlers";
    } catch (const std::logic_error& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("bt_RefreshClick"), std::string::npos) << what;
        EXPECT_NE(what.find("SeriesGridExpDrawCell"), std::string::npos) << what;
        EXPECT_EQ(what.find("SingleReplayAnalyseClick"), std::string::npos) << what;
    }
}

class ProgramHandlerBindingTest : public ::testing::Test, public testing::ShellFixture {};

TEST_F(ProgramHandlerBindingTest, TheProgramsModelHasAHandlerForEveryBoundEvent) {
    EXPECT_NO_THROW(form().requireHandlers());
}

// The binder shows the state only of widgets whose name is a control's, so a
// widget named outside the table would silently show nothing.
TEST_F(ProgramHandlerBindingTest, EveryNamedWidgetOfTheWindowIsAControl) {
    QStringList unknown;
    for (const QWidget* widget : form().findChildren<QWidget*>()) {
        // The scroll buttons of a tab bar are Qt's own.
        if (qobject_cast<const QTabBar*>(widget->parentWidget())) continue;
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")) && !Control::find(name))
            unknown.append(name);
    }
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace vantrel
