/*
 * Covers how a replay gets its Realm from two inputs, the file path and the client's version text
 * in the start record. The first test calls ReplayRealm on such pairs directly. The second checks
 * that StartDecoding reaches the same answers from a path and a replay's blocks, and that
 * FinishDecoding keeps them.
 */
#include "replay/replay_realm.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/notices.h"
#include "refdata/ini_store.h"

#include "replay/replay_decoding.h"
#include "support/replay_builder.h"

namespace vantrel {
namespace {

TEST(ReplayRealm, FromTheFileNameOrTheClientsVersionText) {
    const struct {
        const char* path;
        const char* startRecord;
        Realm realm;
    } cases[] = {
        {"/r/a.wotreplay", R"({"clientVersionFromXml": "World\u00a0of\u00a0Tanks v.1.24.0.1 #421"})",
         Realm::Western},
        {"/r/a.mtreplay", R"({"clientVersionFromXml": "World\u00a0of\u00a0Tanks v.1.18.0.0 #1"})",
         Realm::MirTankov},
        {"/r/A.MTREPLAY", "{}", Realm::MirTankov},
        // A Mir Tankov replay renamed, or written before the clients had their own suffix.
        {"/r/a.wotreplay", R"({"clientVersionFromXml": "Мир\u00a0танков v.1.41.0.0 #1187"})", Realm::MirTankov},
        {"/r/a.wotreplay",
         R"({"clientVersionFromXml": "\u041c\u0438\u0440 \u0442\u0430\u043d\u043a\u043e\u0432 v.1.20"})",
         Realm::MirTankov},
        {"/r/a.wotreplay", R"({"clientVersionFromXml": "МИР ТАНКОВ v.1.30.0.0"})", Realm::MirTankov},
        {"", R"({"clientVersionFromXml": "Мир\u00a0танков v.1.41.0.0 #1187"})", Realm::MirTankov},
        // Neither tells: the Western game.
        {"/r/a.wotreplay", "{}", Realm::Western},
        {"/r/a.wotreplay", R"({"clientVersionFromXml": 1})", Realm::Western},
        {"/r/a.wotreplay", R"({"clientVersionFromXml": "Мир v.1.41"})", Realm::Western},
        {"", R"({"clientVersionFromExe": "Мир танков"})", Realm::Western},
    };
    for (const auto& c : cases) {
        const auto record = json::parseObject(c.startRecord);
        ASSERT_TRUE(record) << c.startRecord;
        EXPECT_EQ(ReplayRealm(c.path, *record), c.realm) << c.path << " " << c.startRecord;
    }
}

TEST(ReplayRealm, TheDecodedBattleCarriesIt) {
    testing::BattleBuilder mirTankov(3);
    mirTankov.version("1.41.0.0", "Мир\u00a0танков v.1.41.0.0 #1187");
    const testing::BattleBuilder western(3);
    const ReplayBlocks blocks = western.blockTexts();
    // The same blocks under two suffixes give two realms, so here the path alone decides. The
    // third call keeps the Western suffix and has only the version text to go by.
    EXPECT_EQ(StartDecoding(blocks, "/r/a.wotreplay").realm, Realm::Western);
    EXPECT_EQ(StartDecoding(blocks, "/r/a.mtreplay").realm, Realm::MirTankov);
    EXPECT_EQ(StartDecoding(mirTankov.blockTexts(), "/r/a.wotreplay").realm, Realm::MirTankov);
    QTemporaryDir dir;
    const IniStore store(dir.filePath("tanks.ini"));
    Notices notices;
    // FinishDecoding gets the Western blocks but no path, so MirTankov can only come from the
    // value StartDecoding stored.
    EXPECT_EQ(FinishDecoding(StartDecoding(blocks, "/r/a.mtreplay"), blocks, store, notices).realm,
              Realm::MirTankov);
}

}  // namespace
}  // namespace vantrel
