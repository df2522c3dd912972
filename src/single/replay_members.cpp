/*
 * Reads members of a JSON object and turns an absent one, or a text that is no integer, into a
 * SingleAnalysisError, so callers use the result unchecked. RequiredInteger chains both checks:
 * absence is reported first, then a bad text.
 */
#include "single/replay_members.h"

#include "single/single_analysis_error.h"
#include "tables/number_format.h"

namespace vantrel {

namespace {
QString nameOf(const char* member) { return QString::fromLatin1(member); }
}  // namespace

QString RequiredBareText(const json::Value& object, const char* member) {
    const auto text = json::bareTextOf(object, member);
    if (!text) throw SingleAnalysisError::missing(nameOf(member));
    return json::qtext(*text);
}

QString RequiredJsonText(const json::Value& object, const char* member) {
    const json::Value* value = object.find(member);
    if (!value) throw SingleAnalysisError::missing(nameOf(member));
    // A present value passes whatever its kind; here just its absence throws.
    return json::qtext(json::toJson(*value));
}

std::int64_t RequiredInteger(const json::Value& object, const char* member) {
    return IntegerOf(RequiredBareText(object, member), nameOf(member));
}

std::int64_t IntegerOf(const QString& text, const QString& what) {
    const auto number = TryReadInteger(text);
    if (!number) throw SingleAnalysisError::notANumber(what, text);
    return *number;
}

}  // namespace vantrel
