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
#include "window_fixture.h"

namespace vantrel {
namespace {

using testing::WindowFixture;

// The Russian captions, the longest texts the window shows by default.
const char* const kCaptions[][2] = {
    {"SingleReplay", "Один бой"},
    {"Commands", "Командные достижения"},
    {"Details", "Подробно"},
    {"SeriesReplays", "Серия боёв"},
    {"MultiExp", "Опыт"},
    {"MultiFrags", "Фраги"},
    {"MultiDamage", "Урон"},
    {"MultiSupport", "Помощь"},
    {"MultiShots", "Стрельба"},
    {"MultiTotal", "Итого"},
    {"MultiSummary", "Дополнительно"},
    {"ts_ReplaysList", "Управление реплеями"},
    {"ts_AllReplays", "Все реплеи"},
    {"ts_FavoriteReplays", "Избранное"},
    {"Options", "Настройки"},
    {"ViewReplay", "Просмотреть реплей"},
    {"OpenReplay", "Открыть"},
    {"About", "О программе"},
    {"SeriesAnalysisButton", "Начать"},
    {"HTMLExport", "Экспорт htm"},
    {"XlsExport", "Экспорт xls"},
    {"Label_m_drop_files_here", "Перетащите реплеи в окно программы"},
    {"bt_Refresh", "Обновить"},
    {"bt_AddToFavorites", "В избранное"},
    {"bt_ProcessInVT", "Просмотреть рез-ты"},
    {"bt_DeleteSelected", "Удалить"},
    {"gp_options_multi", "Отображение серии боёв"},
    {"gp_options_rep_mng", "Управление реплеями"},
    {"gp_options_export", "Экспорт результатов серии боёв"},
    {"MultiAdditional", "Собирать всю информацию по автору"},
    {"MultiGroupPlayers", "Группировать по боям"},
    {"MultiToBegin", "\"Итого\" в начало"},
    {"cb_AutoProcessReplays", "Автообработка"},
    {"cb_export_enemies", "Экспортировать рез-ты противников"},
    {"Label_opt_collect_user_data", "(включая кол-во выстрелов, урон по танку игрока, серебро и т.д.)"},
    {"Label_opt_group_by_battle", "(игнорировать участие игроков в предыдущих боях)"},
    {"Label_opt_summary_to_begin",
     "(перенести колонки с суммарными и средними показателями в начало таблиц)"},
    {"Label_opt_auto_proceed", "(при запуске обрабатывать папку с реплеями и переключаться на вкладку)"},
    {"Label_opt_export_enemies",
     "(при обработке серии боев в папке с программой создастся htm файл с результатами обеих команд)"},
    {"bt_UpdateTankNames", "Обновить названия танков"},
    {"Label_exp_allies_pure", "Союзники (чистый опыт): 12345"},
    {"Label_exp_enemies_pure", "Противники (чистый опыт): 12345"},
    {"Label_map_name", "Карта:"},
    {"Label_map", "Эль-Халлуф, штурм"},
    {"Label_battle_time", "Время:"},
    {"Label_time", "21.11.2019 14:35:10"},
    {"Label_battle_result", "Результат:"},
    {"Label_isWinner", "Поражение"},
    {"Label_battle_type", "Тип боя:"},
    {"Label_battleType", "генеральное сражение"},
    {"Label_double_click_help", "Двойной клик на имя игрока или клан для открытия профиля на оф. сайте"},
    {"Label_replayVersionXml", "World of Tanks v.1.5.0.4 #1234"},
    {"Label_shots_count", "Выстрелов:"},
    {"Label_direct_hits", "прямых попаданий:"},
    {"Label_he_hits_count", "фугасных поврежд.:"},
    {"Label_piercing_count", "Пробитий:"},
    {"Label_damage_dealt", "Урона нанёс:"},
    {"Label_hits_got", "Попаданий получил:"},
    {"Label_damage_got_potential", "Урона получил/потенциал.:"},
    {"Label_enemies_spotted", "Обнаружил:"},
    {"Label_assisted_radio", "Насветил:"},
    {"Label_assisted_track", "Урон по загуслен.:"},
    {"Label_tanks_damaged", "Повредил:"},
    {"Label_tanks_destroyed", "Уничтожил:"},
    {"Label_capture_points", "Очков захвата:"},
    {"Label_dropped_points", "Захвата сбил:"},
    {"Label_life_battle_time", "Прожил/Бой длился:"},
    {"Label_mileage_lb", "Пробег:"},
    {"Label_killed_by", "Убит игроком:"},
    {"Label_killerID", "Player_With_A_Long_Name"},
    {"Label_is_premium", "Премиум?"},
    {"Label_exp", "Опыта:"},
    {"Label_exp_penalty_lb", "Штрафа за союз.урон:"},
    {"Label_free_exp", "Свободного:"},
    {"Label_income", "Серебра:"},
    {"Label_income_penalty", "Штрафа за союз.урон:"},
    {"Label_income_contribution", "Компенсация:"},
    {"Label_repair_cost", "Авторемонт:"},
    {"Label_load_cost", "Автопополнение БК:"},
    {"Label_equip_cost", "Автоснаряжение:"},
    {"Label_income_total", "Итого:"},
    {"Label_credits", "123 456"},
    {"Label_lifetime_duration", "6:40 / 7:12"},
    {"Label_m_authors_statistics", "Статистика автора реплея"},
    {"Label_m_wins_batlles_count", "Побед/Боёв:"},
    {"Label_m_total_avg1", "Суммарно/В среднем"},
    {"Label_m_total_avg2", "Суммарно/В среднем"},
    {"Label_m_shots_count", "Выстрелов:"},
    {"Label_m_he_hits", "Фугасных повреждений:"},
    {"Label_m_hits_count", "Попаданий:"},
    {"Label_m_accuracy_lb", "Точность:"},
    {"Label_m_piercing_count", "Пробитий:"},
    {"Label_m_damage_dealt", "Урона нанёс:"},
    {"Label_m_avg_dmg_per_shot", "Средний урон за выстрел:"},
    {"Label_m_damage_received", "Урона получил:"},
    {"Label_m_shots_received", "Попаданий получил:"},
    {"Label_m_avg_dmg_got", "Средн. ур. за получ. попад.:"},
    {"Label_m_potential_damage_got", "Потенц.урона:"},
    {"Label_m_avg_dmg_pot_got", "Сред. потенциал. за попад.:"},
    {"Label_m_dmg_rec_to_pot1", "Отношение потенц. урона"},
    {"Label_m_dmg_rec_to_pot2", "к полученному:"},
    {"Label_m_spotted_lb", "Обнаружил:"},
    {"Label_m_radio", "Насветил:"},
    {"Label_m_track", "Урон по загусл.:"},
    {"Label_m_damaged_lb", "Повредил:"},
    {"Label_m_destroyed_lb", "Уничтожил:"},
    {"Label_m_capture_points", "Очков захвата:"},
    {"Label_m_dropped_points", "Очков защиты:"},
    {"Label_m_lifetime_lb", "Прожил:"},
    {"Label_m_lifetime_perc", "Прожил % боя:"},
    {"Label_m_survived", "Выживаемость:"},
    {"Label_m_mileage_lb", "Пробег:"},
    {"Label_m_exp_lb", "Опыта:"},
    {"Label_m_income", "Серебра:"},
    {"Label_m_refill", "Пополнение БК:"},
    {"Label_m_repair_lb", "Ремонт:"},
    {"Label_m_equip_lb", "Снаряжение:"},
    {"Label_m_income_total", "Прибыль:"},
    {"Label_m_battles", "7/12  (58,33%)"},
    {"Label_m_dmg", "123 456 / 10 288,00"},
    {"Label_m_profit", "-1 234 567 / -102 880,58"},
    {"ed_AllReplaysFolder", "/home/user/replays"},
    {"StatusBar", "Текущий реплей: 20191121_1435_ussr-R04_T-34.wotreplay"},
};

class LayoutTest : public ::testing::Test, public WindowFixture {
protected:
    LayoutTest() {
        for (const auto& caption : kCaptions) window.setText(caption[0], QString::fromUtf8(caption[1]));
        for (int c = 0; c < 10; ++c) {
            window.grid("AlliesGrid").setCell(c, 0, QStringLiteral("Заг%1").arg(c));
            window.grid("AlliesGrid").setCell(c, 1, QStringLiteral("Игрок"));
        }
    }

    // Visible controls that stick out of their parent, cover a sibling or cut their own text.
    QStringList faults(QWidget* root) {
        QStringList found;
        QList<QWidget*> controls;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || !w->isVisible()) continue;
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) &&
                !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<GridWidget*>(w))
                continue;
            controls.append(w);
            const QString name = w->objectName();
            if (!w->parentWidget()->rect().contains(w->geometry()))
                found.append(name + " outside its parent");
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
        const char *tab, *page, *subTabs, *subPage;
    } views[] = {
        {"AnalyseType", "SingleReplay", "SingleReplayResults", "Commands"},
        {"AnalyseType", "SingleReplay", "SingleReplayResults", "Details"},
        {"AnalyseType", "SeriesReplays", "Multi", "MultiExp"},
        {"AnalyseType", "SeriesReplays", "Multi", "MultiSummary"},
        {"AnalyseType", "ts_ReplaysList", "pc_ReplaysList", "ts_AllReplays"},
        {"AnalyseType", "Options", nullptr, nullptr},
    };
    for (const auto& v : views) {
        window.setCurrentTab(v.tab, v.page);
        if (v.subTabs) window.setCurrentTab(v.subTabs, v.subPage);
        QApplication::processEvents();
        const QString view = QString::fromLatin1(v.subPage ? v.subPage : v.page);
        shoot(&f, view);
        const QStringList found = faults(&f);
        EXPECT_TRUE(found.isEmpty()) << view.toStdString() << ":\n" << found.join("\n").toStdString();
    }
}

TEST_F(LayoutTest, TheAboutBoxFitsItsTexts) {
    const char* const texts[][2] = {
        {"TAboutBox", "О программе"},
        {"Label_product_desc", "Vantrel World of Tanks"},
        {"Label_author", "Автор:"},
        {"Label_comment1", "Программа написана для облегчения  сбора статы по ротным боям клана"},
        {"Label_comment2", "Проверенные версии: 8.11 - 1.5.0"},
        {"Label_comment3", "Найти последнюю версию, оставить отзывы или предложения можно тут:"},
        {"Label_LinkToClanThread", "Тема программы на сайте клана"},
        {"Label_LinkToForumThread", "Тема программы на официальном форуме"},
        {"Label_fund", "И поддержать тут ;)"},
        {"Label_thanks_to", "Благодарности:"},
    };
    for (const auto& text : texts) window.setText(text[0], QString::fromUtf8(text[1]));
    TAboutBox box(context, handlers);
    box.show();
    QApplication::processEvents();
    shoot(&box, "TAboutBox");
    const QStringList found = faults(&box);
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

}  // namespace
}  // namespace vantrel
