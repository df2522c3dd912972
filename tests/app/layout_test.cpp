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

namespace vantrel {
namespace {

using testing::WindowFixture;

// The Russian captions, the longest texts the window shows by default.
const testing::ControlText kCaptions[] = {
    {ctl::SingleReplay, "Один бой"},
    {ctl::Commands, "Командные достижения"},
    {ctl::Details, "Подробно"},
    {ctl::SeriesReplays, "Серия боёв"},
    {ctl::MultiExp, "Опыт"},
    {ctl::MultiFrags, "Фраги"},
    {ctl::MultiDamage, "Урон"},
    {ctl::MultiSupport, "Помощь"},
    {ctl::MultiShots, "Стрельба"},
    {ctl::MultiTotal, "Итого"},
    {ctl::MultiSummary, "Дополнительно"},
    {ctl::ts_ReplaysList, "Управление реплеями"},
    {ctl::ts_AllReplays, "Все реплеи"},
    {ctl::ts_FavoriteReplays, "Избранное"},
    {ctl::Options, "Настройки"},
    {ctl::ViewReplay, "Просмотреть реплей"},
    {ctl::OpenReplay, "Открыть"},
    {ctl::About, "О программе"},
    {ctl::SeriesAnalysisButton, "Начать"},
    {ctl::HTMLExport, "Экспорт htm"},
    {ctl::XlsExport, "Экспорт xls"},
    {ctl::Label_m_drop_files_here, "Перетащите реплеи в окно программы"},
    {ctl::bt_Refresh, "Обновить"},
    {ctl::bt_AddToFavorites, "В избранное"},
    {ctl::bt_ProcessInVT, "Просмотреть рез-ты"},
    {ctl::bt_DeleteSelected, "Удалить"},
    {ctl::gp_options_multi, "Отображение серии боёв"},
    {ctl::gp_options_rep_mng, "Управление реплеями"},
    {ctl::gp_options_export, "Экспорт результатов серии боёв"},
    {ctl::MultiAdditional, "Собирать всю информацию по автору"},
    {ctl::MultiGroupPlayers, "Группировать по боям"},
    {ctl::MultiToBegin, "\"Итого\" в начало"},
    {ctl::cb_AutoProcessReplays, "Автообработка"},
    {ctl::cb_export_enemies, "Экспортировать рез-ты противников"},
    {ctl::Label_opt_collect_user_data, "(включая кол-во выстрелов, урон по танку игрока, серебро и т.д.)"},
    {ctl::Label_opt_group_by_battle, "(игнорировать участие игроков в предыдущих боях)"},
    {ctl::Label_opt_summary_to_begin, "(перенести колонки с суммарными и средними показателями в начало таблиц)"},
    {ctl::Label_opt_auto_proceed, "(при запуске обрабатывать папку с реплеями и переключаться на вкладку)"},
    {ctl::Label_opt_export_enemies,
     "(при обработке серии боев в папке с программой создастся htm файл с результатами обеих команд)"},
    {ctl::bt_UpdateTankNames, "Обновить названия танков"},
    {ctl::Label_exp_allies_pure, "Союзники (чистый опыт): 12345"},
    {ctl::Label_exp_enemies_pure, "Противники (чистый опыт): 12345"},
    {ctl::Label_map_name, "Карта:"},
    {ctl::Label_map, "Эль-Халлуф, штурм"},
    {ctl::Label_battle_time, "Время:"},
    {ctl::Label_time, "21.11.2019 14:35:10"},
    {ctl::Label_battle_result, "Результат:"},
    {ctl::Label_isWinner, "Поражение"},
    {ctl::Label_battle_type, "Тип боя:"},
    {ctl::Label_battleType, "генеральное сражение"},
    {ctl::Label_double_click_help, "Двойной клик на имя игрока или клан для открытия профиля на оф. сайте"},
    {ctl::Label_replayVersionXml, "World of Tanks v.1.5.0.4 #1234"},
    {ctl::Label_shots_count, "Выстрелов:"},
    {ctl::Label_direct_hits, "прямых попаданий:"},
    {ctl::Label_he_hits_count, "фугасных поврежд.:"},
    {ctl::Label_piercing_count, "Пробитий:"},
    {ctl::Label_damage_dealt, "Урона нанёс:"},
    {ctl::Label_hits_got, "Попаданий получил:"},
    {ctl::Label_damage_got_potential, "Урона получил/потенциал.:"},
    {ctl::Label_enemies_spotted, "Обнаружил:"},
    {ctl::Label_assisted_radio, "Насветил:"},
    {ctl::Label_assisted_track, "Урон по загуслен.:"},
    {ctl::Label_tanks_damaged, "Повредил:"},
    {ctl::Label_tanks_destroyed, "Уничтожил:"},
    {ctl::Label_capture_points, "Очков захвата:"},
    {ctl::Label_dropped_points, "Захвата сбил:"},
    {ctl::Label_life_battle_time, "Прожил/Бой длился:"},
    {ctl::Label_mileage_lb, "Пробег:"},
    {ctl::Label_killed_by, "Убит игроком:"},
    {ctl::Label_killerID, "Player_With_A_Long_Name"},
    {ctl::Label_is_premium, "Премиум?"},
    {ctl::Label_exp, "Опыта:"},
    {ctl::Label_exp_penalty_lb, "Штрафа за союз.урон:"},
    {ctl::Label_free_exp, "Свободного:"},
    {ctl::Label_income, "Серебра:"},
    {ctl::Label_income_penalty, "Штрафа за союз.урон:"},
    {ctl::Label_income_contribution, "Компенсация:"},
    {ctl::Label_repair_cost, "Авторемонт:"},
    {ctl::Label_load_cost, "Автопополнение БК:"},
    {ctl::Label_equip_cost, "Автоснаряжение:"},
    {ctl::Label_income_total, "Итого:"},
    {ctl::Label_credits, "123 456"},
    {ctl::Label_lifetime_duration, "6:40 / 7:12"},
    {ctl::Label_m_authors_statistics, "Статистика автора реплея"},
    {ctl::Label_m_wins_batlles_count, "Побед/Боёв:"},
    {ctl::Label_m_total_avg1, "Суммарно/В среднем"},
    {ctl::Label_m_total_avg2, "Суммарно/В среднем"},
    {ctl::Label_m_shots_count, "Выстрелов:"},
    {ctl::Label_m_he_hits, "Фугасных повреждений:"},
    {ctl::Label_m_hits_count, "Попаданий:"},
    {ctl::Label_m_accuracy_lb, "Точность:"},
    {ctl::Label_m_piercing_count, "Пробитий:"},
    {ctl::Label_m_damage_dealt, "Урона нанёс:"},
    {ctl::Label_m_avg_dmg_per_shot, "Средний урон за выстрел:"},
    {ctl::Label_m_damage_received, "Урона получил:"},
    {ctl::Label_m_shots_received, "Попаданий получил:"},
    {ctl::Label_m_avg_dmg_got, "Средн. ур. за получ. попад.:"},
    {ctl::Label_m_potential_damage_got, "Потенц.урона:"},
    {ctl::Label_m_avg_dmg_pot_got, "Сред. потенциал. за попад.:"},
    {ctl::Label_m_dmg_rec_to_pot1, "Отношение потенц. урона"},
    {ctl::Label_m_dmg_rec_to_pot2, "к полученному:"},
    {ctl::Label_m_spotted_lb, "Обнаружил:"},
    {ctl::Label_m_radio, "Насветил:"},
    {ctl::Label_m_track, "Урон по загусл.:"},
    {ctl::Label_m_damaged_lb, "Повредил:"},
    {ctl::Label_m_destroyed_lb, "Уничтожил:"},
    {ctl::Label_m_capture_points, "Очков захвата:"},
    {ctl::Label_m_dropped_points, "Очков защиты:"},
    {ctl::Label_m_lifetime_lb, "Прожил:"},
    {ctl::Label_m_lifetime_perc, "Прожил % боя:"},
    {ctl::Label_m_survived, "Выживаемость:"},
    {ctl::Label_m_mileage_lb, "Пробег:"},
    {ctl::Label_m_exp_lb, "Опыта:"},
    {ctl::Label_m_income, "Серебра:"},
    {ctl::Label_m_refill, "Пополнение БК:"},
    {ctl::Label_m_repair_lb, "Ремонт:"},
    {ctl::Label_m_equip_lb, "Снаряжение:"},
    {ctl::Label_m_income_total, "Прибыль:"},
    {ctl::Label_m_battles, "7/12  (58,33%)"},
    {ctl::Label_m_dmg, "123 456 / 10 288,00"},
    {ctl::Label_m_profit, "-1 234 567 / -102 880,58"},
    {ctl::ed_AllReplaysFolder, "/home/user/replays"},
    {ctl::StatusBar, "Текущий реплей: 20191121_1435_ussr-R04_T-34.wotreplay"},
};

class LayoutTest : public ::testing::Test, public WindowFixture {
protected:
    LayoutTest() {
        for (const auto& caption : kCaptions) window.setText(caption.control, QString::fromUtf8(caption.text));
        for (int c = 0; c < 10; ++c) {
            window.grid(ctl::AlliesGrid).setCell(c, 0, QStringLiteral("Заг%1").arg(c));
            window.grid(ctl::AlliesGrid).setCell(c, 1, QStringLiteral("Игрок"));
        }
    }

    // Visible controls that stick out of their parent, cover a sibling or cut their own text.
    QStringList faults(QWidget* root) {
        QStringList found;
        QList<QWidget*> controls;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || !w->isVisible()) continue;
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
                !qobject_cast<QComboBox*>(w) && !qobject_cast<GridWidget*>(w))
                continue;
            controls.append(w);
            const QString name = w->objectName();
            if (!w->parentWidget()->rect().contains(w->geometry())) found.append(name + " outside its parent");
            auto* label = qobject_cast<QLabel*>(w);
            if (label && !label->wordWrap() && label->sizeHint().width() > label->width())
                found.append(name + " text cut");
            if (label && label->wordWrap() && label->heightForWidth(label->width()) > label->height())
                found.append(name + " wrapped text cut");
            if (auto* button = qobject_cast<QAbstractButton*>(w);
                button && button->sizeHint().width() > button->width())
                found.append(name + " caption cut");
        }
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j)
                if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                    controls[i]->geometry().intersects(controls[j]->geometry()))
                    found.append(controls[i]->objectName() + " overlaps " + controls[j]->objectName());
        return found;
    }

    void shoot(QWidget* widget, const QString& name) {
        const QString folder = qEnvironmentVariable("VANTREL_SCREENSHOT_DIR");
        if (!folder.isEmpty()) widget->grab().save(QDir(folder).filePath(name + ".png"));
    }
};

TEST_F(LayoutTest, NothingOverlapsOrIsCutAtTheMinimumSize) {
    TVantrelForm& f = form();
    f.show();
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
        if (v.subTabs) window.setCurrentTab(*v.subTabs, *v.subPage);
        QApplication::processEvents();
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
