#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "shell_fixture.h"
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
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || !w->isVisible()) continue;
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->text().trimmed().isEmpty())
                found.append(w->objectName());
            if (auto* group = qobject_cast<QGroupBox*>(w); group && group->title().trimmed().isEmpty())
                found.append(w->objectName());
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
    f.resize(f.minimumSize());
    const struct {
        Control page;
        std::optional<Control> subTabs, subPage;
    } views[] = {
        {ctl::SingleReplay, ctl::SingleReplayResults, ctl::Commands},
        {ctl::SingleReplay, ctl::SingleReplayResults, ctl::Details},
        {ctl::SeriesReplays, ctl::Multi, ctl::MultiExp},
        {ctl::SeriesReplays, ctl::Multi, ctl::MultiSummary},
        {ctl::ts_ReplaysList, ctl::pc_ReplaysList, ctl::ts_AllReplays},
        {ctl::Options, std::nullopt, std::nullopt},
    };
    const QString shots = qEnvironmentVariable("VANTREL_SCREENSHOT_DIR");
    for (const auto& v : views) {
        window.setCurrentTab(ctl::AnalyseType, v.page);
        if (v.subTabs) window.setCurrentTab(*v.subTabs, *v.subPage);
        QApplication::processEvents();
        const QString view = (v.subPage ? *v.subPage : v.page).text();
        if (!shots.isEmpty()) f.grab().save(QDir(shots).filePath(language + "_" + view + ".png"));
        const QStringList empty = emptyCaptions(&f);
        EXPECT_TRUE(empty.isEmpty()) << view.toStdString() << ": " << empty.join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowPagesTest, ::testing::Values("ru", "en"));

}  // namespace
}  // namespace vantrel
