#include "model/app_context.h"

#include "base/program_dir.h"

namespace vantrel {

QString AppContext::tanksIniPath() const { return besideProgram(programDir, QStringLiteral("tanks.ini")); }

}  // namespace vantrel
