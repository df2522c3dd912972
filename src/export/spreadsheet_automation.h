#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "export/automation_error.h"
#include "export/text_array.h"
#include "model/desktop.h"
#include "tables/canvas.h"

namespace vantrel {

// The spreadsheet program's automation interface as the series export drives
// it, and nothing more. The workbook is held in memory; SaveCopyAs writes it
// as an Office Open XML workbook and Visible hands the saved copy to the
// desktop's spreadsheet program. Every failing call throws AutomationError.

class Worksheet;
class Workbook;

// The template argument of Workbooks.Add for a new workbook with one worksheet.
inline constexpr std::int16_t kOneWorksheetTemplate = -4167;

// A rectangle of one worksheet, corners counted from 1.
class SheetRange {
public:
    Worksheet& sheet() const { return *sheet_; }
    int top() const { return top_; }
    int left() const { return left_; }
    int bottom() const { return bottom_; }
    int right() const { return right_; }

    // put Value: the array must have the range's size; an empty text empties a cell.
    // Like the spreadsheet program, the workbook keeps a text that reads as a
    // number (a whole number, or a decimal with the user's separator) as that
    // number, unless the cell's number format is "@" (text).
    void Value(const TextArray& values) const;
    // put NumberFormat, Interior.Color, Font.Color, Font.Bold of every cell of the range.
    void NumberFormat(const QString& format) const;
    void InteriorColor(const Rgb& colour) const;
    void FontColor(const Rgb& colour) const;
    void FontBold(bool bold) const;

private:
    friend class Worksheet;
    SheetRange(Worksheet& sheet, int top, int left, int bottom, int right)
        : sheet_(&sheet), top_(top), left_(left), bottom_(bottom), right_(right) {}
    Worksheet* sheet_;
    int top_, left_, bottom_, right_;
};

// The look of one cell; an unset colour is the program's default.
struct CellStyle {
    std::optional<Rgb> fill, fontColour;
    bool bold = false;
    QString numberFormat;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

class Worksheet {
public:
    Worksheet(Workbook& workbook, QString name) : workbook_(&workbook), name_(std::move(name)) {}

    void Activate();
    const QString& Name() const { return name_; }
    // put Name: a name the workbook format accepts and no other sheet of the workbook has.
    void Name(const QString& name);
    SheetRange Cells(std::int32_t row, std::int32_t column);
    SheetRange Range(const SheetRange& first, const SheetRange& second);

    // ActiveWindow.FreezePanes below the first rows and right of the first columns.
    void FreezePanes(int rows, int columns);
    // Cells.Columns.AutoFit: every column as wide as its widest shown text.
    void AutoFitColumns() { autoFit_ = true; }

    // Texts that are not empty, by (row, column) from 1, in row order.
    const std::map<std::pair<int, int>, QString>& texts() const { return texts_; }
    // Cells given a look, by (row, column) from 1.
    const std::map<std::pair<int, int>, CellStyle>& styles() const { return styles_; }
    int frozenRows() const { return frozenRows_; }
    int frozenColumns() const { return frozenColumns_; }
    bool autoFit() const { return autoFit_; }

private:
    friend class SheetRange;
    Workbook* workbook_;
    QString name_;
    std::map<std::pair<int, int>, QString> texts_;
    std::map<std::pair<int, int>, CellStyle> styles_;
    int frozenRows_ = 0, frozenColumns_ = 0;
    bool autoFit_ = false;
};

class Workbook {
public:
    // get WorkSheets(index): the sheet at that place from the left, from 1.
    Worksheet& WorkSheets(std::int32_t index);
    // Writes the workbook under that full name; an existing file is replaced
    // in one step, so a failure leaves it as it was.
    void SaveCopyAs(const QString& fileName);

    int sheetCount() const { return int(sheets_.size()); }
    Worksheet* activeSheet() const { return active_; }

private:
    friend class Worksheet;
    friend class WorksheetsCollection;
    friend class WorkbooksCollection;
    friend class SpreadsheetApplication;
    void addSheetBeforeActive();
    QString savedCopy_;
    std::vector<std::unique_ptr<Worksheet>> sheets_;
    Worksheet* active_ = nullptr;
    int namedSheets_ = 0;
};

// The worksheets of the active workbook.
class WorksheetsCollection {
public:
    explicit WorksheetsCollection(Workbook& workbook) : workbook_(&workbook) {}
    // Adds one worksheet before the active one and activates it.
    void Add();

private:
    Workbook* workbook_;
};

class WorkbooksCollection {
public:
    // Template -4167: a new workbook with one worksheet; it becomes the active workbook.
    void Add(std::int16_t templateKind);
    // get Workbooks(index), from 1.
    Workbook& operator()(std::int32_t index);

private:
    friend class SpreadsheetApplication;
    std::vector<std::unique_ptr<Workbook>> books_;
};

class SpreadsheetApplication {
public:
    explicit SpreadsheetApplication(Desktop& desktop) : desktop_(desktop) {}

    WorkbooksCollection& Workbooks() { return workbooks_; }
    WorksheetsCollection Worksheets();
    Workbook& ActiveWorkbook();
    // put DisplayAlerts: this layer raises no alerts; the flag is kept for the caller.
    void DisplayAlerts(bool display) { displayAlerts_ = display; }
    bool DisplayAlerts() const { return displayAlerts_; }
    // put Visible true: opens the active workbook's saved copy with the
    // desktop's spreadsheet program.
    void Visible(bool visible);

private:
    Desktop& desktop_;
    WorkbooksCollection workbooks_;
    bool displayAlerts_ = true;
};

// Creates the automation object; the export takes the creator as a parameter
// so a missing spreadsheet program can be represented.
using SpreadsheetStarter = std::function<std::unique_ptr<SpreadsheetApplication>(Desktop&)>;
std::unique_ptr<SpreadsheetApplication> StartSpreadsheetApplication(Desktop& desktop);

}  // namespace vantrel
