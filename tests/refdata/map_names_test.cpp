#include "refdata/map_names.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The bundled table names the map in the interface language; the replay's own
// name (the recording client's language) stands where the table has none.
TEST(MapNames, NameInTheInterfaceLanguageElseTheReplaysOwn) {
    const struct {
        const char* code;
        const char* language;
        const char* replayName;
        const char* expected;
    } cases[] = {
        {"115_sweden", "ru", "氷河", "Штиль"},
        {"115_sweden", "en", "氷河", "Glacier"},
        {"28_desert", "ru", "Piaszczysta rzeka", "Песчаная река"},
        {"36_fishing_bay", "ru", "Fischerbucht", "Рыбацкая бухта"},
        {"11_murovanka", "en", "Мурованка", "Murovanka"},
        {"11_murovanka", "de", "Murowanka", "Murovanka"},     // any other language: the English name
        {"11_murovanka_wt", "en", "Мурованка", "Мурованка"},  // no English name in the table
        {"00_planb_testsite", "ru", "Polygon", "Polygon"},    // no Russian name in the table
        {"99_event_map", "ru", "Event", "Event"},             // a code the table lacks
        {"", "ru", "Karelia", "Karelia"},                     // replays without a code
        {"karelia", "ru", "Karelia", "Карелия"},              // an old code without a number
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapDisplayName(QString::fromUtf8(c.code), QString::fromUtf8(c.language),
                                 QString::fromUtf8(c.replayName)),
                  QString::fromUtf8(c.expected))
            << c.code << " " << c.language;
}

TEST(MapNames, TheBundledTableHoldsEveryRowOfItsFile) {
    const QStringView table = BundledMapNamesTable();
    EXPECT_TRUE(table.startsWith(u"code\tru\ten\n"));
    EXPECT_EQ(table.count(u'\n'), 109);
}

}  // namespace
}  // namespace vantrel
