#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include "model/control_names.h"

#include <QString>
#include <QStringList>
#include <cstdio>

namespace vantrel {
class StringGrid;
class WindowState;
class RecordingDesktop;
}  // namespace vantrel

namespace vantrel::probe {

// Writes the probe's records: one a line, fields separated by TAB, every field
// with backslash, TAB, LF and CR escaped.
class ProbeWriter {
public:
    explicit ProbeWriter(std::FILE* out = stdout) : out_(out) {}

    static QByteArray escapeField(const QString& text);
    // Raw bytes as a field: additionally every byte below 0x20 other than TAB,
    // LF and CR, and every byte that is not part of valid UTF-8, as \xHH.
    static QByteArray escapeBytes(QByteArrayView bytes);

    void record(const QStringList& fields);
    // A record whose fields are already escaped.
    void escapedRecord(const QList<QByteArray>& fields);

    // message / beep / open records of everything the desktop was asked, in order.
    void desktopEvents(const RecordingDesktop& desktop);
    void file(const QString& path) { record({QStringLiteral("file"), path}); }
    // table NAME COLUMNS ROWS, then every row with the cells of the table's
    // base columns (the columns added after them are not dumped).
    void table(GridId name, const StringGrid& grid);
    void table(const QString& name, int columns, const std::vector<QStringList>& rows);
    void label(const WindowState& window, Control name);
    void status(const WindowState& window);

private:
    std::FILE* out_;
};

}  // namespace vantrel::probe
