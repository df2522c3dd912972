#include "catalogue/top_level_members.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The members kept must be exactly what the full reader gives for them, and a
// text must be accepted exactly when the full reader accepts it as an object.
TEST(TopLevelMembers, AgreesWithTheFullReader) {
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    const std::string fine = std::string(100, '[') + std::string(100, ']');
    const std::string cases[] = {
        R"({"a": 1, "b": {"x": [1, {"y": "z"}], "a": 2}, "c": "t\"x\u0444", "a": 3})",
        R"({"b": [], "c": {}, "d": null, "a": true})",
        R"({"a": {"a": {"a": 1}}})",
        R"( {"c": 1.50, "b": -0} )",
        R"({})",
        R"([{"a": 1}])",
        R"("a")",
        R"({"a": 1} x)",
        R"({"a": 1,})",
        R"({"a": Infinity})",
        std::string("{\"a\": 1}\0", 9),
        "",
        R"({"a": )" + deep + "}",
        R"({"b": )" + fine + R"(, "a": )" + fine + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        const auto full = json::parseObject(text);
        QByteArray own(text.data(), qsizetype(text.size()));
        const auto inPlace = ParseTopLevelMembersInPlace(own, {"a", "c"});
        ASSERT_EQ(full.has_value(), inPlace.has_value());
        if (!full) continue;
        json::Value expected = json::Value::object();
        for (const json::Member& m : full->members())
            if ((m.name == "a" || m.name == "c") && !expected.find(m.name)) expected.append(m.name, m.value);
        EXPECT_EQ(json::toJson(*inPlace), json::toJson(expected));
    }
}

}  // namespace
}  // namespace vantrel
