#pragma once

#include <QDateTime>
#include <functional>

namespace vantrel {

// The local date and time that names an export file; tests pass a fixed one.
using LocalClock = std::function<QDateTime()>;

inline QDateTime CurrentLocalTime() { return QDateTime::currentDateTime(); }

}  // namespace vantrel
