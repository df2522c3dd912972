/*
 * Checks how the menu of a table's columns and the hidden flag of each grid column follow from
 * three inputs: a ColumnSet, a parsed ColumnChoice and the titles in row 0 of the grid. Where the
 * columns depend on a run or on statistics, a test first writes row 0 through writeTitles and then
 * asks ColumnMenu for the entries. HiddenColumns gets the same inputs, so its flags can be held
 * against the menu's check marks. The last test also calls PlaceColumns directly, to see the ids
 * and defaults given to columns that a set does not name.
 */
#include "model/column_menu.h"

#include "model/language_load.h"
#include "window_texts_fixture.h"

namespace vantrel {
namespace {

class ColumnMenuTest : public testing::WindowTextsFixture {
protected:
    // The expected titles below are Russian, so the Russian texts are loaded before each test body
    // runs.
    ColumnMenuTest() { LanguagesLoad(context, QStringLiteral("ru")); }

    static const ColumnSet& set(const char* table) {
        const ColumnSet* found = ColumnSetNamed(QString::fromLatin1(table));
        EXPECT_NE(found, nullptr) << table;
        return *found;
    }
    // The choice must be a text that parses, because the result is dereferenced at once. The
    // default empty text is valid and leaves each column at its default.
    std::vector<ColumnMenuItem> menu(const char* table, GridId grid, const QString& choice = QString()) const {
        return ColumnMenu(set(table), *ColumnChoice::parse(choice), window.grid(grid), window);
    }
    static QStringList titles(const std::vector<ColumnMenuItem>& items) {
        QStringList texts;
        for (const ColumnMenuItem& item : items) texts.append(item.title);
        return texts;
    }
    // Row 0 of a table as a finished run or statistics write it.
    void writeTitles(GridId grid, const QStringList& titles) {
        // The grid becomes exactly as wide as the list of titles. The test of the hidden flags
        // relies on this, as it expects one flag for each entry of row 0.
        StringGrid& g = window.grid(grid);
        g.setColumnCount(int(titles.size()));
        for (int c = 0; c < int(titles.size()); ++c) g.setCell(c, 0, titles[c]);
    }
};

TEST_F(ColumnMenuTest, ListsEveryColumnOfEachTableByItsTitleWithoutTheColon) {
    // The archive's added columns close each list, unchecked: hidden until asked for.
    const QStringList catalogue = {"Время",      "Карта",        "Ник",    "Танк",       "Тип боя",   "Режим",
                                   "Исход",      "Выжил",        "Ст",     "Опыт",       "Чист.опыт", "Урон",
                                   "Фраги",      "Свет",         "Гусли",  "Серебра",    "Ремонт",    "Пополн.БК",
                                   "Снаряжение", "Чист.прибыль", "Версия", "Отметка, %", "Ср. урон",  "Отметки"};
    const QStringList team = {"Взв",  "Ник",  "Клан",  "Танк",    "Жив",    "Убил",       "Опыт",
                              "Урон", "Свет", "Гусли", "Отметки", "Оглуш.", "Урон+помощь"};
    // Ids expected to start unchecked, in one list for all the tables; an id that a table lacks
    // simply never matches.
    const QStringList added = {"markProgress", "movingAvgDamage", "marksOnGun", "marks", "stun", "combined"};
    const struct {
        const char* table;
        GridId grid;
        QStringList titles;
    } cases[] = {
        {"Catalogue", ctl::sg_AllReplays, catalogue},
        // Its titles end in ":" where the catalogue's do not.
        {"Favourites", ctl::sg_FavoriteReplays, catalogue},
        {"Teams", ctl::AlliesGrid, team},
        {"Teams", ctl::EnemiesGrid, team},
        {"Timeline", ctl::TimelineGrid, {"Время", "Событие", "Ник", "Танк", "Урон"}},
        // Before a run the series tables have no total yet: the tank alone.
        {"Series", ctl::SeriesGridDamage, {"Техника"}},
    };
    for (const auto& c : cases) {
        const auto items = menu(c.table, c.grid);
        EXPECT_EQ(titles(items), c.titles) << c.grid;
        for (const ColumnMenuItem& item : items) {
            EXPECT_EQ(item.checked, !added.contains(item.id)) << c.grid << " " << item.id.toStdString();
            EXPECT_TRUE(item.enabled) << c.grid << " " << item.id.toStdString();
        }
    }
    const auto items = menu("Catalogue", ctl::sg_AllReplays);
    EXPECT_FALSE(titles(items).contains("Путь")) << "the path column is never listed";
}

TEST_F(ColumnMenuTest, ColumnsPlacedByTheirWordsAreFoundWhereverTheyStand) {
    const QString total = window.text(ctl::Label_common_total), average = window.text(ctl::Label_common_avg);
    // Behind the battles, then (MultiToBegin) in front of them.
    for (const QStringList& row0 : {QStringList{"", "", "05.01", "06.01", total, average},
                                    QStringList{"", "", total, average, "05.01", "06.01"}}) {
        // The total stands at index 4 in the first row and at index 2 in the second, yet the menu
        // lists the tank, the total and the average in the same order both times.
        writeTitles(ctl::SeriesGridExp, row0);
        const auto items = menu("Series", ctl::SeriesGridExp, "-total");
        ASSERT_EQ(titles(items), QStringList({"Техника", total, average})) << row0.join('|').toStdString();
        EXPECT_FALSE(items[1].checked);
        const std::vector<bool> hidden =
            HiddenColumns(set("Series"), *ColumnChoice::parse("-total"), window.grid(ctl::SeriesGridExp), window);
        // One flag for each grid column, including the battles and the untitled ones, so the
        // flag's position must move with the total.
        std::vector<bool> expected(row0.size(), false);
        expected[std::size_t(row0.indexOf(total))] = true;
        EXPECT_EQ(hidden, expected);
    }

    const auto w = [&](LabelId holder) { return window.text(holder); };
    writeTitles(ctl::StatsGrid, {w(ctl::Label_stats_player), w(ctl::Label_stats_battles),
                                 w(ctl::Label_stats_together), w(ctl::Label_stats_wins_together),
                                 w(ctl::Label_stats_against), w(ctl::Label_stats_wins_against)});
    // One grid is read through two sets: with the same row 0, Players lists all six columns and
    // Stats just the battles.
    EXPECT_EQ(titles(menu("Players", ctl::StatsGrid)),
              QStringList({"Игрок", "Боёв", "Вместе", "Побед вместе, %", "Против", "Побед против, %"}));
    EXPECT_EQ(titles(menu("Stats", ctl::StatsGrid)), QStringList({"Боёв"})) << "only what the table has now";
}

TEST_F(ColumnMenuTest, TheLastShownColumnCannotBeHidden) {
    // Four of the five columns are hidden, which leaves damage as the last one shown. It is
    // checked but disabled, while the four hidden ones stay enabled so that they can be shown
    // again.
    auto items = menu("Timeline", ctl::TimelineGrid, "-time,-event,-player,-tank");
    ASSERT_EQ(items.size(), 5u);
    for (const ColumnMenuItem& item : items)
        EXPECT_EQ(item.enabled, !item.checked) << item.id.toStdString() << ": only the hidden ones can change";
    EXPECT_TRUE(items.back().checked);

    // A file that hides them all (written by hand) shows the default.
    const ColumnChoice all = *ColumnChoice::parse("-time,-event,-player,-tank,-damage");
    EXPECT_EQ(HiddenColumns(set("Timeline"), all, window.grid(ctl::TimelineGrid), window),
              std::vector<bool>(5, false));

    // The series keep their battles: the last choosable column may go.
    items = menu("Series", ctl::SeriesGridExp, "");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items.front().enabled);
}

TEST_F(ColumnMenuTest, NoMenuWhileALongOperationRuns) {
    window.setBusy(true);
    // With the window idle this table lists 24 columns, as the first test shows, so the empty menu
    // comes from the busy flag.
    EXPECT_TRUE(menu("Catalogue", ctl::sg_AllReplays).empty());
}

TEST_F(ColumnMenuTest, ATitledColumnTheSetDoesNotNameIsListedHiddenByDefault) {
    // As a build that adds a column to a table sees a choice that predates it.
    const ColumnSet older{"Older", {ctl::TimelineGrid}, {{"time", "timeline_time"}, {"damage", "s_grid_8"}}};
    const StringGrid& grid = window.grid(ctl::TimelineGrid);
    const std::vector<PlacedColumn> placed = PlaceColumns(older, grid, window);
    ASSERT_EQ(placed.size(), 5u);
    // A column outside the set takes the key of its title text as its id.
    EXPECT_EQ(placed[1].id, "timeline_event");
    EXPECT_FALSE(placed[1].shownByDefault);
    EXPECT_EQ(placed[1].title, "Событие");
    EXPECT_TRUE(placed[4].shownByDefault);
    EXPECT_EQ(HiddenColumns(older, ColumnChoice(), grid, window),
              std::vector<bool>({false, true, true, true, false}));
    // Such an id works in a choice like a named one: "+s_grid_2" shows the column at index 2, so
    // only those at 1 and 3 stay hidden.
    EXPECT_EQ(HiddenColumns(older, *ColumnChoice::parse("+s_grid_2"), grid, window),
              std::vector<bool>({false, true, false, true, false}));
}

}  // namespace
}  // namespace vantrel
