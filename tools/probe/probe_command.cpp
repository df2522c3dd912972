/*
 * Collects the commands that static registrations append and finds them by exact name, the first
 * match winning.
 */
#include "probe_command.h"

namespace vantrel::probe {

namespace {
// A local static is built on first use, so registrations work whatever order the files' statics
// are initialized in.
std::vector<ProbeCommand>& table() {
    static std::vector<ProbeCommand> commands;
    return commands;
}
}  // namespace

const std::vector<ProbeCommand>& probeCommands() { return table(); }

const ProbeCommand* findProbeCommand(const QString& name) {
    for (const ProbeCommand& c : table())
        if (c.name == name) return &c;
    return nullptr;
}

ProbeCommandRegistration::ProbeCommandRegistration(ProbeCommand command) { table().push_back(std::move(command)); }

}  // namespace vantrel::probe
