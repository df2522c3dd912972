/*
 * Measures the laid out window and the about box with long Russian texts and reports controls that
 * leave their parent, cover a sibling or cut their text. The fixture's constructor fills the
 * window state first, the test then shows the window at its smallest size, opens view after view
 * and lets Qt finish the layout before the geometry is read. The faults come back as readable
 * lines, so one run lists all of them for a view. Pictures of the views are saved as well when an
 * environment variable names a folder.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "app/about_src.h"
#include "app/grid_widget.h"
#include "support/control_text.h"
#include "window_fixture.h"
#include "model/control_names.h"
#include "model/text_catalogue.h"

namespace vantrel {
namespace {

using testing::WindowFixture;

// What the window shows with a battle and a series: results, and captions
// that the pages complete with a figure. The captions themselves are the
// catalogue's Russian texts, the longest the window shows by default.
const testing::ControlText kShownValues[] = {
    {ctl::Label_exp_allies_pure, "Союзники (чистый опыт): 12345"},
    {ctl::Label_exp_enemies_pure, "Противники (чистый опыт): 12345"},
    {ctl::Label_map, "Эль-Халлуф, штурм"},
    {ctl::Label_time, "21.11.2019 14:35:10"},
    {ctl::Label_isWinner, "Поражение"},
    {ctl::Label_battleType, "генеральное сражение"},
    {ctl::Label_replayVersionXml, "World of Tanks v.1.5.0.4 #1234"},
    {ctl::Label_killerID, "Player_With_A_Long_Name"},
    {ctl::Label_credits, "123 456"},
    {ctl::Label_lifetime_duration, "6:40 / 7:12"},
    {ctl::Label_m_battles, "7/12  (58,33%)"},
    {ctl::Label_m_dmg, "123 456 / 10 288,00"},
    {ctl::Label_m_profit, "-1 234 567 / -102 880,58"},
    {ctl::ed_AllReplaysFolder, "/home/user/replays"},
    {ctl::StatusBar, "Текущий реплей: 20191121_1435_ussr-R04_T-34.wotreplay"},
};

class LayoutTest : public ::testing::Test, public WindowFixture {
protected:
    LayoutTest() {
        // Entries of other kinds than Text are passed over, as setText would put their wording in
        // the wrong place.
        for (const TextEntry& entry : mainWindowTexts())
            if (entry.target.kind == TextTarget::Kind::Text)
                window.setText(entry.target.control, QString::fromUtf8(entry.russianDefault));
        // Comes after the catalogue's texts, so that a control found in both lists ends up with
        // its long sample value and not with its bare caption.
        for (const auto& shown : kShownValues) window.setText(shown.control, QString::fromUtf8(shown.text));
        // Fills ten columns: row 0 gets the titles "Заг0" to "Заг9" and row 1 a sample player.
        for (int c = 0; c < 10; ++c) {
            window.grid(ctl::AlliesGrid).setCell(c, 0, QStringLiteral("Заг%1").arg(c));
            window.grid(ctl::AlliesGrid).setCell(c, 1, QStringLiteral("Игрок"));
        }
    }

    // Visible controls that stick out of their parent, cover a sibling or cut their own text.
    QStringList faults(QWidget* root) {
        // Hidden widgets are left out, so the result holds for the page that is current when this
        // is called.
        QStringList found;
        QList<QWidget*> controls;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || !w->isVisible()) continue;
            // Only controls that show content are measured; containers such as pages and group
            // boxes would count as faults for no reason, since they lie around other controls.
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
                !qobject_cast<QComboBox*>(w) && !qobject_cast<GridWidget*>(w))
                continue;
            controls.append(w);
            const QString name = w->objectName();
            // Both rectangles are in the parent's coordinates. In a parent 100 wide, a child at x
            // 60 with width 50 ends at 110 and is reported.
            if (!w->parentWidget()->rect().contains(w->geometry())) found.append(name + " outside its parent");
            auto* label = qobject_cast<QLabel*>(w);
            // A label on one line is cut when it wants more width than it has. A wrapped label can
            // trade width for height, so for it the height needed at its present width is compared
            // instead.
            if (label && !label->wordWrap() && label->sizeHint().width() > label->width())
                found.append(name + " text cut");
            if (label && label->wordWrap() && label->heightForWidth(label->width()) > label->height())
                found.append(name + " wrapped text cut");
            if (auto* button = qobject_cast<QAbstractButton*>(w);
                button && button->sizeHint().width() > button->width())
                found.append(name + " caption cut");
        }
        // Starting j at i + 1 takes each pair once and no control with itself. Geometries are
        // comparable only under the same parent. Neighbours that just touch, such as x 0 to 49 and
        // x 50 to 99, do not intersect.
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j)
                if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                    controls[i]->geometry().intersects(controls[j]->geometry()))
                    found.append(controls[i]->objectName() + " overlaps " + controls[j]->objectName());
        return found;
    }

    void shoot(QWidget* widget, const QString& name) {
        // Without the variable nothing is grabbed or written, so ordinary runs leave no files
        // behind.
        const QString folder = qEnvironmentVariable("VANTREL_SCREENSHOT_DIR");
        if (!folder.isEmpty()) widget->grab().save(QDir(folder).filePath(name + ".png"));
    }
};

TEST_F(LayoutTest, NothingOverlapsOrIsCutAtTheMinimumSize) {
    TVantrelForm& f = form();
    f.show();
    // The smallest allowed size leaves the least room for the texts.
    f.resize(f.minimumSize());
    const struct {
        TabsId tab;
        PageId page;
        std::optional<TabsId> subTabs;
        std::optional<PageId> subPage;
    } views[] = {
        {ctl::AnalyseType, ctl::SingleReplay, ctl::SingleReplayResults, ctl::Commands},
        {ctl::AnalyseType, ctl::SingleReplay, ctl::SingleReplayResults, ctl::Details},
        {ctl::AnalyseType, ctl::SeriesReplays, ctl::Multi, ctl::MultiExp},
        {ctl::AnalyseType, ctl::SeriesReplays, ctl::Multi, ctl::MultiSummary},
        {ctl::AnalyseType, ctl::ts_ReplaysList, ctl::pc_ReplaysList, ctl::ts_AllReplays},
        {ctl::AnalyseType, ctl::Options, std::nullopt, std::nullopt},
    };
    for (const auto& v : views) {
        window.setCurrentTab(v.tab, v.page);
        // The test of subTabs guards the reading of subPage too, so a row has to give both or
        // neither.
        if (v.subTabs) window.setCurrentTab(*v.subTabs, *v.subPage);
        // Layout changes may still be waiting as events; without this the geometry of the previous
        // state could be measured.
        QApplication::processEvents();
        // The innermost page names the view, both in the failure text and in the picture's file
        // name.
        const QString view = (v.subPage ? *v.subPage : v.page).text();
        shoot(&f, view);
        const QStringList found = faults(&f);
        EXPECT_TRUE(found.isEmpty()) << view.toStdString() << ":\n" << found.join("\n").toStdString();
    }
}

TEST_F(LayoutTest, TheAboutBoxFitsItsTexts) {
    const testing::ControlText texts[] = {
        {ctl::TAboutBox, "О программе"},
        {ctl::Label_product_desc, "Vantrel World of Tanks"},
        {ctl::Label_author, "Автор:"},
        {ctl::Label_comment1, "Программа написана для облегчения  сбора статы по ротным боям клана"},
        {ctl::Label_comment2, "Проверено на реплеях 0.7 - 2.3"},
        {ctl::Label_versions_read, "Читаются версии: World of Tanks 0.8.11 – 2.x, Мир танков 1.18 – 1.4x"},
        {ctl::Label_comment3, "Найти последнюю версию, оставить отзывы или предложения можно тут:"},
        {ctl::Label_LinkToClanThread, "Тема программы на сайте клана"},
        {ctl::Label_LinkToForumThread, "Тема программы на официальном форуме"},
        {ctl::Label_fund, "И поддержать тут ;)"},
        {ctl::Label_thanks_to, "Благодарности:"},
    };
    // The texts have to be in place before the box is built and measured.
    for (const auto& text : texts) window.setText(text.control, QString::fromUtf8(text.text));
    TAboutBox box(context, handlers);
    box.show();
    QApplication::processEvents();
    shoot(&box, ctl::TAboutBox);
    const QStringList found = faults(&box);
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

}  // namespace
}  // namespace vantrel
