#pragma once

#include <QString>
#include <QStringView>

namespace vantrel {

// The bundled table of map names (data/map_names.tsv): "code<TAB>ru<TAB>en"
// lines under a title line, compiled into the program.
QStringView BundledMapNamesTable();

// The name of the map of code (a replay's mapName, such as "05_prohorovka")
// in the interface language: the Russian name for "ru", the English one for
// any other language; the replay's own name (recorded in the language of the
// client that played it) when the table lacks the code or leaves it empty.
QString MapDisplayName(const QString& code, const QString& language, const QString& replayName);

}  // namespace vantrel
