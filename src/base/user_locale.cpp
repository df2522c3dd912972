/*
 * Keeps one decimal separator for the whole process, read from the system locale at first use
 * unless replaced.
 */
#include "base/user_locale.h"

#include <QLocale>

namespace vantrel {

namespace {
QChar& separator() {
    static QChar value = QLocale::system().decimalPoint().at(0);
    return value;
}
}  // namespace

QChar decimalSeparator() { return separator(); }
void setDecimalSeparator(QChar value) { separator() = value; }

}  // namespace vantrel
