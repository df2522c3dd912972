/*
 * Derives the settings path, the tank names and the connected pages from the shared context.
 */
#include "model/app_context.h"

#include "base/program_dir.h"

#include <stdexcept>

namespace vantrel {

PageCalls& AppContext::pages() const {
    // pageCalls starts out null, so handing work on too early throws.
    if (!pageCalls) throw std::logic_error("a page handed work on, but no pages are connected");
    return *pageCalls;
}

QString AppContext::tanksIniPath() const { return besideProgram(programDir, QStringLiteral("tanks.ini")); }

TankNames TankNamesFor(const AppContext& context, const IniStore& store) {
    return TankNames(store, BundledTankNames::In(context.programDir), context.currentLanguage);
}

}  // namespace vantrel
