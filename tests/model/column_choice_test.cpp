/*
 * Pins down the text form of a ColumnChoice: comma-separated column ids, each with "-" for hidden
 * or "+" for shown. The first test parses texts and compares what is written back. The second
 * edits a parsed choice through set and follows how its text changes.
 */
#include "model/column_choice.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(ColumnChoice, TextsReadBackAsTheyWereWrittenOrAreRefused) {
    const struct {
        const char* text;
        bool damaged;
        const char* readBack;  // the choice's text when not damaged
    } cases[] = {
        {"", false, ""},
        {"   ", false, ""},
        {"-map", false, "-map"},
        {"+marksOnGun", false, "+marksOnGun"},
        {"-map,+marksOnGun,-net_credits2", false, "-map,+marksOnGun,-net_credits2"},
        {" -map , +stun ", false, "-map,+stun"},
        {"map", true, ""},
        {"-", true, ""},
        {"+", true, ""},
        {"-map,", true, ""},
        {",-map", true, ""},
        {"-map,,-tank", true, ""},
        {"*map", true, ""},
        {"-ma p", true, ""},
        {"-карта", true, ""},
        {"-map;-tank", true, ""},
        {"-map,+map", true, ""},
        {"-map,-map", true, ""},
    };
    for (const auto& c : cases) {
        const auto choice = ColumnChoice::parse(QString::fromUtf8(c.text));
        // A damaged text must give no choice at all, so one bad entry, as in "-map,,-tank",
        // refuses the good ones too.
        EXPECT_EQ(!choice, c.damaged) << c.text;
        if (choice) {
            EXPECT_EQ(choice->text(), QString::fromUtf8(c.readBack)) << c.text;
        }
    }
}

TEST(ColumnChoice, KeepsOnlyWhatDiffersFromTheDefaultAndEveryUnknownId) {
    ColumnChoice choice = *ColumnChoice::parse("-fromALaterBuild,+stun");
    EXPECT_FALSE(choice.shown("fromALaterBuild", true));
    EXPECT_TRUE(choice.shown("stun", false));
    EXPECT_TRUE(choice.shown("map", true)) << "not named: its default";
    EXPECT_FALSE(choice.shown("marks", false));

    // The last argument is the column's default: hiding map, which is shown by default, is a
    // difference, so "-map" is appended.
    choice.set("map", false, true);
    EXPECT_EQ(choice.text(), "-fromALaterBuild,+stun,-map");
    choice.set("stun", false, false);
    EXPECT_EQ(choice.text(), "-fromALaterBuild,-map") << "back to its default: no longer written";
    // The entry for map goes away and tank never gets one, since both now equal their defaults.
    choice.set("map", true, true);
    choice.set("tank", true, true);
    EXPECT_EQ(choice.text(), "-fromALaterBuild");
    EXPECT_EQ(ColumnChoice::parse(choice.text()), choice);
}

}  // namespace
}  // namespace vantrel
