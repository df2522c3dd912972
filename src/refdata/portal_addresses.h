#pragma once

namespace vantrel {

// The address holders' texts per language: the game portal's player pages
// and the publisher's clan portal, Russian region over plain HTTP, Asian
// region in English over HTTPS.
struct PortalAddresses {
    const char* player;
    const char* playerSearch;
    const char* clan;
};

inline constexpr PortalAddresses kRussianPortal{
    "http://worldoftanks.ru/community/accounts/",
    "http://worldoftanks.ru/community/accounts/#wot&at_search=",
    "http://ru.wargaming.net/clans/wot/",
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
