/*
 * Builds the small finished series that the export tests read, and turns lists of cells into
 * sheets. The constructor prepares the window and the language first and then fills the tables:
 * experience with two battles and two players, the other player tables with one battle each and a
 * different kind of outcome or figure. An export calls back into EmptySortHints, which changes
 * these sheets and counts its calls, so tests can tell whether an export got that far.
 */
#include "exported_series.h"
#include "model/control_names.h"

#include "model/language_load.h"

namespace vantrel::testing {

// The longest row sets the width, so shorter rows are allowed; the cells they lack are never put.
// Note that put takes the column before the row.
SeriesSheet SheetOf(int fixedColumns, int fixedRows, const SheetRows& rows) {
    int columns = 0;
    for (const auto& row : rows) columns = std::max(columns, int(row.size()));
    SeriesSheet sheet(columns, int(rows.size()), fixedColumns, fixedRows);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[std::size_t(r)].size()); ++c)
            sheet.put(c, r, rows[std::size_t(r)][std::size_t(c)]);
    return sheet;
}

SeriesSheet TextSheetOf(int fixedColumns, int fixedRows, const std::vector<QStringList>& rows) {
    SheetRows cells;
    for (const QStringList& row : rows) {
        cells.emplace_back();
        for (const QString& text : row) cells.back().push_back(Text(text));
    }
    return SheetOf(fixedColumns, fixedRows, cells);
}

// The figures agree with each other: 1234 + 800 = 2034, and over two battles 1017. The second
// player has an empty cell for the second battle, so total and average are both 900. The sorting
// hint sits in column 4 of row 1, where EmptySortHints looks for it.
SheetRows ExperienceRows() {
    return {
        {Text("Дата"), Text(""), Date("21.11.2019", "14:35"), Date("22.11.2019", "09:05"), Text("Суммарно"),
         Text("В среднем")},
        {Text("Карта"), Text(""), Text("Химмельсдорф"), Text("Прохоровка, штурм"), Text("Нажмите для сортировки"),
         Text("")},
        {Text(""), Text("Техника"), Outcome("Победа", BattleOutcome::Win),
         Outcome("Поражение", BattleOutcome::Defeat), Text("Боёв: 2, побед: 1"), Text("1/0/1  50%")},
        {Text("Player_1"), Text("T-34"), Figure("1234", +1, false), Figure("800", -1, true), Text("2034"),
         Text("1017")},
        {Text("Ник <b>&\""), Text("ИС-3"), Figure("900", 0, true), Text(""), Text("900"), Text("900")},
    };
}

namespace {

// Three title rows and one player, without total columns.
SheetRows oneBattle(const SeriesCell& outcome, const SeriesCell& figure) {
    return {{Text("Дата"), Text(""), Date("21.11.2019", "14:35")},
            {Text("Карта"), Text(""), Text("Химмельсдорф")},
            {Text(""), Text("Техника"), outcome},
            {Text("Player_1"), Text("T-34"), figure}};
}

}  // namespace

ExportedSeries::ExportedSeries() {
    CreateWindowControls(window);
    // The context was created with an empty program folder; the path must be set before the
    // language load, which works from that folder.
    context.programDir = folder.path();
    // The Russian defaults (no tanks.ini in the folder), then the texts the tables need.
    LanguagesLoad(context, QStringLiteral("ru"));
    // Set after the language load so that it can't replace these texts.
    window.setText(ctl::SeriesReplays, "Серия боёв");
    window.setText(ctl::MultiExp, "Опыт");
    window.setText(ctl::MultiFrags, "Фраги");
    window.setText(ctl::MultiDamage, "Урон");
    window.setText(ctl::MultiSupport, "Помощь");
    window.setText(ctl::MultiShots, "Стрельба");
    window.setText(ctl::MultiTotal, "Итого");
    // Ends in "at_search=" because the page appends the encoded player name.
    window.setText(ctl::Label_PathPlayerSearch, "http://worldoftanks.example/community/accounts/#wot&at_search=");

    shown.players[ExpTable] = SheetOf(1, 3, ExperienceRows());
    shown.players[FragsTable] =
        SheetOf(1, 3, oneBattle(Outcome("Ничья", BattleOutcome::Draw), Figure("3", +1, true)));
    // "error" stands where a number is expected, so an export has to cope with a figure that is
    // plain text.
    shown.players[DamageTable] =
        SheetOf(1, 3, oneBattle(NoFigures("Старая версия", BattleState::OldVersion), Figure("error", 0, true)));
    shown.players[SupportTable] =
        SheetOf(1, 3, oneBattle(Outcome("Победа", BattleOutcome::Win), Figure("350 / 120", 0, true)));
    shown.players[ShotsTable] =
        SheetOf(1, 3, oneBattle(Outcome("Победа", BattleOutcome::Win), Figure("12 - 7/9 (1)", 0, true)));
    shown.summary = SheetOf(1, 1,
                            {{Text("Ник"), Text("Суммарно опыта"), Text("Средний опыт")},
                             {Text("Player_1"), Text("2034"), Text("1017")},
                             {Text("Ник <b>&\""), Text("900"), Text("2,33")}});
    // Only a title row: by default there are no enemies to export.
    shown.enemies = SheetOf(0, 1, {{Text("Дата"), Text("Карта"), Text("Ник")}});
}

void ExportedSeries::EmptySortHints() {
    ++hintsEmptied;
    for (SeriesSheet& sheet : shown.players) {
        // With the totals in front the hint is in column 2, right after the two title columns,
        // otherwise in the last column but one: 6 columns give 4. A one-battle sheet of 3 columns
        // gives 1, whose cell is empty already.
        const int column = shown.totalsInFront ? 2 : sheet.columns() - 2;
        // A sheet with fewer than two columns would give a negative index, and the hint needs a
        // second row to exist.
        if (column >= 0 && sheet.rows() > 1) sheet.put(column, 1, Text(""));
    }
}

}  // namespace vantrel::testing
