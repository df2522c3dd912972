// vantrel-probe: runs one command headless and dumps the resulting state.
#include "base/program_arguments.h"
#include "base/standard_output.h"
#include "base/user_locale.h"
#include "catalogue/archive_stats.h"
#include "probe_command.h"
#include "probe_options.h"
#include "probe_writer.h"
#include "model/recording_desktop.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Returns the exit code 2 so that main can report a bad call and leave in one statement.
int usage(const QString& error) {
    std::fprintf(stderr, "vantrel-probe: %s\nusage: vantrel-probe [options] COMMAND ARGS\n", qPrintable(error));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    vantrel::UseBinaryStandardOutput();
    using namespace vantrel::probe;
    QString error;
    // Paths by their real names: a replay whose name is no UTF-8 is reached too.
    const QStringList arguments = vantrel::ProgramArguments(argc, argv).mid(1);
    // applicationDirPath needs the QCoreApplication created above, so parsing cannot move before
    // it.
    const auto options = parseOptions(arguments, QCoreApplication::applicationDirPath(), error);
    if (!options) return usage(error);
    const ProbeCommand* command = findProbeCommand(options->command);
    if (!command) return usage(QStringLiteral("unknown command %1").arg(options->command));
    // The parser accepts every option with every command; which ones fit together is decided from
    // here on, once the command is known.
    if (options->filter && command->name != QStringLiteral("catalogue") &&
        command->name != QStringLiteral("stats"))
        return usage(QStringLiteral("--filter is an option of catalogue and stats only"));
    if (options->by && command->name != QStringLiteral("stats"))
        return usage(QStringLiteral("--by is an option of stats only"));
    if (options->by && !vantrel::ArchiveGroupingNamed(*options->by))
        return usage(QStringLiteral("--by takes tank, map, type, day or players"));
    const auto count = int(options->arguments.size());
    // A negative maximum switches off the upper bound: two replays pass for html (1, -1) but not
    // for blocks (1, 1).
    if (count < command->minArguments || (command->maxArguments >= 0 && count > command->maxArguments))
        return usage(QStringLiteral("wrong number of arguments for %1").arg(command->name));
    // Set before the command runs, so that it is in force for all of the command's work.
    if (options->decimal) vantrel::setDecimalSeparator(*options->decimal);

    vantrel::RecordingDesktop desktop;
    // A save dialog is answered with its proposed name in the program folder.
    desktop.saveFolder = options->programDir;
    ProbeWriter out;
    // The context only refers to these three objects, so they must outlive the run.
    ProbeContext context{*options, desktop, out};
    command->run(context);
    std::fflush(stdout);
    // Zero means that the command ran, not that it succeeded: run returns nothing, and decode, for
    // one, reports a failed replay as a record in its output.
    return 0;
}
