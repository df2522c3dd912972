// Replay files that hold no battle, or a broken one, through the probe's
// decode: the probe always finishes and reports, and never uses a partial battle.
#include "hostile_files.h"
#include "support/probe_runner.h"
#include "json/json_value.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace vantrel::hardening {
namespace {

using testing::BattleBuilder;
using testing::PeakChildResidentKb;
using testing::ProbeRun;
using testing::RunProbe;

class HostileReplays : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    ProbeRun decode(const QString& file) { return RunProbe(programDir.path(), {QStringLiteral("decode"), file}); }
    QTemporaryDir dir, programDir;
};

TEST_F(HostileReplays, ATruncatedReplayNeverDecodesToAPartialBattle) {
    BattleBuilder battle(3);
    const QByteArray whole = battle.file().bytes();
    const ProbeRun full = [&] {
        EXPECT_TRUE(WriteFile(path("whole.wotreplay"), whole));
        return decode(path("whole.wotreplay"));
    }();
    ASSERT_EQ(full.tables.value("VehicleRows").size(), 6u) << "the uncut file decodes";
    for (const Cut& cut : CutsInsideEachBlock(battle)) {
        SCOPED_TRACE(cut.where);
        ASSERT_LT(cut.length, whole.size());
        const QString file = path(QStringLiteral("cut%1.wotreplay").arg(cut.length));
        ASSERT_TRUE(WriteFile(file, whole.left(cut.length)));
        const ProbeRun run = decode(file);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_FALSE(run.lines.isEmpty());
        // Either every vehicle with the battle's own results, or a failure: never a battle cut short.
        EXPECT_EQ(run.tables.contains("VehicleRows"), cut.battleWhole);
        if (run.tables.contains("VehicleRows")) {
            EXPECT_EQ(run.tables.value("VehicleRows"), full.tables.value("VehicleRows"));
            EXPECT_EQ(run.lines.filter(QRegularExpression("^header\t")),
                      full.lines.filter(QRegularExpression("^header\t")));
        } else {
            EXPECT_EQ(run.lines.back(), "failed\tdecode");
        }
    }
}

TEST_F(HostileReplays, DeepNestingIsInvalidJsonNotACrash) {
    constexpr int kDepth = 100000;
    // The reader itself, in process.
    for (const QByteArray& text : {NestedArrays(kDepth), NestedObjects(kDepth)}) {
        EXPECT_FALSE(json::parse(text).has_value());
        EXPECT_FALSE(json::isObjectText(text));
    }
    EXPECT_TRUE(json::parse(NestedArrays(json::kMaxJsonDepth - 1)).has_value()) << "the limit is not too low";

    // The same nesting inside a start record and inside the results, through the probe.
    struct Case {
        const char* where;
        std::function<void(BattleBuilder&)> nest;
    };
    const Case cases[] = {
        {"start record",
         [](BattleBuilder& b) {
             b.start().set("deep", testing::TestJson::raw(QString::fromLatin1(NestedObjects(kDepth))));
         }},
        {"results",
         [](BattleBuilder& b) {
             b.results().set("deep", testing::TestJson::raw(QString::fromLatin1(NestedArrays(kDepth))));
         }},
        {"frags",
         [](BattleBuilder& b) {
             b.frags().set("deep", testing::TestJson::raw(QString::fromLatin1(NestedArrays(kDepth))));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        BattleBuilder battle(2);
        c.nest(battle);
        const QString file = path(QStringLiteral("deep-%1.wotreplay").arg(c.where));
        ASSERT_TRUE(battle.file().writeTo(file));
        const ProbeRun run = decode(file);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_FALSE(run.lines.isEmpty());
        EXPECT_EQ(run.lines.back(), "failed\tdecode");
    }
}

TEST_F(HostileReplays, A200MegabyteFileWithoutLineBreaksIsReadInBoundedMemory) {
    constexpr qint64 kSize = qint64(200) << 20;
    const QString file = path("huge.wotreplay");
    ASSERT_TRUE(WriteFileWithoutLineBreak(file, kSize));
    QElapsedTimer timer;
    timer.start();
    // A small quarantine keeps freed blocks of an ASan build out of the peak; no effect otherwise.
    const ProbeRun run = RunProbe(programDir.path(), {QStringLiteral("decode"), file}, 300000,
                                  {QStringLiteral("ASAN_OPTIONS=quarantine_size_mb=16")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_FALSE(run.lines.isEmpty());
    EXPECT_EQ(run.lines.back(), "failed\tdecode");
    // The reader keeps at most one cut line (kMaxReplayLineBytes, 64 MB) and what is
    // made from it; reading the whole file would already take its 200 MB.
    const long peakMb = PeakChildResidentKb() / 1024;
    RecordProperty("probe_peak_rss_mb", int(peakMb));
    EXPECT_LT(peakMb, kSize >> 20) << "the probe's peak resident size grows with the file";
    std::printf("200 MB file: probe peak %ld MB, %lld ms\n", peakMb, qint64(timer.elapsed()));
}

}  // namespace
}  // namespace vantrel::hardening
