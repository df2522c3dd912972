/*
 * Drives the language selector and the option controls as a user would, with clicks and key
 * events, and checks what changes at once and what reaches the ini file later. A language switch
 * changes the captions and the current language right away but sends no request; the tank names
 * follow only when their button is clicked. The second test changes several options and compares
 * the file before and after the window closes, since the close is what writes them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "shell_fixture.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

class LanguageAndSettingsTest : public ::testing::Test, public testing::ShellFixture {};

TEST_F(LanguageAndSettingsTest, PickingEnglishChangesCaptionsOnlyAndTheButtonUpdatesTankNamesInEnglish) {
    TVantrelForm& f = form();
    f.show();
    auto* tabs = f.findChild<QTabWidget*>(ctl::AnalyseType);
    auto* update = f.findChild<QPushButton*>(ctl::bt_UpdateTankNames);
    // The index is kept because it stays the same while the caption it leads to changes with the
    // language.
    const int options = tabs->indexOf(f.findChild<QWidget*>(ctl::Options));
    EXPECT_EQ(tabs->tabText(options), "Настройки");
    EXPECT_EQ(update->text(), "Обновить названия танков");

    auto* selector = f.findChild<QComboBox*>(ctl::cb_language_selector);
    ASSERT_EQ(selector->currentText(), "ru");
    // The charts page has been shown once in Russian.
    QComboBox* sortBox = nullptr;
    // Any combo box other than the selector will do; if there are several, the last one found is
    // kept.
    for (QComboBox* box : f.findChildren<QComboBox*>())
        if (box != selector) sortBox = box;
    ASSERT_TRUE(sortBox);
    // Climbs from the box to the window. A tab page sits in the inner stack of its QTabWidget, so
    // a stack whose parent is a tab widget means that w is a page, which is then made current.
    // Going on to the top opens nested tabs as well.
    for (QWidget* w = sortBox; w; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabWidget = qobject_cast<QTabWidget*>(stack->parentWidget())) tabWidget->setCurrentWidget(w);
    QApplication::processEvents();
    ASSERT_TRUE(sortBox->isVisible());
    // The user steps to the next item with the keyboard: texts change, nothing opens.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(selector, &down);
    EXPECT_EQ(selector->currentText(), "en");
    EXPECT_EQ(model().context().currentLanguage, "en");
    EXPECT_EQ(tabs->tabText(options), ctl::Options);
    EXPECT_EQ(update->text(), "Update tank names");
    EXPECT_TRUE(http.urls.isEmpty()) << "a switch asks the encyclopedia nothing";
    // The charts' sort box is laid out again for its new words.
    QApplication::processEvents();
    // All items are measured, not just the chosen one: a word 100 pixels wide needs a box of at
    // least 116.
    for (int i = 0; i < sortBox->count(); ++i)
        EXPECT_GE(sortBox->width(), sortBox->fontMetrics().horizontalAdvance(sortBox->itemText(i)) + 16)
            << sortBox->itemText(i).toStdString();

    QStringList memo;
    // The text is copied out inside the callback, the one place where the dialog is at hand.
    ASSERT_TRUE(whileModal([&] { update->click(); },
                           [&](Tfm_techscollect& dialog) { memo = dialog.memoText().split('\n'); }));
    EXPECT_EQ(memo.value(0), "Contacting server...OK");
    // No request was made by the switch, so this single one belongs to the click.
    ASSERT_EQ(http.urls.size(), 1);
    EXPECT_TRUE(http.urls[0].endsWith("&language=en"));
    EXPECT_EQ(IniStore(iniPath()).readString("options", "LangTanks", {}), "en");
}

TEST_F(LanguageAndSettingsTest, TheControlsStateIsWrittenBackWhenTheWindowCloses) {
    TVantrelForm& f = form();
    f.show();
    f.findChild<QCheckBox*>(ctl::MultiAdditional)->click();
    f.findChild<QCheckBox*>(ctl::cb_AutoProcessReplays)->click();
    auto* folder = f.findChild<QLineEdit*>(ctl::ed_AllReplaysFolder);
    // With the old path selected, the typed letter replaces it; otherwise "x" would be added to it
    // and the check below would fail.
    folder->selectAll();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(folder, &key);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(f.findChild<QComboBox*>(ctl::cb_language_selector), &down);
    // Nothing of it is written before the close.
    EXPECT_EQ(IniStore(iniPath()).readString("options", "LangLast", {}), "ru");

    f.close();
    // Opened after the close, so it reads what the window has just written.
    const IniStore store(iniPath());
    // A ticked box is stored as "-1" and an unticked one as "0". The fallback is empty, so a key
    // that was not written fails the check instead of passing for "0".
    EXPECT_EQ(store.readString("options", "Additional", {}), "-1");
    EXPECT_EQ(store.readString("options", "ToBegin", {}), "0");
    EXPECT_EQ(store.readString("options", "AutoProcessReplays", {}), "-1");
    EXPECT_EQ(store.readString("options", "AllReplaysFolder", {}), "x");
    EXPECT_EQ(store.readString("options", "LangLast", {}), "en");
    EXPECT_EQ(store.readString("options", "Languages", {}), "ru,en");
    // A setting the window does not own survives the write.
    EXPECT_EQ(store.readString("options", "ApplicationId", {}), "0123456789abcdef0123456789abcdef");
}

}  // namespace
}  // namespace vantrel
