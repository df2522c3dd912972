#pragma once

#include "refdata/ini_store.h"
#include "replay/replay_decoding.h"
#include "base/notices.h"
#include "support/replay_builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel {

// A tanks.ini that knows one tank of the default battle, and the notices the decoding gives.
class DecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile ini(dir.filePath("tanks.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[germany]\r\nG89_Leopard1=Leopard 1\r\n");
        ini.close();
        store.emplace(dir.filePath("tanks.ini"));
    }

    DecodedBattle decode(const ReplayBlocks& blocks) { return DecodeReplay(blocks, *store, notices); }
    DecodedBattle decode(const testing::BattleBuilder& battle) { return decode(battle.blockTexts()); }
    // The row of the start-record vehicle at index.
    static const VehicleRow& row(const DecodedBattle& battle, int index) {
        return battle.rows.at(std::size_t(index));
    }

    QTemporaryDir dir;
    std::optional<IniStore> store;
    Notices notices;
};

}  // namespace vantrel
