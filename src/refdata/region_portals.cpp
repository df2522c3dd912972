/*
 * Works out which region a battle belongs to, from its code or else its account id, and turns a
 * region into page addresses, where a setting in the store goes before the built-in default.
 */
#include "refdata/region_portals.h"

#include "refdata/ini_store.h"

namespace vantrel {

namespace {

const RegionPortal* portalOf(const QString& region) {
    // The match is exact, letter case included: "eu" finds no portal, so BattleRegion goes on to
    // the account id.
    for (const RegionPortal& portal : kRegionPortals)
        if (region == QLatin1String(portal.region)) return &portal;
    return nullptr;
}

QString regionOfAccount(const QString& accountId) {
    bool ok = false;
    const qlonglong id = accountId.toLongLong(&ok);
    // Text that is no number or overflows clears ok; like zero and negative ids, it gives an empty
    // region.
    if (!ok || id <= 0) return QString();
    // The bound is exclusive: 499999999 is RU, 500000000 already EU.
    if (id < 500'000'000) return QStringLiteral("RU");
    if (id <= 999'999'999) return QStringLiteral("EU");
    if (id <= 1'999'999'999) return QStringLiteral("NA");
    return QStringLiteral("ASIA");
}

}  // namespace

QString RegionOfRealm(Realm realm, const QString& regionCode) {
    return realm == Realm::MirTankov ? QStringLiteral("RU") : regionCode;
}

QString BattleRegion(const QString& regionCode, const QString& accountId) {
    if (portalOf(regionCode)) return regionCode;
    return regionOfAccount(accountId);
}

PortalBases PortalBasesOf(const QString& region, const IniStore& store, const PortalBases& languageBases) {
    const RegionPortal* portal = portalOf(region);
    if (!portal) return languageBases;
    const QString section = QStringLiteral("options");
    const QString player =
        store.readString(section, QStringLiteral("PathPlayer") + region, QString::fromUtf8(portal->player));
    // The search is a page of the profile portal.
    return {player, player + QStringLiteral("#wot&at_search="),
            store.readString(section, QStringLiteral("PathClan") + region, QString::fromUtf8(portal->clan))};
}

}  // namespace vantrel
