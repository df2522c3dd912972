#pragma once

#include <QString>
#include <stdexcept>

namespace vantrel {

// The replay cannot be decoded: the decoding stops and its partial results are
// discarded. Distinct from a step that showed a message and left its result
// missing (those return an empty optional).
class ReplayDecodeFailure : public std::runtime_error {
public:
    explicit ReplayDecodeFailure(const QString& reason)
        : std::runtime_error(reason.toStdString()), reason_(reason) {}
    // Why, for developers (the probe, tests); never shown to the user.
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

}  // namespace vantrel
