#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace vantrel {

// How many replays a catalogue table shows, with the locale's group
// separator: the filtered pattern ("%1 из %2") while a filter is typed,
// otherwise the pattern of the whole table ("Реплеев: %1").
QString ReplayCountText(const QString& filteredPattern, const QString& allPattern, bool filtering, int shown,
                        int total, const QLocale& locale);

// A line about files, then their names: "LEAD N?" or "LEAD N" (the tail is
// appended as given) followed by the first few file names, one a line, and
// the more pattern ("и ещё %1") for the rest.
QString FileCountMessage(const QString& lead, const QString& tail, const QStringList& files,
                         const QString& morePattern);

// File names that a message lists before it counts the rest.
inline constexpr int kNamesInMessage = 5;

}  // namespace vantrel
