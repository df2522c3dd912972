/*
 * Keeps a whole number as the value; other text is kept unchanged for display alone.
 */
#include "single/record_figure.h"

#include "tables/number_format.h"

namespace vantrel {

RecordFigure RecordFigure::read(const QString& recordText) {
    if (const std::optional<std::int64_t> value = TryReadInteger(recordText)) return {value, QString()};
    return {std::nullopt, recordText};
}

}  // namespace vantrel
