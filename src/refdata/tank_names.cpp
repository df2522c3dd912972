/*
 * Turns a nation:tag into a display name by falling through sources: the store, the bundled list
 * of the chosen language, the other bundled list, then the tag itself made readable.
 * BundledTankNames::In parses both lists once for a program folder and shares the result, so later
 * lookups are hash searches. Loading and searching build their keys with the same helper, which
 * lower-cases both parts; a key built any other way would miss.
 */
#include "refdata/tank_names.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <map>
#include <mutex>

#include "base/program_dir.h"
#include "refdata/ini_store.h"

namespace vantrel {

namespace {

// The order of the fallback in LookupTankName. A language added here also needs a list in Lists
// and a branch in BundledTankNames::find.
constexpr const char* kLanguages[] = {"ru", "en"};

struct NationTag {
    QString nation, tag;
};

std::optional<NationTag> splitVehicle(const QString& vehicle) {
    // Only the first ":" splits: the rest belongs to the tag.
    const qsizetype colon = vehicle.indexOf(QLatin1Char(':'));
    if (colon < 0) return std::nullopt;
    return NationTag{vehicle.left(colon), vehicle.mid(colon + 1)};
}

QString keyOf(const QString& nation, const QString& tag) { return nation.toLower() + u':' + tag.toLower(); }

// The length of the index code a tag begins with (one to three ASCII letters,
// one to three digits, "_"), or 0. A scan names thousands of unknown tanks:
// this runs without a regular expression.
qsizetype indexCodeLength(QStringView tag) {
    // Counts up to four, one more than a code allows, so a run that is too long shows as 4 and is
    // refused instead of passing as 3.
    auto countRun = [&](qsizetype from, auto inClass) {
        qsizetype end = from;
        while (end < tag.size() && end - from < 4 && inClass(tag[end].unicode())) ++end;
        return end - from;
    };
    const qsizetype letters =
        countRun(0, [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); });
    if (letters < 1 || letters > 3) return 0;
    const qsizetype digits = countRun(letters, [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (digits < 1 || digits > 3) return 0;
    const qsizetype end = letters + digits;
    // "R04_T-34" has one letter and two digits, so end is 3, the "_" stands there and the length
    // is 4. "R04" alone gives 0, as no "_" follows.
    return end < tag.size() && tag[end] == u'_' ? end + 1 : 0;
}

QString withoutIndexCode(const QString& tag) { return tag.mid(indexCodeLength(tag)); }

// One language's list: the names by nation:tag, and by the tag without its
// index code, which replays before the codes (0.9.x and older) carry.
struct NameList {
    QHash<QString, QString> byTag;
    QHash<QString, QString> byTagWithoutCode;

    explicit NameList(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return;
        // Keys are collected and removed after the loop: removed at once, a third tag with the
        // same bare form would enter the map again as if it were unique.
        QSet<QString> ambiguous;
        QString nation;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(u';')) continue;
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                nation = line.mid(1, line.size() - 2).trimmed();
                continue;
            }
            const qsizetype equals = line.indexOf(u'=');
            // Skips lines without "=" and lines with nothing before it. Only the first "=" splits,
            // so a name may contain more of them.
            if (equals <= 0) continue;
            const QString tag = line.left(equals).trimmed(), name = line.mid(equals + 1).trimmed();
            byTag.insert(keyOf(nation, tag), name);
            const QString bare = withoutIndexCode(tag);
            // No code was cut off, so byTag already holds this tag under the same key.
            if (bare.size() == tag.size()) continue;
            // Two tags that differ only in their codes name no old tag.
            const QString key = keyOf(nation, bare);
            if (byTagWithoutCode.contains(key)) ambiguous.insert(key);
            byTagWithoutCode.insert(key, name);
        }
        for (const QString& key : ambiguous) byTagWithoutCode.remove(key);
    }

    // The exact tag goes first, so a codeless entry cannot hide it. The tag asked for is not
    // stripped: one with an unknown code finds nothing even if its bare form is listed.
    std::optional<QString> find(const QString& nation, const QString& tag) const {
        const QString key = keyOf(nation, tag);
        if (auto it = byTag.find(key); it != byTag.end()) return *it;
        if (auto it = byTagWithoutCode.find(key); it != byTagWithoutCode.end()) return *it;
        return std::nullopt;
    }
};

}  // namespace

struct BundledTankNames::Lists {
    explicit Lists(const QString& programDir)
        : ru(besideProgram(programDir, BundledTankNamesFile(QStringLiteral("ru")))),
          en(besideProgram(programDir, BundledTankNamesFile(QStringLiteral("en")))) {}
    NameList ru, en;
};

QString BundledTankNamesFile(const QString& language) {
    return QStringLiteral("tanknames_") + language + QStringLiteral(".ini");
}

BundledTankNames::BundledTankNames(const QString& programDir) : lists_(std::make_unique<Lists>(programDir)) {}
// Defaulted here, where Lists is complete: unique_ptr needs the full type to delete it.
BundledTankNames::~BundledTankNames() = default;

std::shared_ptr<const BundledTankNames> BundledTankNames::In(const QString& programDir) {
    // Every analysis and catalogue row looks names up: the lists are read once per folder.
    static std::mutex mutex;
    static std::map<QString, std::shared_ptr<const BundledTankNames>> loaded;
    const std::lock_guard lock(mutex);
    // The lock is held while the files are read, so threads asking for the same folder wait
    // instead of reading it twice. The key is the path as spelled: two spellings of one folder
    // load two copies.
    auto& names = loaded[programDir];
    if (!names) names = std::make_shared<const BundledTankNames>(programDir);
    return names;
}

std::optional<QString> BundledTankNames::find(const QString& language, const QString& nation,
                                              const QString& tag) const {
    if (language == QLatin1String("ru")) return lists_->ru.find(nation, tag);
    if (language == QLatin1String("en")) return lists_->en.find(nation, tag);
    return std::nullopt;
}

// The store is kept by reference and must outlive this object. bundled_ stays null here, which
// LookupTankName takes as a sign to go straight to the readable tag.
TankNames::TankNames(const IniStore& store) : store_(store) {}

TankNames::TankNames(const IniStore& store, std::shared_ptr<const BundledTankNames> bundled, QString language)
    : store_(store), bundled_(std::move(bundled)), language_(std::move(language)) {}

QString LookupTankName(const QString& vehicle, const TankNames& names) {
    const auto split = splitVehicle(vehicle);
    const QString section = split ? split->nation : QString();
    const QString key = split ? split->tag : vehicle;
    // Nation and tag are passed as written, not lower-cased as for the bundled lists.
    if (auto stored = names.store().findString(section, key)) return *stored;
    if (!split) return vehicle;
    if (const BundledTankNames* bundled = names.bundled()) {
        if (auto name = bundled->find(names.language(), split->nation, split->tag)) return *name;
        // With a language that is neither "ru" nor "en" the search above finds nothing, and both
        // lists are tried here, "ru" first.
        for (const char* other : kLanguages)
            if (names.language() != QLatin1String(other))
                if (auto name = bundled->find(QLatin1String(other), split->nation, split->tag)) return *name;
    }
    return ReadableTankTag(vehicle);
}

QString TankNameByType(const QString& vehicleType, const QString& otherwise, const TankNames& names) {
    return vehicleType.isEmpty() ? otherwise : LookupTankName(vehicleType, names);
}

QString ReadableTankTag(const QString& vehicle) {
    const auto split = splitVehicle(vehicle);
    if (!split) return vehicle;
    // The code goes first, because it is recognised by its "_": "ussr:R04_T-34_85" becomes
    // "T-34_85", then "T-34 85".
    return withoutIndexCode(split->tag).replace(QLatin1Char('_'), QLatin1Char(' '));
}

}  // namespace vantrel
