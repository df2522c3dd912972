#pragma once

#include <QDate>
#include <QString>

namespace vantrel {

// The day the program was built (the build's VANTREL_BUILD_DATE, dd.mm.yyyy).
QDate BuildDate();

// The main window's caption for "ru": the date as yyyy.mm.dd.
QString RussianWindowCaption(const QDate& built);
// The main window's caption for "en": the date in words, "22nd December 2026".
QString EnglishWindowCaption(const QDate& built);

}  // namespace vantrel
