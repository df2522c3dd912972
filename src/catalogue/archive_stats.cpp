/*
 * Sums up a battle catalogue in tables of text, by tank, map, type, day or player met. Each table
 * starts with a row of titles; the data rows come from counting a battle once through Once,
 * gathering it into groups and turning totals into averages or percentages only at the end. Rows
 * are ordered by battles, most first. SortArchiveRows can reorder such a table by reading numbers
 * back from the cells, so it needs the decimal separator that was in force when they were written.
 */
#include "catalogue/archive_stats.h"

#include <QCollator>
#include <QSet>
#include <algorithm>
#include <map>

#include "base/user_locale.h"
#include "catalogue/catalogue_row.h"
#include "replay/combined_damage.h"
#include "tables/number_format.h"

namespace vantrel {

namespace {

// Positions in a battle's cells, which must follow the catalogue's column order. They are read
// with value(), so a short row yields an empty text.
constexpr int kMapColumn = 1, kModeColumn = 5, kOutcomeColumn = 6, kSurvivedColumn = 7;
constexpr int kXpColumn = 9, kDamageColumn = 11, kFragsColumn = 12, kRadioColumn = 13, kTrackColumn = 14,
              kNetColumn = 19;

// The figures averaged, in the order of the table.
enum Figure { Damage, Combined, Experience, Spotted, Frags, NetCredits, kFigures };

int keyColumn(ArchiveGrouping by) {
    switch (by) {
    case ArchiveGrouping::Tank:
        return kCatalogueTankColumn;
    case ArchiveGrouping::Map:
        return kMapColumn;
    // The mode is the battle type players speak of.
    case ArchiveGrouping::Type:
        return kModeColumn;
    case ArchiveGrouping::Day:
    case ArchiveGrouping::Players:
        return kCatalogueTimeColumn;
    }
    return kCatalogueTimeColumn;
}

QString keyOf(const QStringList& cells, ArchiveGrouping by) {
    const QString& text = cells.value(keyColumn(by));
    // The time reads yyyy.mm.dd hh:nn:ss; the day is its date.
    return by == ArchiveGrouping::Day ? text.left(10) : text;
}

std::optional<qint64> integerCell(const QStringList& cells, int column) {
    return TryReadInteger(cells.value(column));
}

// The figures of one battle; absent where the row or the results hold none.
std::array<std::optional<long double>, kFigures> figuresOf(const ArchiveBattle& battle) {
    // An absent figure stays empty rather than 0, so it does not enter an average.
    std::array<std::optional<long double>, kFigures> f;
    const auto damage = integerCell(battle.cells, kDamageColumn);
    const auto radio = integerCell(battle.cells, kRadioColumn);
    const auto track = integerCell(battle.cells, kTrackColumn);
    const auto stun = battle.facts ? battle.facts->stunAssist : std::nullopt;
    if (damage) f[Damage] = *damage;
    if (const auto combined = CombinedDamage(damage, radio, track, stun)) f[Combined] = *combined;
    if (const auto xp = integerCell(battle.cells, kXpColumn)) f[Experience] = *xp;
    if (battle.facts && battle.facts->spotted) f[Spotted] = *battle.facts->spotted;
    if (const auto frags = integerCell(battle.cells, kFragsColumn)) f[Frags] = *frags;
    if (const auto net = integerCell(battle.cells, kNetColumn)) f[NetCredits] = *net;
    return f;
}

QString oneDecimal(long double value) {
    // QString::number writes a point whatever the locale, so it is exchanged below: 1234.56
    // becomes 1234,6 where the separator is a comma.
    QString text = QString::number(double(value), 'f', 1);
    text.replace(QLatin1Char('.'), decimalSeparator());
    return text;
}

// A whole of 0 gives an empty text instead of a division by 0; 2 of 3 gives 66.7.
QString share(int part, int whole) { return whole ? oneDecimal(100.0L * part / whole) : QString(); }

// Each battle once: by its arenaUniqueID, or by its file when the results hold none.
class Once {
public:
    // Asking also records the battle, so a second call for it answers false. An id of 0 counts as
    // none, and the file path decides.
    bool first(const ArchiveBattle& battle) {
        if (battle.facts && battle.facts->arenaUniqueId) {
            if (ids_.contains(battle.facts->arenaUniqueId)) return false;
            ids_.insert(battle.facts->arenaUniqueId);
            return true;
        }
        const QString& file = battle.cells.value(kCataloguePathColumn);
        if (files_.contains(file)) return false;
        files_.insert(file);
        return true;
    }

private:
    QSet<quint64> ids_;
    QSet<QString> files_;
};

// The totals behind one table row. Each figure has its own count, because a battle that lacks it
// must not lower the average: damage of 1000, 2000 and none gives 1500, not 1000.
struct Group {
    int battles = 0, wins = 0, survived = 0;
    long double sums[kFigures] = {};
    int counts[kFigures] = {};
    // The tank's latest battle that holds a mark progress.
    QString markTime;
    std::optional<double> mark;
};

// The sort is stable, so groups with equal counts keep the key order in which the map delivers
// them.
template <typename Entry, typename Battles>
void mostBattlesFirst(std::vector<Entry>& order, Battles battlesOf) {
    std::stable_sort(order.begin(), order.end(),
                     [&](const Entry& a, const Entry& b) { return battlesOf(a) > battlesOf(b); });
}

}  // namespace

std::optional<ArchiveGrouping> ArchiveGroupingNamed(const QString& word) {
    if (word == QLatin1String("tank")) return ArchiveGrouping::Tank;
    if (word == QLatin1String("map")) return ArchiveGrouping::Map;
    if (word == QLatin1String("type")) return ArchiveGrouping::Type;
    if (word == QLatin1String("day")) return ArchiveGrouping::Day;
    if (word == QLatin1String("players")) return ArchiveGrouping::Players;
    return std::nullopt;
}

// A time without a readable date, or a day after today, is outside each range but All. Today
// counts as the first day: for Week, 6 days ago is inside and 7 days ago is not.
bool InArchiveRange(const QString& time, ArchiveRange range, QDate today) {
    if (range == ArchiveRange::All) return true;
    const QDate day = QDate::fromString(time.left(10), QStringLiteral("yyyy.MM.dd"));
    if (!day.isValid() || day > today) return false;
    const int days = range == ArchiveRange::Today ? 1 : range == ArchiveRange::Week ? 7 : 30;
    return day.daysTo(today) < days;
}

std::vector<QStringList> ArchiveStatsTable(const std::vector<ArchiveBattle>& battles, ArchiveGrouping by,
                                           const ArchiveTitles& titles, const QString& winText) {
    std::map<QString, Group> groups;
    Once once;
    const bool byTank = by == ArchiveGrouping::Tank;
    for (const ArchiveBattle& battle : battles) {
        if (!once.first(battle)) continue;
        Group& group = groups[keyOf(battle.cells, by)];
        ++group.battles;
        // A win is known by its text, so winText must be written exactly as the outcome cell is.
        if (battle.cells.value(kOutcomeColumn) == winText) ++group.wins;
        if (!battle.cells.value(kSurvivedColumn).isEmpty()) ++group.survived;
        const auto figures = figuresOf(battle);
        for (int i = 0; i < kFigures; ++i) {
            if (!figures[std::size_t(i)]) continue;
            group.sums[i] += *figures[std::size_t(i)];
            ++group.counts[i];
        }
        if (byTank && battle.facts && battle.facts->damageRating) {
            const QString& time = battle.cells.value(kCatalogueTimeColumn);
            // The times compare as texts, which works because they run from year to second at
            // fixed width. On equal times the battle later in the list wins.
            if (!group.mark || time >= group.markTime) {
                group.markTime = time;
                group.mark = battle.facts->damageRating;
            }
        }
    }

    const QString* keyTitle = byTank                        ? &titles.tank
                              : by == ArchiveGrouping::Map  ? &titles.map
                              : by == ArchiveGrouping::Type ? &titles.type
                                                            : &titles.day;
    std::vector<QStringList> table;
    // The titles from damage on follow the order of Figure, since the row loop below fills the
    // cells by that index.
    QStringList head{*keyTitle,       titles.battles,    titles.wins,    titles.survival, titles.damage,
                     titles.combined, titles.experience, titles.spotted, titles.frags,    titles.netCredits};
    if (byTank) head.append(titles.mark);
    table.push_back(head);

    // Pointers spare copying the groups; they stay valid because the map is not changed from here
    // on.
    std::vector<const std::pair<const QString, Group>*> order;
    order.reserve(groups.size());
    for (const auto& entry : groups) order.push_back(&entry);
    mostBattlesFirst(order, [](const auto* entry) { return entry->second.battles; });
    table.reserve(order.size() + 1);
    for (const auto* entry : order) {
        const Group& g = entry->second;
        QStringList row{entry->first, QString::number(g.battles), share(g.wins, g.battles),
                        share(g.survived, g.battles)};
        for (int i = 0; i < kFigures; ++i)
            row.append(g.counts[i] ? oneDecimal(g.sums[i] / g.counts[i]) : QString());
        if (byTank) row.append(g.mark ? PercentCutText(*g.mark) : QString());
        table.push_back(row);
    }
    return table;
}

std::vector<QStringList> ArchivePlayersTable(const std::vector<ArchiveBattle>& battles, const PlayerNames& names,
                                             const ArchiveTitles& titles, const QString& winText) {
    struct Met {
        quint32 id = 0;
        int battles = 0, together = 0, winsTogether = 0, against = 0, winsAgainst = 0;
    };
    // Indexed by the name's id: the names are interned, so no lookup by text.
    std::vector<Met> met(std::size_t(names.count()));
    Once once;
    for (const ArchiveBattle& battle : battles) {
        // A battle without facts is skipped before Once sees it, so it cannot use up the place of
        // a copy that has them.
        if (!battle.facts || !once.first(battle)) continue;
        const bool won = battle.cells.value(kOutcomeColumn) == winText;
        for (const quint32 player : battle.facts->players) {
            // One bit tells the side; the rest is the index into the names. An id past their end
            // is skipped.
            const quint32 id = player & ~BattleFacts::kEnemyBit;
            if (id >= met.size()) continue;
            Met& m = met[id];
            m.id = id;
            ++m.battles;
            if (player & BattleFacts::kEnemyBit) {
                ++m.against;
                // Still a battle whose outcome is winText: the share is of battles won against
                // this player, not by them.
                m.winsAgainst += won;
            } else {
                ++m.together;
                m.winsTogether += won;
            }
        }
    }
    // Names not met in these battles go. After this an element's position is no longer its id, so
    // Met carries the id itself.
    std::erase_if(met, [](const Met& m) { return m.battles == 0; });
    std::sort(met.begin(), met.end(), [&](const Met& a, const Met& b) {
        // Ties go by name. The cut to kPlayersListed comes after the sort, so it drops the players
        // met least.
        if (a.battles != b.battles) return a.battles > b.battles;
        return names.name(a.id) < names.name(b.id);
    });
    if (met.size() > std::size_t(kPlayersListed)) met.resize(std::size_t(kPlayersListed));

    std::vector<QStringList> table;
    table.reserve(met.size() + 1);
    table.push_back(
        {titles.player, titles.battles, titles.together, titles.winsTogether, titles.against, titles.winsAgainst});
    for (const Met& m : met)
        table.push_back({names.name(m.id), QString::number(m.battles), QString::number(m.together),
                         share(m.winsTogether, m.together), QString::number(m.against),
                         share(m.winsAgainst, m.against)});
    return table;
}

// Sorts the rows below the titles by one column: column 0 as text, the others as numbers. With
// fewer than two data rows, or a column outside the titles, the table stays as it is. Data rows
// must be as wide as the title row, since the column is checked against that row alone.
void SortArchiveRows(std::vector<QStringList>& table, int column, bool descending) {
    if (table.size() < 3 || column < 0 || column >= table.front().size()) return;
    struct Keyed {
        std::optional<double> number;
        const QString* text;
        QStringList row;
    };
    std::vector<Keyed> rows;
    rows.reserve(table.size() - 1);
    for (std::size_t r = 1; r < table.size(); ++r) {
        // The row is moved out, so the table holds emptied rows until the last loop puts them
        // back.
        Keyed k{std::nullopt, nullptr, std::move(table[r])};
        if (column > 0) k.number = TryReadDecimal(k.row.value(column), decimalSeparator());
        rows.push_back(std::move(k));
    }
    // The address lies in the row's own buffer, which goes along when the sort moves the row, so
    // the pointer stays valid.
    for (Keyed& k : rows) k.text = &k.row[column];
    QCollator collator;
    std::stable_sort(rows.begin(), rows.end(), [&](const Keyed& a, const Keyed& b) {
        if (column > 0) {
            // Rows without a number come last in both directions: 5, empty, 7 sorts descending to
            // 7, 5, empty. Two such rows keep their order.
            if (!a.number || !b.number) return a.number.has_value() && !b.number;
            return descending ? *a.number > *b.number : *a.number < *b.number;
        }
        // Empty texts also come last, whichever the direction.
        if (a.text->isEmpty() != b.text->isEmpty()) return b.text->isEmpty();
        const int order = collator.compare(*a.text, *b.text);
        return descending ? order > 0 : order < 0;
    });
    for (std::size_t r = 0; r < rows.size(); ++r) table[r + 1] = std::move(rows[r].row);
}

std::vector<QStringList> ArchiveTable(const std::vector<ArchiveBattle>& battles, ArchiveGrouping by,
                                      const PlayerNames& names, const ArchiveTitles& titles,
                                      const QString& winText) {
    if (by == ArchiveGrouping::Players) return ArchivePlayersTable(battles, names, titles, winText);
    return ArchiveStatsTable(battles, by, titles, winText);
}

}  // namespace vantrel
