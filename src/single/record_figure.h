#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vantrel {

// A figure as the battle record gives it: its whole-number value, or, when it
// is none, the record's own text (empty when the record has no such figure),
// which is shown but never counted.
struct RecordFigure {
    std::optional<std::int64_t> value;
    QString text;

    static RecordFigure read(const QString& recordText);
    static RecordFigure of(std::int64_t number) { return {number, QString()}; }
    QString shown() const { return value ? QString::number(*value) : text; }
};

}  // namespace vantrel
