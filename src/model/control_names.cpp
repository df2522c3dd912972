/*
 * Expands the control list into one static array of plain Controls and finds a control in it by a
 * linear scan that respects letter case.
 */
#include "model/control_names.h"

namespace vantrel {

std::span<const Control> Control::all() {
#define VANTREL_CONTROL_ENTRY(kind, id) Control(ctl::id),
    static constexpr Control kAll[] = {VANTREL_CONTROLS(VANTREL_CONTROL_ENTRY)};
#undef VANTREL_CONTROL_ENTRY
    return kAll;
}

std::optional<Control> Control::find(QStringView name) {
    for (const Control& control : all())
        if (name == QLatin1StringView(control.name())) return control;
    return std::nullopt;
}

}  // namespace vantrel
