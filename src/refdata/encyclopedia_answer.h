#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace vantrel {

struct TankNameEntry {
    QString nation, tag, shortName;
};

// The vehicle-encyclopedia answer as far as the tank-name updater reads it.
// Every text is the JSON text form of the member's value with its double
// quotes removed.
struct EncyclopediaAnswer {
    enum class Kind {
        NotAnObject,    // the body is no JSON object, or it has no `status`
        ApiError,       // `status` is "error"
        DataNotObject,  // `data` is missing or not an object
        Data,
    };
    Kind kind = Kind::NotAnObject;
    // ApiError: the `message` of `error` when `error` is an object holding one.
    std::optional<QString> errorMessage;
    // Data: one slot per member of `data`, in document order; nothing for a
    // member whose value is no object or lacks `nation`, `tag` or `short_name`.
    std::vector<std::optional<TankNameEntry>> entries;
};

EncyclopediaAnswer ParseEncyclopediaAnswer(const QByteArray& body);

}  // namespace vantrel
