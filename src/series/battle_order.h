#pragma once

#include <QStringList>

namespace vantrel {

// The replays of a series in the order their battles were fought, by the
// start record's date and time: every table, chart and export of the series
// follows the evening as it went, whatever the files are called. Battles of
// the same second keep the order they had; a replay whose time cannot be read
// (an unreadable file, a broken start record) keeps its place in the list.
QStringList InBattleTimeOrder(const QStringList& replays);

}  // namespace vantrel
