/*
 * Visits each listed page of the real window and fails on visible controls without a caption,
 * naming them. The language is written to the ini file before the window is created, and the test
 * is repeated for each language.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "shell_fixture.h"
#include "window_views.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

// The real window at its minimum size, page by page, in both shipped
// languages. VANTREL_SCREENSHOT_DIR, when set, receives a picture of each page.
class WindowPagesTest : public ::testing::TestWithParam<const char*>, public testing::ShellFixture {
protected:
    // Visible buttons, group boxes and tabs that show no caption.
    static QStringList emptyCaptions(QWidget* root) {
        QStringList found;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            // Unnamed widgets and those named "qt_" are Qt's own parts. Widgets on pages not
            // selected count as invisible, so the check has to be repeated on every page.
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || !w->isVisible()) continue;
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->text().trimmed().isEmpty())
                found.append(w->objectName());
            if (auto* group = qobject_cast<QGroupBox*>(w); group && group->title().trimmed().isEmpty())
                found.append(w->objectName());
            // Looks at all tabs of the control, selected or not, and reports an empty one by the
            // name of its page.
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->tabText(i).trimmed().isEmpty()) found.append(tabs->widget(i)->objectName());
        }
        return found;
    }
};

TEST_P(WindowPagesTest, EveryPageShowsItsCaptions) {
    const QString language = QString::fromLatin1(GetParam());
    IniStore(iniPath()).writeString("options", "LangLast", language);
    TVantrelForm& f = form();
    f.show();
    // The smallest size leaves the captions the least room.
    f.resize(f.minimumSize());
    const QString shots = qEnvironmentVariable("VANTREL_SCREENSHOT_DIR");
    for (const WindowView& v : kWindowViews) {
        ShowView(window, v);
        const QString view = v.name().text();
        if (!shots.isEmpty()) f.grab().save(QDir(shots).filePath(language + "_" + view + ".png"));
        const QStringList empty = emptyCaptions(&f);
        EXPECT_TRUE(empty.isEmpty()) << view.toStdString() << ": " << empty.join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowPagesTest, ::testing::Values("ru", "en"));

}  // namespace
}  // namespace vantrel
