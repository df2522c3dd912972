// The JSON reader on arbitrary text: what it accepts must write back to a text
// it reads again to the same value, and the object check and the member reader
// agree with parsing.
#include "json/json_value.h"
#include "json/member_tree.h"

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
    // The members read through simdjson are the reader's, with its verdict.
    static constexpr json::MemberTree inner[] = {{"a"}, {"b"}};
    static constexpr json::MemberTree tree[] = {{"a"}, {"b", inner}};
    const auto members = json::parseMemberTree(QByteArray(text.data(), qsizetype(text.size())), tree);
    if (members.has_value() != object.has_value()) std::abort();
    if (object) {
        const json::Value* expected = object->find("a");
        const json::Value* got = members->find("a");
        if ((expected == nullptr) != (got == nullptr)) std::abort();
        if (expected && json::toJson(*expected) != json::toJson(*got)) std::abort();
    }
    if (!value) return 0;
    const std::string written = json::toJson(*value);
    const auto again = json::parse(written);
    if (!again || json::toJson(*again) != written) std::abort();
    return 0;
}
