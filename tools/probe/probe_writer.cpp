/*
 * Turns text, raw bytes and grids into lines of TAB-separated fields on one FILE stream. Fields
 * are escaped before they are joined, so a reader can split the output at LF and then at TAB
 * without meeting either inside a field. Small records pass through record() and escapedRecord(),
 * while the grid form of table() builds its rows itself and has to keep to the same format.
 */
#include "probe_writer.h"

#include "model/window_state.h"
#include "model/recording_desktop.h"
#include "tables/string_grid.h"
#include "model/control_names.h"
#include "model/table_columns.h"

namespace vantrel::probe {

namespace {

void escapeInto(QByteArray& out, char c) {
    switch (c) {
    case '\\':
        out += "\\\\";
        break;
    case '\t':
        out += "\\t";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\r':
        out += "\\r";
        break;
    default:
        out += c;
    }
}

void hexByte(QByteArray& out, unsigned char c) {
    static const char hex[] = "0123456789abcdef";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 15];
}

// Length of the valid UTF-8 sequence at i, or 0.
qsizetype utf8Sequence(QByteArrayView b, qsizetype i) {
    const auto c = static_cast<unsigned char>(b[i]);
    int length = 0;
    unsigned minimum = 0;
    // The lead byte fixes the length and the smallest code that needs it. 0xc0 and 0xc1 could only
    // start overlong forms, and 0xf5 and above would exceed 0x10ffff, so they fall through to 0.
    if (c >= 0xc2 && c <= 0xdf)
        length = 2, minimum = 0x80;
    else if (c >= 0xe0 && c <= 0xef)
        length = 3, minimum = 0x800;
    else if (c >= 0xf0 && c <= 0xf4)
        length = 4, minimum = 0x10000;
    else
        return 0;
    // A sequence cut off by the end of the data counts as invalid, and the loop below never reads
    // past it.
    if (i + length > b.size()) return 0;
    // The mask keeps the payload bits of the lead byte: for 0xc3 0xa9 it is 0x1f, leaving 3, and
    // the loop makes (3 << 6) | 0x29 = 0xe9.
    unsigned code = c & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
        const auto d = static_cast<unsigned char>(b[i + k]);
        if ((d & 0xc0) != 0x80) return 0;
        code = (code << 6) | (d & 0x3f);
    }
    // Refuses overlong forms such as 0xe0 0x80 0x80 and surrogates such as 0xed 0xa0 0x80, which
    // is 0xd800.
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

}  // namespace

QByteArray ProbeWriter::escapeField(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    // Going byte by byte is enough, since the escaped characters are ASCII and never occur inside
    // a multi-byte UTF-8 sequence.
    for (char c : utf8) escapeInto(out, c);
    return out;
}

QByteArray ProbeWriter::escapeBytes(QByteArrayView bytes) {
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                hexByte(out, c);
            else
                escapeInto(out, char(c));
            ++i;
            continue;
        }
        const qsizetype length = utf8Sequence(bytes, i);
        // Only the one bad byte is consumed, so the next is judged afresh: 0xe2 0x41 gives \xe2
        // followed by A.
        if (length == 0) {
            hexByte(out, c);
            ++i;
        } else {
            out.append(bytes.data() + i, length);
            i += length;
        }
    }
    return out;
}

void ProbeWriter::escapedRecord(const QList<QByteArray>& fields) {
    const QByteArray line = fields.join('\t') + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), out_);
}

void ProbeWriter::record(const QStringList& fields) {
    QList<QByteArray> escaped;
    escaped.reserve(fields.size());
    for (const QString& f : fields) escaped.append(escapeField(f));
    escapedRecord(escaped);
}

void ProbeWriter::desktopEvents(const RecordingDesktop& desktop) {
    for (const auto& event : desktop.events) record(QStringList{event.kind} + event.fields);
}

void ProbeWriter::table(GridId name, const StringGrid& grid) {
    const int columns = BaseColumnCount(name, grid.columnCount());
    record({QStringLiteral("table"), name, QString::number(columns), QString::number(grid.rowCount())});
    // Row by row from the filled cells: a wide series table is mostly empty
    // fields, and a copy of it whole would take the memory the store saves.
    QByteArray line;
    for (int r = 0; r < grid.rowCount(); ++r) {
        line.clear();
        int next = 0;  // the column whose field comes next
        auto emptyFieldsUpTo = [&](int column) {
            for (; next < column; ++next)
                if (next > 0) line.append('\t');
        };
        for (const FilledCell& cell : grid.filledCells(r)) {
            // The break and the padding both rely on the filled cells coming in ascending column
            // order. With four columns and cells A in 1 and B in 3, the line is TAB, A, TAB, TAB,
            // B: three separators for four fields.
            if (cell.column >= columns) break;
            emptyFieldsUpTo(cell.column);
            if (next > 0) line.append('\t');
            line.append(escapeField(cell.text));
            ++next;
        }
        emptyFieldsUpTo(columns);
        line.append('\n');
        std::fwrite(line.constData(), 1, std::size_t(line.size()), out_);
    }
}

void ProbeWriter::table(const QString& name, int columns, const std::vector<QStringList>& rows) {
    record({QStringLiteral("table"), name, QString::number(columns), QString::number(rows.size())});
    for (const QStringList& row : rows) record(row);
}

void ProbeWriter::label(const WindowState& window, Control name) {
    record({QStringLiteral("label"), name, window.text(name)});
}

void ProbeWriter::status(const WindowState& window) {
    record({QStringLiteral("status"), window.text(ctl::StatusBar)});
}

}  // namespace vantrel::probe
