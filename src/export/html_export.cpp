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
#include "tables/cell_encoding.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Class of a title cell: an outcome word takes the colour of its column's
// outcome (row 2); every other title cell is grey. An empty text never counts
// as an outcome, so empty holders cannot colour empty title cells.
QString titleClass(const StringGrid& grid, int column, int row, const WindowState& window) {
    const QString defeat = window.text(ctl::Label_common_defeat);
    const QString draw = window.text(ctl::Label_common_draw);
    const QString win = window.text(ctl::Label_common_win);
    const QString& text = grid.cell(column, row);
    if (text.isEmpty() || (text != defeat && text != draw && text != win)) return QStringLiteral("grayed");
    const QString& outcome = grid.rowCount() > 2 ? grid.cell(column, 2) : text;
    if (outcome.isEmpty()) return QStringLiteral("grayed");
    if (outcome == defeat) return QStringLiteral("defeat");
    if (outcome == draw) return QStringLiteral("standoff");
    if (outcome == win) return QStringLiteral("win");
    return QStringLiteral("grayed");
}

// The date title's first ";" becomes a line break; later ones stay. The
// break is found in the cell's own text, so the ";" of a character reference
// that escaping makes is never taken for it.
QString titleText(const QString& cell) {
    const qsizetype sep = cell.indexOf(u';');
    if (sep < 0) return escaped(cell);
    return escaped(cell.left(sep)) + QStringLiteral("<br>") + escaped(cell.mid(sep + 1));
}

QString markedCell(const QString& cell, const QString& rowClass) {
    const std::optional<bool> alive = ReadCellAlive(cell);
    const QString cellClass = !alive ? rowClass : (*alive ? QStringLiteral("survived") : QStringLiteral("died"));
    const int mark = ReadCellMark(cell);
    const QString markAttribute = mark == -1  ? QStringLiteral(" class=\"min\"")
                                  : mark == 1 ? QStringLiteral(" class=\"max\"")
                                              : QString();
    return QStringLiteral("<td class=\"%1\"><p%2>%3</p></td>")
        .arg(cellClass, markAttribute, escaped(CellValue(cell)));
}

QString rowClassOf(int row) { return row % 2 == 0 ? QStringLiteral("even") : QStringLiteral("odd"); }

// A player's name linked to the portal's player search.
QString nameCell(const QString& rowClass, const QString& search, const QString& name) {
    return QStringLiteral("<td class=\"%1\"><a href=\"%2%3\">%4</a></td>")
        .arg(rowClass, search, QString::fromLatin1(QUrl::toPercentEncoding(name)), escaped(name));
}

template <typename AppendTable>
void appendTab(QStringList& lines, const char* id, bool first, AppendTable appendTable) {
    lines << QStringLiteral("<a class=\"tabs\" id=\"%1\"></a>").arg(QLatin1String(id));
    lines << (first ? QStringLiteral("<div class=\"tab\" style=\"visibility:visible\">")
                    : QStringLiteral("<div class=\"tab\">"));
    appendTable();
    lines << QStringLiteral("</div>");
}

const QString kPageFilter = QStringLiteral("HTML (*.htm *.html)");

// Link ids of the five tabs, in the order of the series tables.
constexpr const char* kTabIds[] = {"exp", "frg", "dmg", "sup", "sht"};
constexpr const char kEnemiesTabId[] = "enm";

}  // namespace

QString HtmlExportFileName(const QDateTime& localTime) {
    return QStringLiteral("ExportAllies_") + localTime.toString(QStringLiteral("yyyy.MM.dd HH.mm.ss")) +
           QStringLiteral(".htm");
}

void AppendGridHTML(QStringList& lines, StringGrid& grid, const WindowState& window) {
    const int fixedRows = grid.fixedRows();
    const int columns = grid.columnCount();
    lines << QStringLiteral("<table border=\"2\" align=\"center\" cellspacing=\"0\" rules=\"all\">");
    EmptySortHint(grid, SortHintColumn(window, columns));

    for (int r = 0; r < fixedRows && r < grid.rowCount(); ++r) {
        lines << QStringLiteral("<tr>");
        for (int c = 0; c < columns; ++c)
            lines << QStringLiteral("<th class=\"%1\">%2</th>")
                         .arg(titleClass(grid, c, r, window), titleText(grid.cell(c, r)));
        lines << QStringLiteral("</tr>");
    }

    const QString search = escaped(SeriesPlayerSearch(window));
    for (int r = fixedRows; r < grid.rowCount(); ++r) {
        lines << QStringLiteral("<tr>");
        const QString rowClass = rowClassOf(r);
        lines << nameCell(rowClass, search, grid.cell(0, r));
        if (columns > 1)
            lines << QStringLiteral("<td class=\"%1\">%2</td>").arg(rowClass, escaped(grid.cell(1, r)));
        for (int c = 2; c < columns; ++c) {
            const QString& cell = grid.cell(c, r);
            lines << (cell.contains(u';')
                          ? markedCell(cell, rowClass)
                          : QStringLiteral("<td class=\"%1\">%2</td>").arg(rowClass, escaped(cell)));
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
}

void AppendEnemiesHTML(QStringList& lines, const StringGrid& grid, const WindowState& window) {
    lines << QStringLiteral("<table border=\"2\" align=\"center\" cellspacing=\"0\" rules=\"all\">");
    lines << QStringLiteral("<tr>");
    for (int c = 0; c < grid.columnCount(); ++c)
        lines << QStringLiteral("<th class=\"grayed\">%1</th>").arg(escaped(grid.cell(c, 0)));
    lines << QStringLiteral("</tr>");
    const QString search = escaped(SeriesPlayerSearch(window));
    for (int r = grid.fixedRows(); r < grid.rowCount(); ++r) {
        lines << QStringLiteral("<tr>");
        const QString rowClass = rowClassOf(r);
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QString& cell = grid.cell(c, r);
            if (c == kEnemyNameColumn) {
                lines << nameCell(rowClass, search, cell);
                continue;
            }
            const QString cellClass = c != kEnemyAliveColumn ? rowClass
                                      : cell == u'+'         ? QStringLiteral("survived")
                                                             : QStringLiteral("died");
            lines << QStringLiteral("<td class=\"%1\">%2</td>").arg(cellClass, escaped(cell));
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
}

void ExportHTMLNew(AppContext& context, const LocalClock& clock) {
    WindowState& window = context.window;
    if (SeriesTablesEmpty(window)) {
        context.desktop.showMessage(kTableEmptyMessage);
        return;
    }
    // Asked first, so a cancelled dialog leaves everything as it was.
    const std::optional<QString> path =
        ChooseExportFile(context, window.text(ctl::HTMLExport), HtmlExportFileName(clock()), kPageFilter);
    if (!path) return;
    // A leftover of older exports; whether it goes away does not matter.
    QFile::remove(besideProgram(context.programDir, QStringLiteral("table.htm")));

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
    const bool enemies = ExportsCarryEnemies(window);
    auto tabLink = [&](const char* id, Control tab) {
        lines << QStringLiteral("<a href=\"#%1\">%2</a>").arg(QLatin1String(id), escaped(window.text(tab)));
    };
    for (std::size_t i = 0; i < kPlayerSeriesTables.size(); ++i) tabLink(kTabIds[i], kPlayerSeriesTables[i].tab);
    if (enemies) tabLink(kEnemiesTabId, kEnemiesTable.tab);
    lines << QStringLiteral("</div>");
    for (std::size_t i = 0; i < kPlayerSeriesTables.size(); ++i)
        appendTab(lines, kTabIds[i], i == 0,
                  [&] { AppendGridHTML(lines, window.grid(kPlayerSeriesTables[i].grid), window); });
    if (enemies)
        appendTab(lines, kEnemiesTabId, false,
                  [&] { AppendEnemiesHTML(lines, window.grid(kEnemiesTable.grid), window); });
    lines << QStringLiteral("</body>") << QStringLiteral("</html>");

    // The summary goes beside the page, for spreadsheets on the web.
    const QStringList csv = SummaryCsvLines(window.grid(kSummaryTable.grid), decimalSeparator());
    std::optional<FileFailure> failure = WriteTextLinesFile(*path, lines);
    if (!failure) failure = WriteTextLinesFile(SummaryCsvPath(*path), csv);
    if (failure) {
        context.desktop.showMessage(FileFailureMessage(*failure, FileFailureTextsOf(window)));
        return;
    }
    context.desktop.open(*path);
}

void HTMLExportClick(AppContext& context, const LocalClock& clock) {
    if (SeriesTablesEmpty(context.window)) {
        context.desktop.showMessage(kTableEmptyMessage);
        return;
    }
    try {
        ExportHTMLNew(context, clock);
    } catch (const ConversionError& error) {
        context.desktop.showMessage(error.message());
    }
}

}  // namespace vantrel
