#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace vantrel::testing {

// The folder of real replays the tests sweep (shared beside the project).
QString RealReplaysFolder();
bool RealReplaysFolderExists();

// Every replay file below that folder, in sorted order; empty when it is absent.
QStringList RealReplayFiles();

// Why a test over the real replays did not run.
std::string NoRealReplaysMessage();

}  // namespace vantrel::testing

// Skips the calling test when the real replay folder is absent.
#define SKIP_WITHOUT_REAL_REPLAYS() \
    if (!::vantrel::testing::RealReplaysFolderExists()) GTEST_SKIP() << ::vantrel::testing::NoRealReplaysMessage()
