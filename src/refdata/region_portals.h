#pragma once

#include <QString>
#include "base/realm.h"

namespace vantrel {

class IniStore;

// The game's portals are per region: a player's profile and clan pages live
// on the portal of the region the battle was played in, whatever the
// interface language. Each region's pair of addresses is a setting of
// section options (PathPlayer<REGION>, PathClan<REGION>) with these defaults.
// The RU region's accounts moved to Mir Tankov when it split off, so its
// pages are those of the Russian realm's portal.
struct RegionPortal {
    const char* region;  // as the start record's regionCode names it
    const char* player;  // the player-profile pages, ".../community/accounts/"
    const char* clan;    // the clan pages, ".../clans/wot/"
};
inline constexpr RegionPortal kRegionPortals[] = {
    {"RU", "https://tanki.su/ru/community/accounts/", "https://tanki.su/ru/clans/wot/"},
    {"EU", "https://worldoftanks.eu/en/community/accounts/", "https://eu.wargaming.net/clans/wot/"},
    {"NA", "https://worldoftanks.com/en/community/accounts/", "https://na.wargaming.net/clans/wot/"},
    {"ASIA", "https://worldoftanks.asia/en/community/accounts/", "https://asia.wargaming.net/clans/wot/"},
};

// The region whose portal a battle's pages are on: the RU region's for every
// Mir Tankov battle, else the battle's own regionCode.
QString RegionOfRealm(Realm realm, const QString& regionCode);

// The region of a battle: its regionCode when the table knows it, else the
// range of the account id (below 500,000,000 RU, to 999,999,999 EU, to
// 1,999,999,999 NA, from 2,000,000,000 ASIA); empty when neither tells.
QString BattleRegion(const QString& regionCode, const QString& accountId);

// The base addresses of a region's player, player-search and clan pages (the
// settings, else the defaults); for a region no table names, languageBases
// (the interface language's).
struct PortalBases {
    QString player, playerSearch, clan;
};
PortalBases PortalBasesOf(const QString& region, const IniStore& store, const PortalBases& languageBases);

}  // namespace vantrel
