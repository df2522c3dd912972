// timeline REPLAY: the single command, then the timeline page of the battle.
#include "probe_command.h"
#include "probe_window.h"
#include "single_command.h"
#include "single/timeline_page.h"

namespace vantrel::probe {

namespace {

// There is no default case, so a compiler can warn when an enumerator is added without a word; a
// value outside the enum gives an empty field.
QString kindWord(TimelineEventKind kind) {
    switch (kind) {
    case TimelineEventKind::Dealt:
        return QStringLiteral("dealt");
    case TimelineEventKind::Received:
        return QStringLiteral("received");
    case TimelineEventKind::Kill:
        return QStringLiteral("kill");
    case TimelineEventKind::Death:
        return QStringLiteral("death");
    }
    return QString();
}

QString stateWord(TimelineState state) {
    switch (state) {
    case TimelineState::Whole:
        return QStringLiteral("whole");
    case TimelineState::Partial:
        return QStringLiteral("partial");
    case TimelineState::LeftEarly:
        return QStringLiteral("left-early");
    case TimelineState::None:
        return QStringLiteral("none");
    }
    return QString();
}

void runTimeline(ProbeContext& probe) {
    ProbeWindow w(probe);
    OpenSingleBattle(probe, w);
    // Show() runs after the battle is opened and before the dump, so whatever it changes in the
    // window or asks of the desktop is included there. The result is a reference, used while w is
    // still alive.
    const RecordedBattle& battle = w.model.timeline().Show();
    WriteSingleDump(probe, w);
    ProbeWriter& out = probe.out;

    const BattleTimeline& timeline = battle.timeline;
    for (const TimelineEvent& event : timeline.events) {
        const RecordedVehicleName other = battle.nameOf(event.vehicle);
        // Kill and Death records keep the damage field but leave it empty, so every event has six
        // fields and a missing figure differs from a hit of 0. A kill at clock 12.34 is written
        // with 12.3 and ends in an empty field.
        const bool hit = event.kind == TimelineEventKind::Dealt || event.kind == TimelineEventKind::Received;
        out.record({QStringLiteral("event"), QString::number(event.clock, 'f', 1), kindWord(event.kind),
                    other.player, other.tank, hit ? QString::number(event.damage) : QString()});
    }
    out.record({QStringLiteral("total"), QStringLiteral("dealt"), QString::number(timeline.sums.dealt),
                QStringLiteral("received"), QString::number(timeline.sums.received)});
    // The member pointer selects which figure to read. Without results both figures are empty
    // rather than 0, and the record is still written with its five fields.
    const auto figure = [&](qint64 DamageFigures::*part) {
        return timeline.results ? QString::number((*timeline.results).*part) : QString();
    };
    out.record({QStringLiteral("results"), QStringLiteral("dealt"), figure(&DamageFigures::dealt),
                QStringLiteral("received"), figure(&DamageFigures::received)});
    out.record({QStringLiteral("state"), stateWord(timeline.state)});
}

const ProbeCommandRegistration registration({QStringLiteral("timeline"), 1, 1, &runTimeline});

}  // namespace
}  // namespace vantrel::probe
