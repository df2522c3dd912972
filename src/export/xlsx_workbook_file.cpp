#include "export/xlsx_workbook_file.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <optional>

#include "base/safe_write.h"

#include "export/automation_error.h"
#include "export/spreadsheet_automation.h"

namespace vantrel {
namespace {

// A whole number written the canonical way (no sign "+", no leading zero, at
// most 15 digits so a double holds it exactly) goes into the sheet as a
// number; every other text stays a text.
bool isCanonicalInteger(const QString& text) {
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    const qsizetype digits = text.size() - start;
    if (digits < 1 || digits > 15) return false;
    if (text[start] == u'0' && (digits > 1 || start == 1)) return false;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return false;
    return true;
}

[[noreturn]] void failWith(const QString& path, const QString& reason) {
    throw AutomationError(
        QStringLiteral("SaveCopyAs: cannot write \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

QString libraryError(lxw_error error) { return QString::fromUtf8(lxw_strerror(error)); }

// Fills the workbook at the temporary name; the caller closes it.
void fillWorkbook(lxw_workbook* book, const QString& target, const std::vector<const Worksheet*>& sheets,
                  int activeSheet) {
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        const QByteArray name = sheets[k]->Name().toUtf8();
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
        if (!sheet)
            failWith(target, QStringLiteral("The sheet name \"%1\" is refused.").arg(sheets[k]->Name()));
        if (int(k) == activeSheet) worksheet_activate(sheet);
        for (const auto& [at, text] : sheets[k]->texts()) {
            const lxw_row_t row = lxw_row_t(at.first - 1);
            const lxw_col_t column = lxw_col_t(at.second - 1);
            const lxw_error error =
                isCanonicalInteger(text)
                    ? worksheet_write_number(sheet, row, column, text.toDouble(), nullptr)
                    : worksheet_write_string(sheet, row, column, text.toUtf8().constData(), nullptr);
            if (error != LXW_NO_ERROR) failWith(target, libraryError(error));
        }
    }
}

}  // namespace

void WriteXlsxWorkbook(const QString& path, const std::vector<const Worksheet*>& sheets, int activeSheet) {
    // The library writes the file by name itself: it writes the temporary name.
    std::optional<AutomationError> refused;
    const std::optional<FileFailure> failure =
        WriteFileThrough(path, [&](const QString& temporary) -> std::optional<QString> {
            lxw_workbook* book = workbook_new(QFile::encodeName(temporary).constData());
            if (!book) return QStringLiteral("The workbook cannot be created.");
            try {
                fillWorkbook(book, path, sheets, activeSheet);
            } catch (const AutomationError& error) {
                workbook_close(book);
                refused = error;
                return error.message();
            }
            const lxw_error closed = workbook_close(book);
            if (closed != LXW_NO_ERROR) return libraryError(closed);
            return std::nullopt;
        });
    if (refused) throw *refused;
    if (failure) failWith(path, failure->reason);
}

}  // namespace vantrel
