#pragma once

#include <QString>

namespace vantrel::bench {

// A folder of count replay files: hard links of the shared real replays
// (copies where the file system has no links), named so that they sort
// apart. Made once per count, on first use, removed at exit. Empty when the
// shared replays are not there.
QString SharedReplayLinks(int count);

}  // namespace vantrel::bench
