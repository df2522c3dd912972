/*
 * Writes the shown series as one HTML page with tabs, plus a CSV of the summary beside it.
 * HTMLExportClick wraps ExportHTMLNew, which asks for the file, gathers the lines of the page
 * through the Append functions, writes both files and opens the page. The Append functions only
 * add lines to the list they are given, so the order of the calls is the order in the page. Tabs
 * switch by CSS alone, which ties the order of the tab blocks to the style rules.
 */
#include "export/html_export.h"

#include <QFile>
#include <QUrl>

#include "export/export_destination.h"
#include "export/series_export_tables.h"
#include "export/summary_csv.h"
#include "export/text_lines_file.h"
#include "base/conversion_error.h"
#include "base/program_dir.h"
#include "base/user_locale.h"
#include "model/enemies_table.h"
#include "model/file_failure_texts.h"
#include "model/portal_holders.h"
#include "model/control_names.h"
#include "series/additional_finalize.h"
#include "series/author_page_layout.h"

namespace vantrel {
namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Class of a title cell: a battle's outcome title takes its outcome's colour;
// every other title cell, a battle without figures too, is grey.
QString titleClass(const SeriesCell& cell) {
    // Both conditions are needed: an outcome cell whose battle is not counted must not take a win
    // or defeat colour.
    if (cell.kind != SeriesCell::Kind::Outcome || cell.state != BattleState::Counted)
        return QStringLiteral("grayed");
    switch (cell.outcome) {
    case BattleOutcome::Win:
        return QStringLiteral("win");
    case BattleOutcome::Draw:
        return QStringLiteral("standoff");
    case BattleOutcome::Defeat:
        break;
    }
    return QStringLiteral("defeat");
}

// A date title is its day, a line break and its time.
QString titleText(const SeriesCell& cell) {
    // Day and time are escaped apart from each other, so the <br> between them stays markup.
    if (cell.kind == SeriesCell::Kind::Date)
        return escaped(cell.value) + QStringLiteral("<br>") + escaped(cell.time);
    return escaped(cell.value);
}

QString markedCell(const SeriesCell& cell, const QString& rowClass) {
    // The alive flag has three states: without a value the cell keeps the stripe colour of its
    // row, otherwise it shows survived or died. The mark is separate and colours the text inside,
    // so a cell can be green for survival and still carry the red of a lowest figure.
    const QString cellClass =
        !cell.alive ? rowClass : (*cell.alive ? QStringLiteral("survived") : QStringLiteral("died"));
    const QString markAttribute = cell.mark == kLowestMark    ? QStringLiteral(" class=\"min\"")
                                  : cell.mark == kHighestMark ? QStringLiteral(" class=\"max\"")
                                                              : QString();
    return QStringLiteral("<td class=\"%1\"><p%2>%3</p></td>").arg(cellClass, markAttribute, escaped(cell.value));
}

// Takes the row's index in the sheet, fixed rows included: with one heading row, the first player
// is row 1 and "odd".
QString rowClassOf(int row) { return row % 2 == 0 ? QStringLiteral("even") : QStringLiteral("odd"); }

// A player's name linked to the portal's player search.
QString nameCell(const QString& rowClass, const QString& search, const QString& name) {
    // The name stands twice in different forms: percent-encoded in the address and HTML-escaped as
    // the visible text. All values go into one arg call, since chained calls could take a "%20"
    // from an encoded name for a place marker. The search text must already be escaped.
    return QStringLiteral("<td class=\"%1\"><a href=\"%2%3\">%4</a></td>")
        .arg(rowClass, search, QString::fromLatin1(QUrl::toPercentEncoding(name)), escaped(name));
}

// The first tab is shown until a link picks another: it stands last, so the
// pick of any tab before it can hide it, and a smaller tab never shows the
// first one through.
template <typename AppendTable>
void appendTab(QStringList& lines, const char* id, bool first, AppendTable appendTable) {
    // The anchor must come directly before its div, because the rule ".tabs:target+.tab" shows
    // only the element right after the link's target.
    lines << QStringLiteral("<a class=\"tabs\" id=\"%1\"></a>").arg(QLatin1String(id));
    lines << (first ? QStringLiteral("<div class=\"tab first\">") : QStringLiteral("<div class=\"tab\">"));
    appendTable();
    lines << QStringLiteral("</div>");
}

// The text is inserted as it is, so callers escape it first.
QString boldIf(bool bold, const QString& text) {
    return bold ? QStringLiteral("<b>") + text + QStringLiteral("</b>") : text;
}

const QString kPageFilter = QStringLiteral("HTML (*.htm *.html)");

// Link ids of the five tabs, in the order of the series tables.
constexpr const char* kTabIds[] = {"exp", "frg", "dmg", "sup", "sht"};
// The last three ids must differ from one another and from those in kTabIds, or two links would
// lead to the same tab.
constexpr const char kSummaryTabId[] = "tot";
constexpr const char kAuthorTabId[] = "add";
constexpr const char kEnemiesTabId[] = "enm";

}  // namespace

// Writes a sheet of players as a table: the fixed rows become title cells, then each player row
// has a linked name in column 0, a plain cell in column 1 and figures from column 2 on. A sheet
// with player rows needs at least one column, as column 0 is read without a check.
void AppendGridHTML(QStringList& lines, const SeriesSheet& sheet, const QString& playerSearch) {
    const int fixedRows = sheet.fixedRows();
    const int columns = sheet.columns();
    lines << QStringLiteral("<table border=\"2\" align=\"center\" cellspacing=\"0\" rules=\"all\">");

    // The second condition covers a sheet with fewer rows than its count of fixed rows.
    for (int r = 0; r < fixedRows && r < sheet.rows(); ++r) {
        lines << QStringLiteral("<tr>");
        for (int c = 0; c < columns; ++c) {
            const SeriesCell& cell = sheet.at(c, r);
            lines << QStringLiteral("<th class=\"%1\">%2</th>").arg(titleClass(cell), titleText(cell));
        }
        lines << QStringLiteral("</tr>");
    }

    // Escaped once here, since nameCell inserts it into the href unchanged.
    const QString search = escaped(playerSearch);
    for (int r = fixedRows; r < sheet.rows(); ++r) {
        lines << QStringLiteral("<tr>");
        const QString rowClass = rowClassOf(r);
        lines << nameCell(rowClass, search, sheet.at(0, r).value);
        if (columns > 1)
            lines << QStringLiteral("<td class=\"%1\">%2</td>").arg(rowClass, escaped(sheet.at(1, r).value));
        for (int c = 2; c < columns; ++c) {
            const SeriesCell& cell = sheet.at(c, r);
            // Only figures can carry a mark or the survival colour; other kinds show their text in
            // the stripe colour of the row.
            lines << (cell.kind == SeriesCell::Kind::Figure
                          ? markedCell(cell, rowClass)
                          : QStringLiteral("<td class=\"%1\">%2</td>").arg(rowClass, escaped(cell.value)));
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
}

// Differs from AppendGridHTML in that only row 0 gives headings, the name stands in
// kEnemyNameColumn, and survival colours any other cell that has the flag, whatever its kind;
// marks are not shown.
void AppendEnemiesHTML(QStringList& lines, const SeriesSheet& sheet, const QString& playerSearch) {
    lines << QStringLiteral("<table border=\"2\" align=\"center\" cellspacing=\"0\" rules=\"all\">");
    lines << QStringLiteral("<tr>");
    for (int c = 0; c < sheet.columns(); ++c)
        lines << QStringLiteral("<th class=\"grayed\">%1</th>").arg(escaped(sheet.at(c, 0).value));
    lines << QStringLiteral("</tr>");
    const QString search = escaped(playerSearch);
    for (int r = sheet.fixedRows(); r < sheet.rows(); ++r) {
        lines << QStringLiteral("<tr>");
        const QString rowClass = rowClassOf(r);
        for (int c = 0; c < sheet.columns(); ++c) {
            const SeriesCell& cell = sheet.at(c, r);
            if (c == kEnemyNameColumn) {
                lines << nameCell(rowClass, search, cell.value);
                continue;
            }
            const QString cellClass = !cell.alive   ? rowClass
                                      : *cell.alive ? QStringLiteral("survived")
                                                    : QStringLiteral("died");
            lines << QStringLiteral("<td class=\"%1\">%2</td>").arg(cellClass, escaped(cell.value));
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
}

// Lays the author's figures out as two caption and value pairs per row, four columns in all, from
// the layout arrays of the author page.
void AppendAuthorHTML(QStringList& lines, const WindowState& window, const AuthorCounters& counters) {
    const AuthorPageTexts values = AuthorStatisticsTexts(window, counters);
    auto text = [&](Control label) { return escaped(window.text(label)); };
    lines << QStringLiteral("<table border=\"2\" align=\"center\" cellspacing=\"0\" rules=\"all\">");
    lines << QStringLiteral("<tr><th class=\"grayed\" colspan=\"4\">%1</th></tr>").arg(text(kAuthorPageTitle));
    lines << QStringLiteral(
                 "<tr><th class=\"grayed\"></th><th class=\"grayed\">%1</th>"
                 "<th class=\"grayed\"></th><th class=\"grayed\">%2</th></tr>")
                 .arg(text(kAuthorPageLeftHeader), text(kAuthorPageRightHeader));
    auto cells = [&](const AuthorPageRow& row, const QString& rowClass) {
        // A layout row without a value gets an empty cell, which keeps the four columns aligned.
        const QString value = row.value ? escaped(values.text(*row.value)) : QString();
        return QStringLiteral("<td class=\"%1\">%2</td><td class=\"%1\">%3</td>")
            .arg(rowClass, boldIf(row.bold, text(row.caption)), boldIf(row.bold, value));
    };
    // The index runs over the left array and reads the right one too, so the right one must have
    // at least as many rows; further right rows would not be shown.
    for (std::size_t i = 0; i < std::size(kAuthorPageLeft); ++i) {
        // Adding 1 counts the heading as row 0, so the first row is "odd", as in a sheet with one
        // fixed row.
        const QString rowClass = rowClassOf(int(i) + 1);
        lines << QStringLiteral("<tr>") + cells(kAuthorPageLeft[i], rowClass) +
                     cells(kAuthorPageRight[i], rowClass) + QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
}

// Runs the export in a fixed order: refuse an empty series, ask for the file, build the page and
// the CSV in memory, write them, open the page. A ConversionError thrown on the way is left to
// HTMLExportClick.
void ExportHTMLNew(AppContext& context, ShownSeries& series, const LocalClock& clock) {
    WindowState& window = context.window;
    if (series.sheets().empty()) {
        context.desktop.showMessage(kTableEmptyMessage);
        return;
    }
    // Asked first, so a cancelled dialog leaves everything as it was.
    const std::optional<QString> path = ChooseExportFile(
        context, window.text(ctl::HTMLExport), SeriesExportFileName(clock(), QStringLiteral("htm")), kPageFilter);
    if (!path) return;
    // A leftover of older exports; whether it goes away does not matter.
    QFile::remove(besideProgram(context.programDir, QStringLiteral("table.htm")));
    series.EmptySortHints();
    const SeriesSheets sheets = ExportedSheets(series.sheets());

    // The order of the tab rules matters. The two ".tabs:target" rules for ".first" weigh the
    // same, so the later one wins: choosing "dmg" hides the first tab through "~", while choosing
    // "exp" matches both rules and the last shows it again. Tabs are positioned absolutely, so
    // they share one place on the page.
    QStringList lines = {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<title>") + escaped(window.text(ctl::SeriesReplays)) + QStringLiteral("</title>"),
        QStringLiteral("<style type=\"text/css\">"),
        QStringLiteral("a:link\t{\ttext-decoration: none;}"),
        QStringLiteral(".grayed \t{ background-color:#D2D2D2 }"),
        QStringLiteral(".win\t\t{ background-color:#00FF00 }"),
        QStringLiteral(".standoff \t{ background-color:#FFFF00 }"),
        QStringLiteral(".defeat \t{ background-color:#FF0000 }"),
        QStringLiteral(".even\t\t{ background-color:#EEEEDD }"),
        QStringLiteral(".odd\t\t{ background-color:#DDDDC8 }"),
        QStringLiteral(".survived\t{ background-color:#D8FFD8 }"),
        QStringLiteral(".died\t\t{ background-color:#FFD8D8 }"),
        QStringLiteral("p,td \t\t{ font-weight:bold }"),
        QStringLiteral(".min\t\t{ color:#FF0000 }"),
        QStringLiteral(".max\t\t{ color:#008000 }"),
        QStringLiteral("body {background-color:#D2D2D2;}"),
        QStringLiteral(".tabs {opacity:0;visibility:hidden;}"),
        QStringLiteral(".tab {visibility:hidden;position:absolute;}"),
        QStringLiteral(".tabs:target+.tab {opacity:1;visibility:visible;}"),
        QStringLiteral(".first {visibility:visible;}"),
        QStringLiteral(".tabs:target~.first {visibility:hidden;}"),
        QStringLiteral(".tabs:target+.first {visibility:visible;}"),
        QStringLiteral(
            ".tabsLink a{background-color:#478CFB;padding:5px;font:bold;color:#fff;text-decoration:none;"
            "-webkit-border-top-left-radius:10px;-webkit-border-top-right-radius:10px;"),
        QStringLiteral("-moz-border-radius-topleft:10px;-moz-border-radius-topright:10px;"
                       "border-top-left-radius:10px;border-top-right-radius:10px;}"),
        QStringLiteral("</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<div class=\"tabsLink\">"),
    };
    // Both conditions are settled once and used for the link and for the tab, so no link leads to
    // a tab that was left out.
    const bool enemies = ExportsCarryEnemies(window, sheets);
    const AuthorCounters author = series.authorCounters();
    const bool authorCounted = author[AuthorFigure::Battles] > 0;
    auto tabLink = [&](const char* id, Control tab) {
        lines << QStringLiteral("<a href=\"#%1\">%2</a>").arg(QLatin1String(id), escaped(window.text(tab)));
    };
    // kTabIds and kPlayerSeriesTabs are read by the same index, so a new player tab needs an id at
    // the same place.
    for (std::size_t i = 0; i < kPlayerSeriesTabs.size(); ++i) tabLink(kTabIds[i], kPlayerSeriesTabs[i]);
    tabLink(kSummaryTabId, kSummaryTab);
    if (authorCounted) tabLink(kAuthorTabId, kAuthorTab);
    if (enemies) tabLink(kEnemiesTabId, kEnemiesTab);
    lines << QStringLiteral("</div>");
    const QString search = SeriesPlayerSearch(window);
    // Starts at 1 because tab 0 is added last, although its link comes first; its ".first" div can
    // only be hidden by targets that stand before it.
    for (std::size_t i = 1; i < kPlayerSeriesTabs.size(); ++i)
        appendTab(lines, kTabIds[i], false, [&] { AppendGridHTML(lines, sheets.players[i], search); });
    appendTab(lines, kSummaryTabId, false, [&] { AppendGridHTML(lines, sheets.summary, search); });
    if (authorCounted) appendTab(lines, kAuthorTabId, false, [&] { AppendAuthorHTML(lines, window, author); });
    if (enemies) appendTab(lines, kEnemiesTabId, false, [&] { AppendEnemiesHTML(lines, sheets.enemies, search); });
    appendTab(lines, kTabIds[0], true, [&] { AppendGridHTML(lines, sheets.players[0], search); });
    lines << QStringLiteral("</body>") << QStringLiteral("</html>");

    // The summary goes beside the page, for spreadsheets on the web.
    const QStringList csv = SummaryCsvLines(sheets.summary, decimalSeparator(), SupportHalvesWords(window));
    // Both texts are complete before the first write, so an exception while building them leaves
    // no partial page. The CSV is tried only after the page was written; if it fails, the page
    // stays on disk but is not opened.
    std::optional<FileFailure> failure = WriteTextLinesFile(*path, lines);
    if (!failure) failure = WriteCsvFile(SummaryCsvPath(*path), csv);
    if (failure) {
        context.desktop.showMessage(FileFailureMessage(*failure, FileFailureTextsOf(window)));
        return;
    }
    context.desktop.open(*path);
}

// Turns a ConversionError into a message for the user; other exceptions pass through to the
// caller.
void HTMLExportClick(AppContext& context, ShownSeries& series, const LocalClock& clock) {
    try {
        ExportHTMLNew(context, series, clock);
    } catch (const ConversionError& error) {
        context.desktop.showMessage(error.message());
    }
}

}  // namespace vantrel
