#include "refdata/encyclopedia_answer.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace vantrel {
namespace {

using Value = rapidjson::Value;

// Numbers are kept as their source text, so their text form is what the
// server wrote; once the quotes are gone a string and a number read alike.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                                 rapidjson::kParseNumbersAsStringsFlag;

QString bareText(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    QString text = QString::fromUtf8(buffer.GetString(), qsizetype(buffer.GetSize()));
    text.remove(QLatin1Char('"'));
    return text;
}

// The first member of that name, as the updater reads duplicates.
const Value* member(const Value& object, const char* name) {
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

std::optional<TankNameEntry> entryOf(const Value& vehicle) {
    if (!vehicle.IsObject())
        return std::nullopt;
    const Value* nation = member(vehicle, "nation");
    const Value* tag = member(vehicle, "tag");
    const Value* shortName = member(vehicle, "short_name");
    if (!nation || !tag || !shortName)
        return std::nullopt;
    return TankNameEntry{bareText(*nation), bareText(*tag), bareText(*shortName)};
}

}  // namespace

EncyclopediaAnswer ParseEncyclopediaAnswer(const QByteArray& body) {
    EncyclopediaAnswer answer;
    rapidjson::Document document;
    document.Parse<kParseFlags>(body.constData(), size_t(body.size()));
    if (document.HasParseError() || !document.IsObject())
        return answer;
    const Value* status = member(document, "status");
    if (!status)
        return answer;
    if (bareText(*status) == QLatin1String("error")) {
        answer.kind = EncyclopediaAnswer::Kind::ApiError;
        const Value* error = member(document, "error");
        if (error && error->IsObject()) {
            if (const Value* message = member(*error, "message"))
                answer.errorMessage = bareText(*message);
        }
        return answer;
    }
    const Value* data = member(document, "data");
    if (!data || !data->IsObject()) {
        answer.kind = EncyclopediaAnswer::Kind::DataNotObject;
        return answer;
    }
    answer.kind = EncyclopediaAnswer::Kind::Data;
    answer.entries.reserve(data->MemberCount());
    for (auto it = data->MemberBegin(); it != data->MemberEnd(); ++it)
        answer.entries.push_back(entryOf(it->value));
    return answer;
}

}  // namespace vantrel
