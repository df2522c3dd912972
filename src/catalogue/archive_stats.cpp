#include "catalogue/archive_stats.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

#include "base/user_locale.h"
#include "catalogue/catalogue_row.h"
#include "tables/number_format.h"

namespace vantrel {

namespace {

constexpr int kTimeColumn = 0, kMapColumn = 1, kModeColumn = 5, kOutcomeColumn = 6, kSurvivedColumn = 7;
// The figures averaged, in the order of the table.
constexpr int kAveragedColumns[] = {9, 11, 13, 12, 19};  // experience, damage, radio assist, frags, net credits
constexpr int kAveraged = int(std::size(kAveragedColumns));

int keyColumn(ArchiveGrouping by) {
    switch (by) {
    case ArchiveGrouping::Tank:
        return kCatalogueTankColumn;
    case ArchiveGrouping::Map:
        return kMapColumn;
    // The catalogue's battle-type column stays empty; the mode is the type it holds.
    case ArchiveGrouping::Type:
        return kModeColumn;
    case ArchiveGrouping::Day:
        return kTimeColumn;
    }
    return kTimeColumn;
}

QString keyOf(const QStringList& cells, ArchiveGrouping by) {
    const QString& text = cells.value(keyColumn(by));
    // The time reads yyyy.mm.dd hh:nn:ss; the day is its date.
    return by == ArchiveGrouping::Day ? text.left(10) : text;
}

struct Group {
    int battles = 0, wins = 0, survived = 0;
    long double sums[kAveraged] = {};
    int counts[kAveraged] = {};
};

QString oneDecimal(long double value) {
    QString text = QString::number(double(value), 'f', 1);
    text.replace(QLatin1Char('.'), decimalSeparator());
    return text;
}

QString share(int part, int whole) { return oneDecimal(100.0L * part / whole); }

}  // namespace

std::optional<ArchiveGrouping> ArchiveGroupingNamed(const QString& word) {
    if (word == QLatin1String("tank")) return ArchiveGrouping::Tank;
    if (word == QLatin1String("map")) return ArchiveGrouping::Map;
    if (word == QLatin1String("type")) return ArchiveGrouping::Type;
    if (word == QLatin1String("day")) return ArchiveGrouping::Day;
    return std::nullopt;
}

void CollectArchiveBattles(const StringGrid& table, std::vector<ArchiveBattle>& battles) {
    for (int r = table.fixedRows(); r < table.rowCount(); ++r) {
        const QString& path = table.cell(kCataloguePathColumn, r);
        if (!path.isEmpty()) battles.push_back({path, table.rowTexts(r)});
    }
}

std::vector<QStringList> ArchiveStatsTable(const std::vector<ArchiveBattle>& battles, ArchiveGrouping by,
                                           const QStringList& catalogueTitles, const QString& winText) {
    std::map<QString, Group> groups;
    QSet<QString> seen;
    for (const ArchiveBattle& battle : battles) {
        if (seen.contains(battle.identity)) continue;
        seen.insert(battle.identity);
        Group& group = groups[keyOf(battle.cells, by)];
        ++group.battles;
        if (battle.cells.value(kOutcomeColumn) == winText) ++group.wins;
        if (!battle.cells.value(kSurvivedColumn).isEmpty()) ++group.survived;
        for (int i = 0; i < kAveraged; ++i) {
            // A figure the row does not hold as a number leaves that average alone.
            if (const auto value = TryReadInteger(battle.cells.value(kAveragedColumns[i]))) {
                group.sums[i] += *value;
                ++group.counts[i];
            }
        }
    }

    std::vector<QStringList> table;
    QStringList titles{catalogueTitles.value(keyColumn(by)), QStringLiteral("battles"), QStringLiteral("wins %"),
                       QStringLiteral("survival %")};
    for (const int column : kAveragedColumns) titles.append(catalogueTitles.value(column));
    table.push_back(titles);

    std::vector<const std::pair<const QString, Group>*> order;
    for (const auto& entry : groups) order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->second.battles > b->second.battles; });
    for (const auto* entry : order) {
        const Group& g = entry->second;
        QStringList row{entry->first, QString::number(g.battles), share(g.wins, g.battles),
                        share(g.survived, g.battles)};
        for (int i = 0; i < kAveraged; ++i)
            row.append(g.counts[i] ? oneDecimal(g.sums[i] / g.counts[i]) : QString());
        table.push_back(row);
    }
    return table;
}

}  // namespace vantrel
