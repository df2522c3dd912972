#pragma once

#include <QString>
#include <cstdint>

#include "json/json_value.h"

namespace vantrel {

// Reads of the members a single-battle step needs. A missing member or a text
// that must be an integer and is not stops the analysis with a
// SingleAnalysisError naming the member.

// The bare text of the first member of the name.
QString RequiredBareText(const json::Value& object, const char* member);
// The JSON text form of the first member of the name.
QString RequiredJsonText(const json::Value& object, const char* member);
// The bare text of the member read as an integer.
std::int64_t RequiredInteger(const json::Value& object, const char* member);
// A text read as an integer; what names it in the message.
std::int64_t IntegerOf(const QString& text, const QString& what);

}  // namespace vantrel
