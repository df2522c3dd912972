#pragma once

#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace vantrel::bench {

// 5,000 replays of 15 against 15 with every author figure, differing by
// author, date, map and outcome, each followed by 32 KiB of recording whose
// random bytes hold line breaks as real recordings do; and a program folder
// whose tanks.ini names their tanks. Written once, on first use.
struct ReplayFolder {
    ReplayFolder();

    QTemporaryDir home;
    QString folder, programDir;
    std::vector<std::pair<QString, qint64>> leadingBytes;  // path, bytes the block reader takes
};

ReplayFolder& replays();

}  // namespace vantrel::bench
