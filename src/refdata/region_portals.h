#pragma once

#include <QString>

namespace vantrel {

class IniStore;

// The game's portals are per region: a player's profile and clan pages live
// on the portal of the region the battle was played in, whatever the
// interface language. Each region's pair of addresses is a setting of
// section options (PathPlayer<REGION>, PathClan<REGION>) with these defaults.
struct RegionPortal {
    const char* region;  // as the start record's regionCode names it
    const char* player;  // the player-profile pages, ".../community/accounts/"
    const char* clan;    // the clan pages, ".../clans/wot/"
};
inline constexpr RegionPortal kRegionPortals[] = {
    {"RU", "http://worldoftanks.ru/community/accounts/", "http://ru.wargaming.net/clans/wot/"},
    {"EU", "https://worldoftanks.eu/en/community/accounts/", "https://eu.wargaming.net/clans/wot/"},
    {"NA", "https://worldoftanks.com/en/community/accounts/", "https://na.wargaming.net/clans/wot/"},
    {"ASIA", "https://worldoftanks.asia/en/community/accounts/", "https://asia.wargaming.net/clans/wot/"},
};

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
