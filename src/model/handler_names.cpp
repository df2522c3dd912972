/*
 * Expands the handler list into one static array, which find() scans from the front with an exact,
 * case-sensitive comparison; a near match gives nothing.
 */
#include "model/handler_names.h"

namespace vantrel {

std::span<const HandlerName> HandlerName::all() {
#define VANTREL_HANDLER_ENTRY(id) on::id,
    static constexpr HandlerName kAll[] = {VANTREL_HANDLER_NAMES(VANTREL_HANDLER_ENTRY)};
#undef VANTREL_HANDLER_ENTRY
    return kAll;
}

std::optional<HandlerName> HandlerName::find(QStringView name) {
    for (const HandlerName& handler : all())
        if (name == QLatin1StringView(handler.name())) return handler;
    return std::nullopt;
}

}  // namespace vantrel
