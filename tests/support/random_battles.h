#pragma once

#include <QString>

namespace vantrel::testing {

// Writes count replays of 15 against 15 into folder, each battle with thirty
// players never seen before and followed by a recording of random bytes: the
// series tables of such a folder are as wide and as thinly filled as a series
// gets. The same files every time; false when one could not be written.
bool WriteRandomBattles(const QString& folder, int count);

}  // namespace vantrel::testing
