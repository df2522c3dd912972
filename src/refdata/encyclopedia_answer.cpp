/*
 * Turns the body of an encyclopedia reply into an EncyclopediaAnswer. The status is looked at
 * first, then either the error text or the data object, whose members go through entryOf one at a
 * time. Each early return hands back the kind settled so far, so a body that does not parse stays
 * NotAnObject.
 */
#include "refdata/encyclopedia_answer.h"

#include "json/json_value.h"

namespace vantrel {
namespace {

std::optional<TankNameEntry> entryOf(const json::Value& vehicle) {
    if (!vehicle.isObject()) return std::nullopt;
    const std::optional<std::string> nation = json::bareTextOf(vehicle, "nation");
    const std::optional<std::string> tag = json::bareTextOf(vehicle, "tag");
    const std::optional<std::string> shortName = json::bareTextOf(vehicle, "short_name");
    if (!nation || !tag || !shortName) return std::nullopt;
    return TankNameEntry{json::qtext(*nation), json::qtext(*tag), json::qtext(*shortName)};
}

}  // namespace

EncyclopediaAnswer ParseEncyclopediaAnswer(const QByteArray& body) {
    EncyclopediaAnswer answer;
    const std::optional<json::Value> document = json::parseObject(body);
    if (!document) return answer;
    const std::optional<std::string> status = json::bareTextOf(*document, "status");
    if (!status) return answer;
    if (*status == "error") {
        answer.kind = EncyclopediaAnswer::Kind::ApiError;
        const json::Value* error = document->find("error");
        if (error && error->isObject()) {
            if (const std::optional<std::string> message = json::bareTextOf(*error, "message"))
                answer.errorMessage = json::qtext(*message);
        }
        return answer;
    }
    // Whatever status other than "error" came, the shape of `data` alone decides from here.
    const json::Value* data = document->find("data");
    if (!data || !data->isObject()) {
        answer.kind = EncyclopediaAnswer::Kind::DataNotObject;
        return answer;
    }
    answer.kind = EncyclopediaAnswer::Kind::Data;
    answer.entries.reserve(data->members().size());
    // An unusable member still takes its slot: of three members with the second lacking a tag,
    // entries has size 3 and entries[1] is empty.
    for (const json::Member& member : data->members()) answer.entries.push_back(entryOf(member.value));
    return answer;
}

}  // namespace vantrel
