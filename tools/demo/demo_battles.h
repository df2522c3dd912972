#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "demo_tanks.h"

namespace vantrel::demo {

struct DemoReplay {
    QString fileName;
    QByteArray bytes;
};

struct DemoReplays {
    std::vector<DemoReplay> replays;
    // Every tank that appears in the battles, each once, except Mir Tankov's
    // own: no shipped list names them.
    std::vector<const DemoTank*> tanks;
};

// The demo folder's content, the same for the same seed: a company evening of
// ten battles between two clans with recurring players and their tanks,
// random battles of the next day (one left before its end), one battle of
// game version 0.8.10, whose results the old client wrote in its own format,
// and three Mir Tankov battles of version 1.41 (".mtreplay"), two of them in
// a tank of its own nation intunion.
DemoReplays BuildDemoReplays(unsigned seed);

// A season of the given number of battles, for trying the series at scale:
// from Monday 2 September 2024, most evenings a few battles up to a dozen, the
// author in a platoon of three with two clan mates among strangers, and one
// evening in four the company against the other clan.
DemoReplays BuildDemoSeason(unsigned seed, int battles);

}  // namespace vantrel::demo
