#include "export/xlsx_workbook_file.h"

#include <xlsxwriter.h>

#include <QDir>
#include <algorithm>
#include <optional>

#include "base/native_files.h"
#include "base/safe_write.h"

#include "export/automation_error.h"
#include "export/spreadsheet_automation.h"
#include "base/user_locale.h"

namespace vantrel {
namespace {

// A whole number written the canonical way (no sign "+", no leading zero, at
// most 15 digits so a double holds it exactly) goes into the sheet as a
// number, and so does a decimal of that form with the user's separator and
// decimals; every other text stays a text.
bool isCanonicalNumber(const QString& text, QChar separator) {
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    qsizetype point = text.indexOf(separator, start);
    if (point < 0) point = text.size();
    const qsizetype digits = point - start;
    if (digits < 1 || digits > 15) return false;
    if (text[start] == u'0' && digits > 1) return false;
    const bool decimals = point < text.size();
    if (decimals && (point + 1 == text.size() || text.size() - point - 1 > 15)) return false;
    if (!decimals && start == 1 && text[start] == u'0') return false;  // "-0"
    for (qsizetype i = start; i < text.size(); ++i)
        if (i != point && (text[i] < u'0' || text[i] > u'9')) return false;
    return true;
}

double numberOf(const QString& text, QChar separator) { return QString(text).replace(separator, u'.').toDouble(); }

constexpr char kTextFormat[] = "@";

[[noreturn]] void failWith(const QString& path, const QString& reason) {
    throw AutomationError(
        QStringLiteral("SaveCopyAs: cannot write \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

QString libraryError(lxw_error error) { return QString::fromUtf8(lxw_strerror(error)); }

lxw_color_t colourOf(const Rgb& rgb) { return lxw_color_t((rgb.red << 16) | (rgb.green << 8) | rgb.blue); }

// One format per distinct look, made the first time a cell needs it.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}
    lxw_format* of(const CellStyle* style) {
        if (!style || *style == CellStyle{}) return nullptr;
        for (const auto& [known, format] : made_)
            if (known == *style) return format;
        lxw_format* format = workbook_add_format(book_);
        if (style->fill) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, colourOf(*style->fill));
        }
        if (style->fontColour) format_set_font_color(format, colourOf(*style->fontColour));
        if (style->bold) format_set_bold(format);
        if (!style->numberFormat.isEmpty())
            format_set_num_format(format, style->numberFormat.toUtf8().constData());
        made_.emplace_back(*style, format);
        return format;
    }

private:
    lxw_workbook* book_;
    std::vector<std::pair<CellStyle, lxw_format*>> made_;
};

// What a cell shows, for the width of its column: a number in a format with
// two decimals shows them.
qsizetype shownLength(const QString& text, bool number, const CellStyle* style) {
    if (number && style && style->numberFormat == QLatin1String("0.00"))
        return QString::number(text.toDouble(), 'f', 2).size();
    return text.size();
}

// Column widths in characters of the default font, with room for the padding.
void fitColumns(lxw_worksheet* sheet, const std::map<lxw_col_t, qsizetype>& widest) {
    constexpr double kPadding = 2, kNarrowest = 4, kWidest = 80;
    for (const auto& [column, length] : widest)
        worksheet_set_column(sheet, column, column, std::clamp(double(length) + kPadding, kNarrowest, kWidest),
                             nullptr);
}

void writeSheet(lxw_worksheet* sheet, const Worksheet& source, Formats& formats, const QString& target) {
    const QChar separator = decimalSeparator();
    const auto& styles = source.styles();
    std::map<lxw_col_t, qsizetype> widest;
    auto styleAt = [&](const std::pair<int, int>& at) -> const CellStyle* {
        const auto found = styles.find(at);
        return found == styles.end() ? nullptr : &found->second;
    };
    for (const auto& [at, text] : source.texts()) {
        const lxw_row_t row = lxw_row_t(at.first - 1);
        const lxw_col_t column = lxw_col_t(at.second - 1);
        const CellStyle* style = styleAt(at);
        lxw_format* format = formats.of(style);
        const bool asText = style && style->numberFormat == QLatin1String(kTextFormat);
        const bool number = !asText && isCanonicalNumber(text, separator);
        const lxw_error error =
            number ? worksheet_write_number(sheet, row, column, numberOf(text, separator), format)
                   : worksheet_write_string(sheet, row, column, text.toUtf8().constData(), format);
        if (error != LXW_NO_ERROR) failWith(target, libraryError(error));
        widest[column] = std::max(widest[column], shownLength(text, number, style));
    }
    // A cell with a look but without a text still shows the look.
    for (const auto& [at, style] : styles)
        if (!source.texts().count(at))
            if (lxw_format* format = formats.of(&style))
                worksheet_write_blank(sheet, lxw_row_t(at.first - 1), lxw_col_t(at.second - 1), format);
    if (source.autoFit()) fitColumns(sheet, widest);
    if (source.frozenRows() > 0 || source.frozenColumns() > 0)
        worksheet_freeze_panes(sheet, lxw_row_t(source.frozenRows()), lxw_col_t(source.frozenColumns()));
}

// Fills the workbook at the temporary name; the caller closes it.
void fillWorkbook(lxw_workbook* book, const QString& target, const std::vector<const Worksheet*>& sheets,
                  int activeSheet) {
    Formats formats(book);
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        const QByteArray name = sheets[k]->Name().toUtf8();
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
        if (!sheet) failWith(target, QStringLiteral("The sheet name \"%1\" is refused.").arg(sheets[k]->Name()));
        if (int(k) == activeSheet) worksheet_activate(sheet);
        writeSheet(sheet, *sheets[k], formats, target);
    }
}

}  // namespace

void WriteXlsxWorkbook(const QString& path, const std::vector<const Worksheet*>& sheets, int activeSheet) {
    // The library writes the file by name itself: it writes the temporary name.
    std::optional<AutomationError> refused;
    const std::optional<FileFailure> failure =
        WriteFileThrough(path, [&](const QString& temporary) -> std::optional<QString> {
            lxw_workbook* book = workbook_new(NativePath(temporary).constData());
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
