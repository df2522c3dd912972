#pragma once

#ifdef VANTREL_SIMDJSON
#include <simdjson.h>
#endif

#include <optional>
#include <string_view>

namespace vantrel::json {

// simdjson checks a JSON text many times faster than the reader. Its root,
// where its verdict on the text is the reader's: the text is JSON to the
// reader, by the reader's rules. Nothing where simdjson rejects the text
// (invalid UTF-8 among it, which the reader keeps as it is) or the two could
// disagree; the caller then asks the reader. Valid until the next call on the
// same thread. Only for the JSON layer's own units.
#ifdef VANTREL_SIMDJSON
std::optional<simdjson::dom::element> CheckedRoot(std::string_view text);
#endif

}  // namespace vantrel::json
