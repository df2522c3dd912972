#pragma once

#include <QString>
#include <stdexcept>

namespace vantrel {

// A text that must be a number and is not. Thrown by readers of cell and
// member texts and caught at the handler boundary, which shows message().
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& offendingText)
        : std::runtime_error(offendingText.toStdString()), text_(offendingText) {}

    const QString& text() const { return text_; }
    // The message box text, as the window shows it.
    QString message() const { return QStringLiteral("'%1' is not a valid number").arg(text_); }

private:
    QString text_;
};

}  // namespace vantrel
