/*
 * Sets up a window that looks as if a small series had just been run, so tests can work on
 * finished tables without reading replays. The constructor creates the controls, points the
 * context at the temporary folder, loads the default texts, overrides those the tests depend on
 * and then fills six tables through fillGrid. That order matters: texts can be set only on
 * existing controls, and the overrides must come after the language load to last.
 */
#include "series_fixture.h"
#include "model/control_names.h"

#include "model/language_load.h"

namespace vantrel::testing {

// A battle cell packs three parts split by semicolons: the figure, a mark and whether the player
// survived. "1234;+1;false" is thus a best result of 1234 by a player who died. The second player
// has an empty cell for a battle not played, and a name with characters that HTML must escape.
std::vector<QStringList> ExperienceRows() {
    return {
        {"Дата", "", "21.11.2019;14:35", "22.11.2019;09:05", "Суммарно", "В среднем"},
        {"Карта", "", "Химмельсдорф", "Прохоровка, штурм", "Нажмите для сортировки", ""},
        {"", "Техника", "Победа", "Поражение", "Боёв: 2, побед: 1", "1/0/1  50%"},
        {"Player_1", "T-34", "1234;+1;false", "800;-1;true", "2034", "1017"},
        {"Ник <b>&\"", "ИС-3", "900;0;true", "", "900", "900"},
    };
}

SeriesFixture::SeriesFixture() {
    CreateWindowControls(window);
    context.programDir = folder.path();
    // The Russian defaults (no tanks.ini in the folder), then the texts the tables need.
    LanguagesLoad(context, QStringLiteral("ru"));
    window.setText(ctl::SeriesReplays, "Серия боёв");
    window.setText(ctl::MultiExp, "Опыт");
    window.setText(ctl::MultiFrags, "Фраги");
    window.setText(ctl::MultiDamage, "Урон");
    window.setText(ctl::MultiSupport, "Помощь");
    window.setText(ctl::MultiShots, "Стрельба");
    window.setText(ctl::MultiTotal, "Итого");
    window.setText(ctl::Label_common_win, "Победа");
    window.setText(ctl::Label_common_draw, "Ничья");
    window.setText(ctl::Label_common_defeat, "Поражение");
    window.setText(ctl::Label_PathPlayerSearch, "http://worldoftanks.example/community/accounts/#wot&at_search=");

    // The experience table has two battles and two players; the four tables after it have one of
    // each.
    fillGrid(ctl::SeriesGridExp, ExperienceRows());
    fillGrid(ctl::SeriesGridFrags, {{"Дата", "", "21.11.2019;14:35"},
                                    {"Карта", "", "Химмельсдорф"},
                                    {"", "Техника", "Ничья"},
                                    {"Player_1", "T-34", "3;+1;true"}});
    fillGrid(ctl::SeriesGridDamage, {{"Дата", "", "21.11.2019;14:35"},
                                     {"Карта", "", "Химмельсдорф"},
                                     {"", "Техника", "Старая версия"},
                                     {"Player_1", "T-34", "error;0;TRUE"}});
    fillGrid(ctl::SeriesGridSupport, {{"Дата", "", "21.11.2019;14:35"},
                                      {"Карта", "", "Химмельсдорф"},
                                      {"", "Техника", "Победа"},
                                      {"Player_1", "T-34", "350 / 120;0;true"}});
    fillGrid(ctl::SeriesGridShots, {{"Дата", "", "21.11.2019;14:35"},
                                    {"Карта", "", "Химмельсдорф"},
                                    {"", "Техника", "Победа"},
                                    {"Player_1", "T-34", "12 - 7/9 (1);0;true"}});
    fillGrid(
        ctl::SeriesGridSummary,
        {{"Ник", "Суммарно опыта", "Средний опыт"}, {"Player_1", "2034", "1017"}, {"Ник <b>&\"", "900", "2,33"}});
}

// Takes the width from the first row, so there must be at least one row and the first should be as
// wide as the rest. The size is set before any text is assigned, so that the rows exist when they
// are filled.
void SeriesFixture::fillGrid(GridId name, const std::vector<QStringList>& rows) {
    StringGrid& grid = window.grid(name);
    grid.setRowCount(int(rows.size()));
    grid.setColumnCount(int(rows.front().size()));
    for (int r = 0; r < int(rows.size()); ++r) grid.assignRow(r, rows[std::size_t(r)]);
}

}  // namespace vantrel::testing
