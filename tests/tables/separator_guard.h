#pragma once

#include "base/user_locale.h"

#include <QChar>

// Sets the user's decimal separator for one test and puts the old one back.
class SeparatorGuard {
public:
    explicit SeparatorGuard(QChar separator) : saved_(vantrel::decimalSeparator()) {
        vantrel::setDecimalSeparator(separator);
    }
    ~SeparatorGuard() { vantrel::setDecimalSeparator(saved_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    QChar saved_;
};

// A text written with "," as the decimal separator, with the separator replaced.
inline QString WithSeparator(QString text, QChar separator) { return text.replace(QLatin1Char(','), separator); }
