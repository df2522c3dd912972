#pragma once

#include "probe_options.h"
#include "probe_writer.h"

#include <QString>
#include <vector>

namespace vantrel {
class RecordingDesktop;
}

namespace vantrel::probe {

// What a command runs with: the parsed call, the recording desktop and the writer.
struct ProbeContext {
    const ProbeOptions& options;
    RecordingDesktop& desktop;
    ProbeWriter& out;
};

// One command of the probe. Each command lives in its own file and adds
// itself to the table with a static ProbeCommandRegistration.
struct ProbeCommand {
    QString name;
    int minArguments;
    int maxArguments;  // -1: any number
    void (*run)(ProbeContext& context);
};

const std::vector<ProbeCommand>& probeCommands();
const ProbeCommand* findProbeCommand(const QString& name);

struct ProbeCommandRegistration {
    explicit ProbeCommandRegistration(ProbeCommand command);
};

}  // namespace vantrel::probe
