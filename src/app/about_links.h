#pragma once

#include <QString>

namespace vantrel {

// The game portal page behind the About box's fixed links, by language; the
// forum topic of the language comes from the box's hidden label instead.
QString AboutPortalPage(const QString& language);

}  // namespace vantrel
