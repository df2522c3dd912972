/*
 * Checks how replay files are recognised by name alone, with no file on disk: the masks and
 * suffixes of both realms, the names of a battle still being recorded, and the version text shown
 * for each language.
 */
#include "base/replay_file_patterns.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(ReplayFilePatterns, BothRealmsSuffixes) {
    EXPECT_EQ(ReplayFileMasks(), (QStringList{"*.wotreplay", "*.mtreplay"}));
    EXPECT_EQ(ReplayDialogPatterns(), "*.wotreplay *.mtreplay");
    const struct {
        const char* path;
        bool suffix;  // as a drop takes it: letter case counting
        std::optional<Realm> realm;
    } cases[] = {
        {"/r/a.wotreplay", true, Realm::Western},    {"/r/a.mtreplay", true, Realm::MirTankov},
        {"/r/A.MTREPLAY", false, Realm::MirTankov},  {"/r/a.WotReplay", false, Realm::Western},
        {"/r/a.mtreplay.part", false, std::nullopt}, {"/r/mtreplay", false, std::nullopt},
        {"/r/a.replay", false, std::nullopt},
    };
    // The two functions differ on letter case: "A.MTREPLAY" fails the suffix test but still yields
    // a realm. Both look at the final ending, so "a.mtreplay.part" and the dotless "mtreplay"
    // match neither.
    for (const auto& c : cases) {
        EXPECT_EQ(HasReplaySuffix(c.path), c.suffix) << c.path;
        EXPECT_EQ(RealmOfFileName(c.path), c.realm) << c.path;
    }
}

TEST(ReplayFilePatterns, BattleInProgressNames) {
    for (const char* name : {"temp.wotreplay", "temp.mtreplay"}) EXPECT_TRUE(IsBattleInProgressName(name)) << name;
    for (const char* name : {"Temp.mtreplay", "temp.MTREPLAY", "temp1.mtreplay", "a_temp.wotreplay", "temp"})
        EXPECT_FALSE(IsBattleInProgressName(name)) << name;
}

TEST(RealmVersionLines, NameBothGamesInTheLanguage) {
    EXPECT_EQ(RealmVersionLines("ru"), "World of Tanks 0.8.11 – 2.x, Мир танков 1.18 – 1.4x");
    EXPECT_EQ(RealmVersionLines("en"), "World of Tanks 0.8.11 – 2.x, Mir Tankov 1.18 – 1.4x");
    // A language other than the two above gets the English text.
    EXPECT_EQ(RealmVersionLines("de"), RealmVersionLines("en"));
}

}  // namespace
}  // namespace vantrel
