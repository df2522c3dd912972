#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

// The page's declared charset. Qt Core offers no windows-1251 codec without
// ICU, so the table lives here. A character the code page lacks becomes "?",
// one "?" per character (a surrogate pair counts as one).
QByteArray EncodeWindows1251(const QString& text);

}  // namespace vantrel
