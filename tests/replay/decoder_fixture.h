#pragma once

#include "refdata/ini_store.h"
#include "replay/replay_decoding.h"
#include "base/notices.h"
#include "support/replay_builder.h"
#include "support/file_bytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel {

// A tanks.ini that knows one tank of the default battle, and the notices the decoding gives.
class DecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            vantrel::testing::writeBytes(dir.filePath("tanks.ini"), "[germany]\r\nG89_Leopard1=Leopard 1\r\n"));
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
