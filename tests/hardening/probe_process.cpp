/*
 * Runs the probe program as a child process under a time limit and parses its tab-separated output
 * into lines, messages and named tables that tests read by cell. A separate function reports the
 * peak memory of finished children.
 */
#include "probe_process.h"

#include <QProcess>
#include <sys/resource.h>

namespace vantrel::hardening {

QString ProbeRun::cell(const QString& table, int row, int column) const {
    const auto it = tables.find(table);
    if (it == tables.end() || row < 0 || row >= int(it->size())) return {};
    const QStringList& cells = (*it)[std::size_t(row)];
    return column >= 0 && column < cells.size() ? cells[column] : QString();
}

ProbeRun RunProbe(const QString& programDir, const QStringList& arguments, int timeoutMs,
                  const QStringList& environment) {
    QProcess process;
    // setEnvironment replaces the whole environment, so the extra entries are joined to the
    // system's.
    if (!environment.isEmpty()) process.setEnvironment(QProcess::systemEnvironment() + environment);
    process.start(QStringLiteral(VANTREL_PROBE), QStringList{QStringLiteral("--program-dir"), programDir} + arguments);
    ProbeRun run;
    // A timeout or a failed start returns the run with no output parsed. The second wait reaps the
    // killed child.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    if (!run.lines.isEmpty() && run.lines.back().isEmpty()) run.lines.removeLast();
    for (int i = 0; i < run.lines.size(); ++i) {
        const QStringList fields = run.lines[i].split(u'\t');
        if (fields[0] == QLatin1String("message") && fields.size() > 1) run.messages.append(fields[1]);
        if (fields[0] != QLatin1String("table") || fields.size() != 4) continue;
        std::vector<QStringList>& rows = run.tables[fields[1]];
        const int count = fields[3].toInt();
        // A header whose fourth field is 2 takes the next two lines as rows. Advancing i keeps
        // them from being parsed as headers.
        for (int r = 0; r < count && i + 1 < run.lines.size(); ++r) rows.push_back(run.lines[++i].split(u'\t'));
    }
    return run;
}

long PeakChildResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // On Linux this is in kilobytes, for the largest waited-for child, not a sum.
    return usage.ru_maxrss;
}

}  // namespace vantrel::hardening
