#pragma once

#include <QString>

namespace vantrel::bench {

// A folder of count replay files: hard links of the shared real replays
// (or of one copy of each where they cannot be linked to; copies where the
// file system has no links at all), named so that they sort
// apart. Made once per count, on first use, removed at exit. Empty when the
// shared replays are not there.
QString SharedReplayLinks(int count);

}  // namespace vantrel::bench
