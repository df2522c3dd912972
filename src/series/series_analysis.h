#pragma once

#include <QSet>
#include <QString>
#include <vector>

#include "base/file_failure.h"
#include "model/unreadable_files.h"
#include "series/moved_replays.h"
#include "series/series_results.h"
#include "series/series_sheets.h"

namespace vantrel {

class Desktop;
class TankNames;
class WindowState;

// What one run hands to the analysis of each of its replays: the window, the
// desktop, the tank names of the store open for the whole run, the results so
// far and where their players stand, the words the tables show; and what the
// run tells at its end: the files it could not read and the replays it moved
// aside.
struct SeriesRun {
    SeriesRun(WindowState& window, Desktop& desktop, const TankNames& names, SeriesResults& results,
              SeriesWords words);
    WindowState& window;
    Desktop& desktop;
    const TankNames& names;
    SeriesResults& results;
    PlayerPlacement placement;
    SeriesWords words;
    // The arenaUniqueID of every battle counted so far: clan members share
    // replays of the same battle, which must count once.
    QSet<QString> countedBattles;
    UnreadableFiles unreadable;
    MovedReplays moved;
    // Replays that could not be moved aside, told once after the run.
    std::vector<FileFailure> failedMoves;
};

// Version codes the series cannot use (old_ver): below 811, and 860 to 890.
bool IsOldSeriesVersion(int versionCode);

// Analyses one replay into the next battle of run.results and draws its
// column of the five tables: the titles, the marked figures of the author's
// team; it feeds the author's counters. A replay that cannot be used is a
// battle without figures (error or old_ver) and is moved into the subfolder
// "_" + its word beside it; a file that cannot be read is noted in
// run.unreadable, a moved one in run.moved. A battle already counted in this
// run is a duplicate and adds nothing; its file stays where it is.
void SeriesAnalysis(SeriesRun& run, const QString& path);

}  // namespace vantrel
