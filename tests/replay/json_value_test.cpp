#include "replay/json_value.h"

#include <gtest/gtest.h>

namespace vantrel::json {
namespace {

TEST(JsonValue, KeepsOrderDuplicatesAndNumberTextInCompactForm) {
    const auto value = parse(R"( {"b": 1.0, "a": [true, false, null], "b": "x", "n": -0, "e": 1E+2} )");
    ASSERT_TRUE(value);
    EXPECT_EQ(toJson(*value), R"({"b":1.0,"a":[true,false,null],"b":"x","n":-0,"e":1E+2})");
    EXPECT_EQ(value->find("b")->text(), "1.0");
}

TEST(JsonValue, FirstOfNameLookupRemovalAndAppend) {
    auto value = parse(R"({"k":1,"m":2,"k":3})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->find("k")->text(), "1");
    EXPECT_TRUE(value->remove("k"));
    EXPECT_EQ(value->find("k")->text(), "3");
    value->append(std::string_view("k"), std::string("4"));
    EXPECT_EQ(toJson(*value), R"({"m":2,"k":3,"k":"4"})");
    EXPECT_FALSE(value->remove("absent"));
}

TEST(JsonValue, StringEscapesRoundTripAndBareTextDropsEveryQuote) {
    const auto value = parse(R"({"s":"a\"b\\c\n\u0001\u00e9/"})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->find("s")->text(), "a\"b\\c\n\x01\xc3\xa9/");
    EXPECT_EQ(toJson(*value), "{\"s\":\"a\\\"b\\\\c\\n\\u0001\xc3\xa9/\"}");
    EXPECT_EQ(bareText(*value->find("s")), "a\\b\\\\c\\n\\u0001\xc3\xa9/");
    EXPECT_EQ(bareText(*value), "{s:a\\b\\\\c\\n\\u0001\xc3\xa9/}");
}

TEST(JsonValue, TryReadOfMembers) {
    const auto value = parse(R"({"s":"t","n":12,"t":true,"f":false,"z":null,"o":{},"a":[]})");
    ASSERT_TRUE(value);
    struct Case { const char* name; std::optional<std::string> expected; };
    const Case cases[] = {{"s", "t"}, {"n", "12"}, {"t", "true"}, {"f", "false"}, {"z", ""},
                          {"o", std::nullopt}, {"a", std::nullopt}, {"missing", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(readMember(*value, c.name), c.expected) << c.name;
}

TEST(JsonValue, RejectsWhatIsNotOneJsonText) {
    const std::string deep = std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']');
    const std::string deepEnough = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    const std::string cases[] = {"", "error", "{\"a\":1", "{} {}", "{\"a\":Infinity}", std::string("{}\0x", 4),
                                 "{\"a\":\"\x01\"}", "{'a':1}", deep};
    for (const std::string& text : cases) {
        EXPECT_FALSE(parse(text)) << text.substr(0, 40);
        EXPECT_FALSE(isObjectText(text)) << text.substr(0, 40);
    }
    EXPECT_TRUE(parse(deepEnough));
    EXPECT_TRUE(parse("\"just a string\""));
    EXPECT_FALSE(parseObject("[1]"));
    EXPECT_TRUE(isObjectText(" {\"a\":[1,{}]} "));
}

}  // namespace
}  // namespace vantrel::json
