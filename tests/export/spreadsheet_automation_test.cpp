/*
 * Tests the objects that drive a spreadsheet: an application holds workbooks, these hold sheets,
 * and ranges of cells take arrays of text. Numbering starts at 1 throughout. A fake desktop
 * records what gets opened, which happens only when the application is made visible after a copy
 * was saved.
 */
#include "export/spreadsheet_automation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "exported_series.h"
#include "xlsx_reader.h"

using namespace vantrel;
using vantrel::testing::FakeDesktop;

TEST(SpreadsheetAutomation, AddedSheetsGoBeforeTheActiveOneAndBecomeActive) {
    FakeDesktop desktop;
    SpreadsheetApplication app(desktop);
    app.Workbooks().Add(kOneWorksheetTemplate);
    // From Sheet1, the first call gives Sheet2, Sheet1 and the second gives Sheet3, Sheet2,
    // Sheet1, so the newest sheet is number 1.
    app.Worksheets().Add();
    app.Worksheets().Add();
    Workbook& book = app.Workbooks()(1);
    ASSERT_EQ(book.sheetCount(), 3);
    EXPECT_EQ(book.WorkSheets(1).Name(), "Sheet3");
    EXPECT_EQ(book.WorkSheets(3).Name(), "Sheet1");
    EXPECT_EQ(book.activeSheet(), &book.WorkSheets(1));
    book.WorkSheets(2).Activate();
    EXPECT_EQ(&app.ActiveWorkbook(), &book);
    EXPECT_EQ(book.activeSheet(), &book.WorkSheets(2));
}

TEST(SpreadsheetAutomation, CallsTheProgramWouldRefuseFail) {
    FakeDesktop desktop;
    SpreadsheetApplication app(desktop);
    EXPECT_THROW(app.Worksheets(), AutomationError) << "no workbook yet";
    app.Workbooks().Add(kOneWorksheetTemplate);
    app.Worksheets().Add();
    // The sheet added last, so Sheet1 is now number 2 and serves below as the other sheet.
    Worksheet& sheet = app.Workbooks()(1).WorkSheets(1);
    // The calls sit just past the limits: sheet 3 of 2, a name of 32 characters where 31 are
    // allowed, column 16385 of 16384. "SHEET1" shows that names are compared without regard to
    // case.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"other template", [&] { app.Workbooks().Add(1); }},
        {"workbook 2", [&] { app.Workbooks()(2); }},
        {"sheet 0", [&] { app.Workbooks()(1).WorkSheets(0); }},
        {"sheet 3", [&] { app.Workbooks()(1).WorkSheets(3); }},
        {"slash in name", [&] { sheet.Name("a/b"); }},
        {"32 characters", [&] { sheet.Name(QString(32, 'x')); }},
        {"empty name", [&] { sheet.Name(""); }},
        {"name of the other sheet", [&] { sheet.Name("SHEET1"); }},
        {"row 0", [&] { sheet.Cells(0, 1); }},
        {"column past the last", [&] { sheet.Cells(1, 16385); }},
        {"array of another size",
         [&] { sheet.Range(sheet.Cells(1, 1), sheet.Cells(2, 2)).Value(TextArray(2, 3)); }},
        {"corner on another sheet",
         [&] { sheet.Range(sheet.Cells(1, 1), app.Workbooks()(1).WorkSheets(2).Cells(1, 1)); }},
        {"visible before a copy is saved", [&] { app.Visible(true); }},
    };
    for (const auto& [what, call] : calls) EXPECT_THROW(call(), AutomationError) << what;
    // After the refused names the sheet still takes a proper one, Cyrillic letters included.
    EXPECT_NO_THROW(sheet.Name("Опыт"));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// Whole numbers in their plain form are stored as numbers so the sheet can add
// them up; every other text stays as written.
TEST(SpreadsheetAutomation, SavedCopyHoldsTheTextsAndPlainWholeNumbersAsNumbers) {
    QTemporaryDir folder;
    FakeDesktop desktop;
    SpreadsheetApplication app(desktop);
    app.Workbooks().Add(kOneWorksheetTemplate);
    Worksheet& sheet = app.Workbooks()(1).WorkSheets(1);
    sheet.Name("Опыт");
    // The first three are plain whole numbers. Leading zeros, a plus sign, "-0" and a decimal
    // comma would be lost or changed as numbers, and sixteen digits exceed the fifteen a
    // spreadsheet keeps.
    const QStringList texts = {"0", "-5", "1234", "007", "+1", "-0", "2,33", "1234567890123456", "a b", ""};
    TextArray values(1, int(texts.size()));
    for (int j = 1; j <= values.columns(); ++j) values(1, j) = texts[j - 1];
    sheet.Range(sheet.Cells(2, 1), sheet.Cells(2, values.columns())).Value(values);
    const QString path = QDir(folder.path()).filePath("copy.xls");
    // Saving has to come before Visible(true), which opens this saved copy; Visible(false) opens
    // nothing.
    app.ActiveWorkbook().SaveCopyAs(path);
    app.DisplayAlerts(false);
    app.Visible(false);
    EXPECT_TRUE(desktop.opened.isEmpty());
    app.Visible(true);
    EXPECT_EQ(desktop.opened, QStringList{path});

    QString error;
    const auto book = vantrel::testing::ReadXlsx(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    const auto& read = book->sheets.value(0);
    EXPECT_EQ(read.name, "Опыт");
    const QStringList refs = {"A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2", "I2", "J2"};
    // Covers the nine texts that are not empty. The tenth is checked separately, as an empty text
    // leaves no entry in J2.
    for (int j = 0; j < 9; ++j) EXPECT_EQ(read.texts.value(refs[j]), texts[j]) << j;
    EXPECT_FALSE(read.texts.contains("J2"));
    EXPECT_EQ(read.numbers, (QStringList{"A2", "B2", "C2"}));
}
