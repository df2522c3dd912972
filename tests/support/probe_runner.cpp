/*
 * Starts the probe as a child process, waits for it and splits its output into lines, then into
 * records of unescaped fields, from which messages and tables are gathered. Tests can use any of
 * these levels, or cell() for a single table cell. The whole output is parsed after the process
 * has ended.
 */
#include "probe_runner.h"

#include <QProcess>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace vantrel::testing {

QString ProbeRun::cell(const QString& table, int row, int column) const {
    const auto it = tables.find(table);
    if (it == tables.end() || row < 0 || row >= int(it->size())) return {};
    const QStringList& cells = (*it)[std::size_t(row)];
    return column >= 0 && column < cells.size() ? cells[column] : QString();
}

QString UnescapeProbeField(const QString& field) {
    QString text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (field[i] != u'\\' || i + 1 == field.size()) {
            text.append(field[i]);
            continue;
        }
        // The escaped character is consumed together with its backslash. Two backslashes and a t
        // therefore give a backslash and a t, not a backslash and a tab.
        switch (const QChar next = field[++i]; next.unicode()) {
        case u't':
            text.append(u'\t');
            break;
        case u'n':
            text.append(u'\n');
            break;
        case u'r':
            text.append(u'\r');
            break;
        case u'\\':
            text.append(u'\\');
            break;
        default:
            text.append(u'\\').append(next);  // \xHH of the blocks dump stays as written
        }
    }
    return text;
}

namespace {

QStringList recordFields(const QString& line) {
    // Splitting comes before unescaping, so an escaped tab stays inside its field. An empty line
    // still gives one empty field, which makes fields[0] valid for every record.
    QStringList fields = line.split(u'\t');
    for (QString& field : fields) field = UnescapeProbeField(field);
    return fields;
}

void parseDump(ProbeRun& run) {
    for (const QString& line : run.lines) run.records.push_back(recordFields(line));
    for (std::size_t i = 0; i < run.records.size(); ++i) {
        const QStringList& fields = run.records[i];
        if (fields[0] == QLatin1String("message") && fields.size() > 1) run.messages.append(fields[1]);
        if (fields[0] != QLatin1String("table") || fields.size() != 4) continue;
        std::vector<QStringList>& rows = run.tables[fields[1]];
        const int count = fields[3].toInt();
        // The rows advance the outer index too, so a row whose first cell reads "message" is not
        // taken for a message. A table announcing more rows than follow ends with the output.
        for (int r = 0; r < count && i + 1 < run.records.size(); ++r) rows.push_back(run.records[++i]);
    }
}

}  // namespace

ProbeRun RunProbe(const QString& programDir, const QStringList& arguments, int timeoutMs,
                  const QStringList& environment) {
    QProcess process;
    if (!environment.isEmpty()) process.setEnvironment(QProcess::systemEnvironment() + environment);
    const QStringList folder =
        programDir.isEmpty() ? QStringList() : QStringList{QStringLiteral("--program-dir"), programDir};
    process.start(QStringLiteral(VANTREL_PROBE), folder + arguments);
    ProbeRun run;
    // Also false when the program could not be started. The second wait lets the killed process
    // end before QProcess is destroyed; the result then has no lines or error text.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash the exit code keeps its initial value.
    if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // The final line break leaves one empty element: "a\nb\n" splits into a, b and an empty text.
    // Only that one is dropped.
    if (!run.lines.isEmpty() && run.lines.back().isEmpty()) run.lines.removeLast();
    parseDump(run);
    return run;
}

long PeakChildResidentKb() {
#ifdef _WIN32
    return -1;  // Windows keeps no peak of finished children
#else
    rusage usage{};
    // Covers children that have ended and been waited for, and gives the largest one's peak, not a
    // sum. The value never falls during the test process, so an earlier, bigger run hides a later,
    // smaller one.
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
#endif
}

}  // namespace vantrel::testing
