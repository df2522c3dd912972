#pragma once

#include <QString>

namespace vantrel {

// Addresses behind the About box's links: the game's public portal and forum
// pages of a language. Codes other than "ru" and "en" have no forum address.
QString AboutPortalPage(const QString& language);
QString AboutForumThread(const QString& language);

}  // namespace vantrel
