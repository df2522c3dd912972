// The JSON reader on arbitrary text: what it accepts must write back to a text
// it reads again to the same value, and the object check agrees with parsing.
#include "json/json_value.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = json::parse(text);
    const auto object = json::parseObject(text);
    if (json::isObjectText(text) != object.has_value()) std::abort();
    if (object && !(value && value->isObject())) std::abort();
    if (!value) return 0;
    const std::string written = json::toJson(*value);
    const auto again = json::parse(written);
    if (!again || json::toJson(*again) != written) std::abort();
    return 0;
}
