/*
 * Looks for Russian text left over in the English interface by walking the visible widgets and
 * collecting each text that holds a Cyrillic letter. The first test writes the settings, starts
 * the window in English, loads a battle and later a series, and repeats the walk on one view after
 * another, then on the about box. The second starts in Russian, which also shows that the walk
 * does find Cyrillic, and switches the language to see Qt's own buttons follow. Settings have to
 * be in the ini file before form() is called, since the window starts from them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>

#include "app/about_src.h"
#include "app/grid_widget.h"
#include "shell_fixture.h"
#include "window_views.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

// The test that uses this replay is skipped, not failed, when the file is absent from the shared
// folder.
const QString kReplay = QStringLiteral(
    VANTREL_SHARED_DIR "/replays/dacite__wot-replay-test-dataset/1-1_5_0_0-04_himmelsdorf-EU-full.wotreplay");

// One Cyrillic letter is enough: "T-34 км" counts, "T-34 km" does not, and an empty text gives
// false.
bool hasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.script() == QChar::Script_Cyrillic) return true;
    return false;
}

// Every text a visible control of root shows that holds a Cyrillic letter.
QStringList cyrillicTexts(QWidget* root) {
    QStringList found;
    // The object name goes in front of the text, so a failure tells which widget to look at.
    const auto check = [&](const QWidget* w, const QString& text) {
        if (hasCyrillic(text)) found.append(w->objectName() + ": " + text);
    };
    // The root's title is checked on its own because findChildren does not return the root.
    check(root, root->windowTitle());
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // A widget on a page that is not current is not visible and is passed over, so one walk
        // covers one view; the caller has to switch views and walk again.
        if (!w->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) check(w, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) check(w, button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) check(w, edit->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) check(w, group->title());
        if (auto* status = qobject_cast<QStatusBar*>(w)) check(w, status->currentMessage());
        // Tab captions are read for all tabs, also for those whose page is hidden at the moment.
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) check(w, tabs->tabText(i));
        // Titles and the words the analyses write; names of players and tanks are data.
        if (auto* grid = qobject_cast<GridWidget*>(w)) {
            const StringGrid& g = grid->grid();
            for (int r = 0; r < g.rowCount(); ++r)
                for (int c = 0; c < g.columnCount(); ++c)
                    if (r < g.fixedRows() || (c != 1 && c != 3 && g.columnWidth(c) > 0)) check(w, g.cell(c, r));
        }
    }
    return found;
}

class InterfaceLanguageTest : public ::testing::Test, public testing::ShellFixture {};

TEST_F(InterfaceLanguageTest, TheEnglishWindowShowsNoRussianWithABattleAndASeriesLoaded) {
    if (!QFileInfo::exists(kReplay)) GTEST_SKIP() << "no real replay at " << kReplay.toStdString();
    // A copy in a replay folder: a series moves replays it cannot use.
    ASSERT_TRUE(QDir(programDir.path()).mkdir("replays"));
    const QString replay = programDir.filePath("replays/battle.wotreplay");
    ASSERT_TRUE(QFile::copy(kReplay, replay));
    IniStore ini(iniPath());
    ini.writeString("options", "LangLast", "en");
    // The author's statistics with all their units, the catalogue with its rows.
    ini.writeString("options", "Additional", "-1");
    ini.writeString("options", "AllReplaysFolder", programDir.filePath("replays"));
    ini.writeString("options", "AutoProcessReplays", "-1");
    TVantrelForm& f = form();
    f.show();
    // One title row and one row for the copied replay: the folder was read at the start, without a
    // click on the refresh button.
    ASSERT_EQ(window.grid(ctl::sg_AllReplays).rowCount(), 2);
    // A single path opens the battle; the two paths dropped further down make a series instead,
    // even though they name the same file.
    f.dropPaths({replay});
    ASSERT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('|').toStdString();
    EXPECT_TRUE(f.statusBar()->currentMessage().startsWith("Time taken: "));
    EXPECT_TRUE(f.statusBar()->currentMessage().endsWith(" s"));
    EXPECT_TRUE(window.text(ctl::Label_premium) == "Yes" || window.text(ctl::Label_premium) == "No");
    EXPECT_TRUE(window.text(ctl::Label_mileage).endsWith(" km")) << window.text(ctl::Label_mileage).toStdString();
    for (const WindowView& v : kWindowViews) {
        ShowView(window, v);
        const QStringList found = cyrillicTexts(&f);
        const Control view = v.name();
        EXPECT_TRUE(found.isEmpty()) << view << ":\n" << found.join("\n").toStdString();
        // The series is added only after this view has passed with the battle alone, so the views
        // that follow in kWindowViews are walked with both loaded.
        if (view == ctl::Commands) {
            // The series of the same replay, run once the battle was checked.
            f.dropPaths({replay, replay});
            // The drop only fills the series list; the analysis itself starts with this handler.
            model().handlers().SeriesAnalysisButtonClick();
            ASSERT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('|').toStdString();
            EXPECT_TRUE(window.text(ctl::Label_m_mileage).contains(" km "))
                << window.text(ctl::Label_m_mileage).toStdString();
        }
    }

    TAboutBox about(model().context(), model().handlers(), &f);
    about.show();
    QApplication::processEvents();
    const QStringList found = cyrillicTexts(&about);
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
    EXPECT_EQ(about.windowTitle(), ctl::About);
    EXPECT_EQ(about.findChild<QLabel*>(ctl::Label_version)->text(), "Version of");
    EXPECT_EQ(about.findChild<QLabel*>(ctl::Label_licence)->text(), "Free software under the MIT licence.");
    EXPECT_EQ(about.findChild<QLabel*>(ctl::Label_build_date)->text(), QString(VANTREL_BUILD_DATE));
}

TEST_F(InterfaceLanguageTest, QtsOwnDialogsSpeakTheInterfaceLanguageAlsoAfterASwitch) {
    // Builds a new box on each call, because a standard button gets its text when it is created; a
    // box kept from before the switch could not show what the current translation gives. The box
    // is never shown.
    const auto cancelText = [] {
        QMessageBox box(QMessageBox::NoIcon, "t", "t", QMessageBox::Ok | QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };
    TVantrelForm& f = form();
    f.show();
    EXPECT_FALSE(cyrillicTexts(&f).isEmpty()) << "the walk sees the Russian window's texts";
    EXPECT_EQ(cancelText(), "Отмена");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // One step down moves the selector from "ru" to "en" as a user's key would, so the window's
    // own reaction to a pick is run.
    QApplication::sendEvent(f.findChild<QComboBox*>(ctl::cb_language_selector), &down);
    EXPECT_EQ(model().context().currentLanguage, "en");
    EXPECT_EQ(cancelText(), "Cancel");
}

}  // namespace
}  // namespace vantrel
