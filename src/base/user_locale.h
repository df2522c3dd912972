#pragma once

#include <QChar>

namespace vantrel {

// The user's decimal separator, used by every rule that reads or writes a
// decimal number. Starts as the system locale's; the probe's --decimal and
// tests override it.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);

}  // namespace vantrel
