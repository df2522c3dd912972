#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace vantrel {

class IniStore;

// The tank-name lists shipped beside the executable (tanknames_ru.ini,
// tanknames_en.ini: nation sections as in tanks.ini), read once per folder
// and kept for the run: they never change while the program runs.
class BundledTankNames {
public:
    struct Lists;
    // The lists of the program folder; a missing file is an empty list.
    static std::shared_ptr<const BundledTankNames> In(const QString& programDir);
    explicit BundledTankNames(const QString& programDir);
    ~BundledTankNames();

    // The name of nation:tag in the list of language ("ru" or "en"), letter
    // case ignored; a tag without index code also finds the one entry whose
    // tag it is once the code is removed. Nothing when that list has none.
    std::optional<QString> find(const QString& language, const QString& nation, const QString& tag) const;

private:
    std::unique_ptr<Lists> lists_;
};

// The file name of the bundled list of a language.
QString BundledTankNamesFile(const QString& language);

// What a vehicle's name is looked up in: tanks.ini (written by the update),
// the bundled lists and the interface language that orders them.
class TankNames {
public:
    // tanks.ini alone, without bundled lists.
    TankNames(const IniStore& store);  // NOLINT(google-explicit-constructor): a store is a lookup
    TankNames(const IniStore& store, std::shared_ptr<const BundledTankNames> bundled, QString language);

    const IniStore& store() const { return store_; }
    const BundledTankNames* bundled() const { return bundled_.get(); }
    const QString& language() const { return language_; }

private:
    const IniStore& store_;
    std::shared_ptr<const BundledTankNames> bundled_;
    QString language_;
};

// nation:tag to the tank's name: the entry of tanks.ini always wins; else the
// bundled list of the interface language, then the other one; else the tag
// as ReadableTankTag writes it. Only the first ":" splits nation from tag; a
// text without ":" is looked up whole in tanks.ini and else stays as it is.
QString LookupTankName(const QString& vehicle, const TankNames& names);

// The name of a vehicle's nation:tag, as when it was first read and again
// after a change of language; `otherwise` for a vehicle without one (a name
// the record gave as it is, or none).
QString TankNameByType(const QString& vehicleType, const QString& otherwise, const TankNames& names);

// A nation:tag that no list names: the tag without its nation and without a
// leading index code (one to three letters, one to three digits and "_"),
// "_" as a blank; a text without ":" stays as it is.
QString ReadableTankTag(const QString& vehicle);

}  // namespace vantrel
