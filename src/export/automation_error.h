#pragma once

#include <QString>
#include <stdexcept>

namespace vantrel {

// A spreadsheet automation call that failed; message() is what the user sees.
class AutomationError : public std::runtime_error {
public:
    explicit AutomationError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace vantrel
