/*
 * Opens the about box over a window state without a real texts' loader and checks its texts, its
 * links and the button that shows it. The box calls handlers.AboutLanguageLoad, which the fixture
 * replaces: it records the language and writes the title and forum address into the window state.
 * Clicks are sent to the link widgets as mouse events, and desktop.opened then tells which
 * addresses were asked for.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "app/about_src.h"
#include "window_fixture.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

using testing::WindowFixture;

class AboutBoxTest : public ::testing::Test, public WindowFixture {
protected:
    AboutBoxTest() {
        // Stands in for the texts' loader: the forum address of the two known languages.
        handlers.AboutLanguageLoad = [this] {
            // The language is read from the window state, not from context.currentLanguage which
            // the tests set, so the label must already hold the opener's language when this
            // handler runs.
            const QString language = window.text(ctl::Label_current_language);
            loadedFor.append(language);
            window.setText(ctl::TAboutBox, language == "en" ? "About" : "О программе");
            // Any other language leaves the address as it was, so one from an earlier box stays
            // unless something else clears it; the "de" case depends on this.
            if (language == "ru") window.setText(ctl::Label_forum_thread, "http://forum.example.ru/");
            if (language == "en") window.setText(ctl::Label_forum_thread, "https://forum.example.eu/");
        };
    }
    // A failed ASSERT_NE leaves only this helper, and the calling test goes on.
    void clickLink(TAboutBox& box, Control name) {
        QWidget* link = box.findChild<QWidget*>(name);
        ASSERT_NE(link, nullptr) << name;
        const QPoint at(2, 2);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, link->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(link, &event);
        }
    }
    QStringList loadedFor;
};

TEST_F(AboutBoxTest, ShowsTheStateTextsOfItsControlNames) {
    TAboutBox box(context, handlers);
    window.setText(ctl::Label_product_desc, "Vantrel World of Tanks");
    box.show();
    EXPECT_EQ(box.findChild<QLabel*>(ctl::Label_product_desc)->text(), "Vantrel World of Tanks");
    EXPECT_EQ(box.findChild<QLabel*>(ctl::Author)->text(), "the Vantrel developers");
    EXPECT_EQ(box.windowTitle(), "О программе");
    for (const auto edit : {ctl::Edit1, ctl::Edit2, ctl::Edit3}) {
        auto* field = box.findChild<QLineEdit*>(edit);
        EXPECT_TRUE(field->isReadOnly()) << edit;
        EXPECT_FALSE(field->text().isEmpty()) << edit;
    }
    // The label only carries the address and must stay hidden; isVisibleTo asks about the label's
    // own state relative to the box.
    EXPECT_FALSE(box.findChild<QLabel*>(ctl::Label_forum_thread)->isVisibleTo(&box));
}

TEST_F(AboutBoxTest, TheForumLinkFollowsTheOpenersLanguage) {
    const struct {
        const char* language;
        QStringList opened;
    } cases[] = {
        {"en", {"https://forum.example.eu/"}},
        {"ru", {"http://forum.example.ru/"}},
        {"de", {}},  // no forum address for a third language, even after another box had one
    };
    // The order matters: "de" comes after "ru", when an address has already been loaded.
    for (const auto& c : cases) {
        context.currentLanguage = c.language;
        desktop.opened.clear();
        TAboutBox box(context, handlers);
        box.show();
        EXPECT_EQ(loadedFor.back(), c.language);
        clickLink(box, ctl::Label_LinkToForumThread);
        EXPECT_EQ(desktop.opened, c.opened) << c.language;
    }
}

TEST_F(AboutBoxTest, EveryOtherLinkOpensAPortalPage) {
    context.currentLanguage = "en";
    TAboutBox box(context, handlers);
    box.show();
    for (const auto link : {ctl::Author, ctl::ClanName, ctl::Label_LinkToClanThread, ctl::lb_th1, ctl::lb_th2})
        clickLink(box, link);
    // Five clicks must give five addresses in total; the forum link is left out because its
    // address depends on the language.
    ASSERT_EQ(desktop.opened.size(), 5);
    for (const QString& address : desktop.opened)
        EXPECT_TRUE(address.startsWith("https://")) << address.toStdString();
}

TEST_F(AboutBoxTest, TheAboutButtonOpensTheBoxModally) {
    context.currentLanguage = "en";
    form().show();
    QString shownTitle;
    // Queued before the click because click() returns only when the modal box has closed; the
    // timer fires inside the box's own event loop and presses OK there.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget())) {
            shownTitle = box->windowTitle();
            box->findChild<QPushButton*>(ctl::OKButton)->click();
        }
    });
    find<QPushButton>(ctl::About)->click();
    EXPECT_EQ(shownTitle, ctl::About);
    // A single entry shows that one opening loads the texts once.
    EXPECT_EQ(loadedFor, QStringList{"en"});
}

}  // namespace
}  // namespace vantrel
