/*
 * Holds workbooks in memory, each sheet as sparse maps of texts and styles keyed by row and
 * column. Cells and Range check their arguments and hand out SheetRange objects, whose setters
 * write straight into the maps of their sheet. SaveCopyAs passes the sheets to the file writer and
 * then records the file name. Visible opens that recorded file, so a copy must be saved before the
 * workbook can be shown.
 */
#include "export/spreadsheet_automation.h"

#include "export/xlsx_workbook_file.h"

namespace vantrel {
namespace {

// The bounds of a worksheet in the workbook format.
constexpr std::int32_t kMaxRows = 1048576;
constexpr std::int32_t kMaxColumns = 16384;
constexpr qsizetype kMaxSheetNameLength = 31;

[[noreturn]] void fail(const QString& message) { throw AutomationError(message); }

}  // namespace

// The size is checked before the first change, so an array that does not fit leaves the sheet as
// it was.
void SheetRange::Value(const TextArray& values) const {
    const int rows = bottom_ - top_ + 1, columns = right_ - left_ + 1;
    if (values.rows() != rows || values.columns() != columns)
        fail(QStringLiteral("Range.Value: an array of %1 x %2 does not fit a range of %3 x %4")
                 .arg(values.rows())
                 .arg(values.columns())
                 .arg(rows)
                 .arg(columns));
    auto& texts = sheet_->texts_;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            // Array and sheet both count from 1: for a range starting at row 4, column 2,
            // values(3, 2) lands in row 6, column 3.
            const std::pair<int, int> at{top_ + i - 1, left_ + j - 1};
            // Erasing instead of storing an empty text keeps the map to filled cells, as texts()
            // promises.
            if (values(i, j).isEmpty())
                texts.erase(at);
            else
                texts[at] = values(i, j);
        }
}

namespace {

// Indexing the map creates a default style for a cell that has none, so each setter changes its
// one property and keeps the others. Every cell of the range gets an entry, which makes very large
// ranges costly.
template <typename Change>
void styleEach(const SheetRange& range, std::map<std::pair<int, int>, CellStyle>& styles, Change change) {
    for (int row = range.top(); row <= range.bottom(); ++row)
        for (int column = range.left(); column <= range.right(); ++column) change(styles[{row, column}]);
}

}  // namespace

void SheetRange::NumberFormat(const QString& format) const {
    styleEach(*this, sheet_->styles_, [&](CellStyle& style) { style.numberFormat = format; });
}

void SheetRange::InteriorColor(const Rgb& colour) const {
    styleEach(*this, sheet_->styles_, [&](CellStyle& style) { style.fill = colour; });
}

void SheetRange::FontColor(const Rgb& colour) const {
    styleEach(*this, sheet_->styles_, [&](CellStyle& style) { style.fontColour = colour; });
}

void SheetRange::FontBold(bool bold) const {
    styleEach(*this, sheet_->styles_, [&](CellStyle& style) { style.bold = bold; });
}

void Worksheet::FreezePanes(int rows, int columns) {
    // At least one row and one column must stay unfrozen; 0 freezes nothing in that direction.
    if (rows < 0 || rows >= kMaxRows || columns < 0 || columns >= kMaxColumns)
        fail(QStringLiteral("FreezePanes: %1 rows and %2 columns lie outside the sheet").arg(rows).arg(columns));
    frozenRows_ = rows;
    frozenColumns_ = columns;
}

void Worksheet::Activate() { workbook_->active_ = this; }

// All checks run before the assignment, so a refused name leaves the old one in place.
void Worksheet::Name(const QString& name) {
    if (name.isEmpty() || name.size() > kMaxSheetNameLength)
        fail(QStringLiteral("Worksheet.Name: \"%1\" must have 1 to 31 characters").arg(name));
    for (QChar c : name)
        if (QStringLiteral("[]:*?/\\").contains(c))
            fail(QStringLiteral("Worksheet.Name: \"%1\" holds one of the characters [ ] : * ? / \\").arg(name));
    if (name.startsWith(u'\'') || name.endsWith(u'\''))
        fail(QStringLiteral("Worksheet.Name: \"%1\" starts or ends with an apostrophe").arg(name));
    // Names that differ only in letter case collide. The sheet itself is left out, so it can
    // change the case of its own name.
    for (const auto& other : workbook_->sheets_)
        if (other.get() != this && other->name_.compare(name, Qt::CaseInsensitive) == 0)
            fail(QStringLiteral("Worksheet.Name: another sheet is already named \"%1\"").arg(name));
    name_ = name;
}

SheetRange Worksheet::Cells(std::int32_t row, std::int32_t column) {
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        fail(QStringLiteral("Worksheet.Cells: (%1, %2) lies outside the sheet").arg(row).arg(column));
    return SheetRange(*this, row, column, row, column);
}

// The corners may come in any order: cells (5, 3) and (2, 7) give rows 2 to 5 and columns 3 to 7.
// The result points to this sheet and must not outlive it.
SheetRange Worksheet::Range(const SheetRange& first, const SheetRange& second) {
    if (&first.sheet() != this || &second.sheet() != this)
        fail(QStringLiteral("Worksheet.Range: the corners belong to another sheet"));
    return SheetRange(*this, std::min(first.top(), second.top()), std::min(first.left(), second.left()),
                      std::max(first.bottom(), second.bottom()), std::max(first.right(), second.right()));
}

Worksheet& Workbook::WorkSheets(std::int32_t index) {
    if (index < 1 || index > std::int32_t(sheets_.size()))
        fail(QStringLiteral("Workbook.WorkSheets: there is no sheet %1").arg(index));
    return *sheets_[std::size_t(index - 1)];
}

// The new sheet goes to the left of the active one and becomes active, so repeated calls fill the
// workbook from right to left: after three calls on a new workbook the order is Sheet3, Sheet2,
// Sheet1. Places given to WorkSheets shift accordingly, while references to sheets stay valid
// because the vector holds pointers.
void Workbook::addSheetBeforeActive() {
    auto sheet = std::make_unique<Worksheet>(*this, QStringLiteral("Sheet%1").arg(++namedSheets_));
    Worksheet* added = sheet.get();
    auto at = sheets_.begin();
    while (at != sheets_.end() && at->get() != active_) ++at;
    // A new workbook has no active sheet, so the search finds nothing and the sheet goes to the
    // front.
    if (at == sheets_.end()) at = sheets_.begin();
    sheets_.insert(at, std::move(sheet));
    active_ = added;
}

void Workbook::SaveCopyAs(const QString& fileName) {
    std::vector<const Worksheet*> sheets;
    int active = 0;
    for (const auto& sheet : sheets_) {
        // The size before the push is this sheet's place, counted from 0.
        if (sheet.get() == active_) active = int(sheets.size());
        sheets.push_back(sheet.get());
    }
    WriteXlsxWorkbook(fileName, sheets, active);
    // Reached only when the writer did not throw, so Visible never opens a copy whose writing
    // failed that way.
    savedCopy_ = fileName;
}

void WorksheetsCollection::Add() { workbook_->addSheetBeforeActive(); }

void WorkbooksCollection::Add(std::int16_t templateKind) {
    if (templateKind != kOneWorksheetTemplate)
        fail(QStringLiteral("Workbooks.Add: template %1 is not available").arg(templateKind));
    auto book = std::make_unique<Workbook>();
    book->addSheetBeforeActive();
    books_.push_back(std::move(book));
}

Workbook& WorkbooksCollection::operator()(std::int32_t index) {
    if (index < 1 || index > std::int32_t(books_.size()))
        fail(QStringLiteral("Workbooks: there is no workbook %1").arg(index));
    return *books_[std::size_t(index - 1)];
}

// The workbook added last is the active one.
Workbook& SpreadsheetApplication::ActiveWorkbook() {
    if (workbooks_.books_.empty()) fail(QStringLiteral("ActiveWorkbook: no workbook is open"));
    return *workbooks_.books_.back();
}

// The collection stays bound to the workbook that is active now, even if another is added later.
WorksheetsCollection SpreadsheetApplication::Worksheets() { return WorksheetsCollection(ActiveWorkbook()); }

// Hiding does nothing. Changes made after the last SaveCopyAs are not in the file that is opened.
void SpreadsheetApplication::Visible(bool visible) {
    if (!visible) return;
    const Workbook& book = ActiveWorkbook();
    if (book.savedCopy_.isEmpty()) fail(QStringLiteral("Visible: the workbook has no saved copy to show"));
    desktop_.open(book.savedCopy_);
}

std::unique_ptr<SpreadsheetApplication> StartSpreadsheetApplication(Desktop& desktop) {
    return std::make_unique<SpreadsheetApplication>(desktop);
}

}  // namespace vantrel
