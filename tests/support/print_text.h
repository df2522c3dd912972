#pragma once

#include <QString>
#include <ostream>

// Readable failure output for texts: GoogleTest finds it beside QString.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
