// With cb_export_enemies checked the page and the workbook carry the enemies' results.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "export/html_export.h"
#include "export/xls_export.h"
#include "exported_series.h"
#include "xlsx_reader.h"
#include "model/control_names.h"

using namespace vantrel;
using vantrel::testing::ExportedSeries;

namespace {

using vantrel::testing::SheetOf;
using vantrel::testing::Text;

// The order fixes the addresses used in the workbook test: the third title makes C the name
// column, the eighth makes H the damage column.
std::vector<SeriesCell> titles() {
    std::vector<SeriesCell> cells;
    for (const char* title : {"Дата", "Карта", "Ник", "Танк", "Жив", "Убил", "Опыт", "Урон", "Свет", "Гусли"})
        cells.push_back(Text(title));
    return cells;
}

// Sets the flag beside the visible sign; the page test expects the class "survived" with + and
// "died" with -.
SeriesCell alive(bool survived) {
    SeriesCell cell = Text(survived ? "+" : "-");
    cell.alive = survived;
    return cell;
}

struct EnemiesExportTest : ::testing::Test {
    EnemiesExportTest() {
        // The page shows this text as the tab's link and the workbook uses it as the sheet's name.
        fx.window.setText(ctl::Label_export_enemies, "Противники");
        // Replaces the fixture's sheet, which has only titles. One row is fixed and no column, and
        // the names hold characters that need care in HTML, in an address or in a separated list.
        fx.shown.enemies =
            SheetOf(0, 1,
                    {titles(),
                     {Text("21.11.2019 14:35"), Text("Химмельсдорф"), Text("Löwe <1>"), Text("germany:G51_Lowe"),
                      alive(true), Text("2"), Text("1120"), Text("3400"), Text("150"), Text("0")},
                     {Text("21.11.2019 14:35"), Text("Химмельсдорф"), Text("Tom;Jerry"), Text("ussr:R19_IS-3"),
                      alive(false), Text("0"), Text("310"), Text("540"), Text("0"), Text("75")}});
    }
    // Queues one answer per call, so a test can export again after changing the window; the later
    // page replaces the earlier one under the same name.
    QByteArray exportPage() {
        fx.desktop.saveFiles.push_back(QDir(fx.folder.path()).filePath("page.htm"));
        HTMLExportClick(fx.context, fx, [] { return QDateTime(QDate(2026, 12, 24), QTime(21, 0)); });
        QFile page(QDir(fx.folder.path()).filePath("page.htm"));
        return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
    }
    // No dialog answer is queued, so the workbook is looked for under its proposed name in the
    // program's folder. The time passed in must therefore match the one in kWorkbookName.
    vantrel::testing::ReadWorkbook exportWorkbook() {
        XlsExportClick(fx.context, fx, vantrel::testing::WorkbookExportTime);
        QString error;
        auto book =
            vantrel::testing::ReadXlsx(QDir(fx.folder.path()).filePath(vantrel::testing::kWorkbookName), &error);
        // Records the failure but still returns an empty workbook, so the callers stop at their
        // sheet counts instead of reading through an empty optional.
        if (!book) ADD_FAILURE() << error.toStdString();
        return book.value_or(vantrel::testing::ReadWorkbook{});
    }
    ExportedSeries fx;
};

}  // namespace

TEST_F(EnemiesExportTest, ThePageGetsATabOfTheEnemiesOnlyWhenAsked) {
    // The enemies' sheet is already filled here, so only the unchecked box keeps it off the page.
    const QByteArray without = exportPage();
    EXPECT_FALSE(without.contains("#enm"));
    EXPECT_FALSE(without.contains("G51_Lowe"));

    fx.window.setChecked(ctl::cb_export_enemies, true);
    const QString page = QString::fromUtf8(exportPage());
    EXPECT_TRUE(page.contains("<a href=\"#enm\">Противники</a>\r\n</div>\r\n")) << page.toStdString();
    // Cuts the page from the enemies' anchor to its end, so the checks below can't be met by
    // another table. If the anchor were missing, mid would return the whole page and the
    // startsWith check would fail.
    const QString table = page.mid(page.indexOf("<a class=\"tabs\" id=\"enm\"></a>"));
    EXPECT_TRUE(table.startsWith("<a class=\"tabs\" id=\"enm\"></a>\r\n<div class=\"tab\">\r\n<table"));
    EXPECT_TRUE(table.contains("<th class=\"grayed\">Ник</th>"));
    // The same name is encoded in two ways: percent-encoded UTF-8 in the address, where ö becomes
    // %C3%B6 and the space %20, and entities in the visible text, where < becomes &lt;.
    EXPECT_TRUE(
        table.contains("<td class=\"odd\"><a href=\"http://worldoftanks.example/community/accounts/"
                       "#wot&amp;at_search=L%C3%B6we%20%3C1%3E\">Löwe &lt;1&gt;</a></td>"));
    EXPECT_TRUE(table.contains("<td class=\"survived\">+</td>"));
    EXPECT_TRUE(table.contains("<td class=\"died\">-</td>"));
    EXPECT_TRUE(table.contains(">Tom;Jerry</a>"));
    EXPECT_TRUE(table.contains("<td class=\"even\">540</td>"));
    EXPECT_TRUE(table.endsWith("</table>\r\n</div>\r\n</body>\r\n</html>\r\n"));
}

TEST_F(EnemiesExportTest, TheWorkbookGetsASheetOfTheEnemiesOnlyWhenAsked) {
    EXPECT_EQ(exportWorkbook().sheets.size(), 6);

    fx.window.setChecked(ctl::cb_export_enemies, true);
    const auto book = exportWorkbook();
    ASSERT_EQ(book.sheets.size(), 7);
    // The enemies come last, at index 6, so the other six sheets keep their places and the first
    // one stays active.
    const auto& sheet = book.sheets[6];
    EXPECT_EQ(sheet.name, "Противники");
    EXPECT_EQ(book.activeTab, 0);
    // Row 1 holds the titles, so A2 belongs to the first enemy and row 3 to Tom;Jerry.
    EXPECT_EQ(sheet.texts.value("A2"), "21.11.2019 14:35");
    EXPECT_EQ(sheet.texts.value("C3"), "Tom;Jerry");
    EXPECT_EQ(sheet.texts.value("H3"), "540");
    EXPECT_TRUE(sheet.numbers.contains("H3"));
    EXPECT_TRUE(sheet.looks.value("A1").bold);
    EXPECT_EQ(sheet.frozenRows, 1);
}

// With the box checked, a sheet of nothing but its title row still counts as having no enemies, in
// both exports.
TEST_F(EnemiesExportTest, ASeriesWithoutEnemiesAddsNoTab) {
    fx.shown.enemies = SheetOf(0, 1, {titles()});
    fx.window.setChecked(ctl::cb_export_enemies, true);
    EXPECT_FALSE(exportPage().contains("#enm"));
    EXPECT_EQ(exportWorkbook().sheets.size(), 6);
}
