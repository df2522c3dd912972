/*
 * Turns the state, events and clock of a recorded battle into text, taking the words from the
 * window's labels. A battle without a timeline gets only the reason for the failure. The other
 * states get a sentence with the damage sums, to which notes on how the record was read may be
 * added.
 */
#include "single/timeline_texts.h"

#include "model/window_state.h"

#include <cmath>

namespace vantrel {

namespace {

QString failureText(const WindowState& window, const RecordedBattle& battle) {
    // A battle without a stated reason is treated as having no record.
    switch (battle.timeline.failure.value_or(RecordFailure::NoRecord)) {
    case RecordFailure::NotAReplay:
    case RecordFailure::NoRecord:
        return window.text(ctl::Label_record_none);
    case RecordFailure::Truncated:
        return window.text(ctl::Label_record_cut);
    case RecordFailure::TooLarge:
    case RecordFailure::Corrupt:
    case RecordFailure::BrokenPackets:
        return window.text(ctl::Label_record_damaged);
    case RecordFailure::UnknownVersion:
        // The label's text must hold a place marker, which arg replaces with the version.
        return window.text(ctl::Label_record_version).arg(battle.versionText);
    case RecordFailure::NoAuthor:
        return window.text(ctl::Label_record_no_author);
    }
    return window.text(ctl::Label_record_none);
}

}  // namespace

QString TimelineKindText(const WindowState& window, TimelineEventKind kind) {
    switch (kind) {
    case TimelineEventKind::Dealt:
        return window.text(ctl::Label_timeline_dealt);
    case TimelineEventKind::Received:
        return window.text(ctl::Label_timeline_received);
    case TimelineEventKind::Kill:
        return window.text(ctl::Label_timeline_kill);
    case TimelineEventKind::Death:
        return window.text(ctl::Label_timeline_death);
    }
    // Reached only by a value outside the listed kinds, which gives an empty text.
    return QString();
}

QString LeftEarlyText(const WindowState& window, const BattleTimeline& timeline) {
    return window.text(ctl::Label_timeline_left_early)
        .arg(QString::number(timeline.sums.dealt), QString::number(timeline.sums.received));
}

QString TimelineStateText(const WindowState& window, const RecordedBattle& battle) {
    const BattleTimeline& t = battle.timeline;
    const QString dealt = QString::number(t.sums.dealt), received = QString::number(t.sums.received);
    QString text;
    switch (t.state) {
    case TimelineState::None:
        return failureText(window, battle);
    case TimelineState::Whole:
        text = window.text(ctl::Label_timeline_whole).arg(dealt, received);
        break;
    case TimelineState::Partial:
        // Dereferences results, so a Partial timeline must carry them. The label's markers are
        // filled in order: dealt and received from the record, then dealt and received from the
        // results.
        text = window.text(ctl::Label_timeline_partial)
                   .arg(dealt, received, QString::number(t.results->dealt), QString::number(t.results->received));
        break;
    case TimelineState::LeftEarly:
        text = LeftEarlyText(window, t);
        break;
    }
    // The two notes are independent, so a text may end with both, one or neither. State None has
    // returned before this point and never gets them.
    if (t.source == HealthMethodSource::Learned) text += u' ' + window.text(ctl::Label_timeline_learned);
    if (!t.startFound) text += u' ' + window.text(ctl::Label_timeline_no_start);
    return text;
}

// Minutes are not carried into hours: 125.9 gives 2:05 and 3725 gives 62:05.
QString TimelineClockText(double seconds) {
    // Taking the absolute value before floor cuts towards zero on both sides of the start, so -3.5
    // becomes 3 and shows as -0:03, not -0:04.
    const auto whole = qint64(std::floor(std::abs(seconds)));
    const QString text = QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    // The sign needs at least one whole second, so -0.4 shows as 0:00 rather than -0:00.
    return seconds < 0 && whole > 0 ? u'-' + text : text;
}

}  // namespace vantrel
