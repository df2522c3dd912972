#pragma once

namespace vantrel {

// The address holders' texts per language: the game portal's player pages
// and the publisher's clan portal, the Russian realm's (Mir Tankov, where the
// Russian region's accounts moved) and the Asian region's in English.
struct PortalAddresses {
    const char* player;
    const char* playerSearch;
    const char* clan;
};

inline constexpr PortalAddresses kRussianPortal{
    "https://tanki.su/ru/community/accounts/",
    "https://tanki.su/ru/community/accounts/#wot&at_search=",
    "https://tanki.su/ru/clans/wot/",
};

inline constexpr PortalAddresses kEnglishPortal{
    "https://worldoftanks.asia/en/community/accounts/",
    "https://worldoftanks.asia/en/community/accounts/#wot&at_search=",
    "https://asia.wargaming.net/clans/wot/",
};

// The About box's link to the program's forum topic, per language.
inline constexpr char kRussianForumThread[] = "http://forum.worldoftanks.ru/";
inline constexpr char kEnglishForumThread[] = "https://forum.worldoftanks.eu/";

}  // namespace vantrel
