#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace vantrel::testing {

// One finished run of vantrel-probe and its dump.
struct ProbeRun {
    int exitCode = -1;                               // -1 when it crashed or did not finish
    QStringList lines;                               // stdout as written, one line each
    QString errors;                                  // stderr
    std::vector<QStringList> records;                // every line, its fields unescaped
    QStringList messages;                            // message records, in order
    QMap<QString, std::vector<QStringList>> tables;  // table records by name, rows of cells

    // The cell of a table, empty when it is not there.
    QString cell(const QString& table, int row, int column) const;
};

// The field text a dump writes escaped: \\, \t, \n and \r back to their characters.
QString UnescapeProbeField(const QString& field);

// Runs the probe with --program-dir programDir (left out when programDir is
// empty) and the arguments, with the environment entries (NAME=VALUE) added
// to this process's environment.
ProbeRun RunProbe(const QString& programDir, const QStringList& arguments, int timeoutMs = 120000,
                  const QStringList& environment = {});

// The largest resident size, in kilobytes, of any child process this process
// has waited for so far (the probes included).
long PeakChildResidentKb();

}  // namespace vantrel::testing
