/*
 * Names come from a hash that the first lookup parses out of the bundled table and later lookups
 * share; a code without a usable name yields the caller's own replay name.
 */
#include "refdata/map_names.h"

#include <QHash>

namespace vantrel {

namespace {

struct MapNames {
    QString russian, english;
};

// Read once: the catalogue asks for thousands of rows.
const QHash<QString, MapNames>& mapTable() {
    static const QHash<QString, MapNames> table = [] {
        QHash<QString, MapNames> names;
        const QStringView text = BundledMapNamesTable();
        bool title = true;
        for (const QStringView line : text.split(u'\n')) {
            if (title) {
                title = false;
                continue;
            }
            const QList<QStringView> cells = line.split(u'\t');
            // A blank line, such as the one split leaves after a final line break, has a single
            // cell and is dropped here.
            if (cells.size() < 3 || cells[0].isEmpty()) continue;
            // Trimming also removes the carriage return a CRLF line leaves on its last cell.
            names.insert(cells[0].toString(), {cells[1].trimmed().toString(), cells[2].trimmed().toString()});
        }
        return names;
    }();
    return table;
}

}  // namespace

QString MapDisplayName(const QString& code, const QString& language, const QString& replayName) {
    const auto found = mapTable().constFind(code);
    if (found == mapTable().constEnd()) return replayName;
    const QString& name = language == QLatin1String("ru") ? found->russian : found->english;
    return name.isEmpty() ? replayName : name;
}

}  // namespace vantrel
