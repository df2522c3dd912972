#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vantrel {

// Battle results may carry the non-JSON literals Infinity and -Infinity as
// values ("racingFinishTime": Infinity). They become 0 and -0 so a JSON reader
// accepts the text; inside strings nothing changes, so a player named
// "Infinity691" keeps his name.
QByteArray ReplaceInfinityLiterals(const QByteArray& text);

}  // namespace vantrel
