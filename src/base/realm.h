#pragma once

#include <QString>

namespace vantrel {

// The two games that write replays in the same container: the Western game
// and Mir Tankov, which its publisher split off for the Russian realm in
// 2022. A battle's realm decides its portal, its names' source and the
// version lines it is read against.
enum class Realm { Western, MirTankov };

struct RealmFacts {
    Realm realm;
    const char* fileSuffix;   // the replay files the realm's client writes
    const char* clientName;   // as the client names itself in its version text
    const char* englishName;  // as English texts name the game
    // The client versions this program reads, as the About box and the
    // old-version message state them.
    const char* versionsRead;
};

inline constexpr RealmFacts kRealms[] = {
    {Realm::Western, ".wotreplay", "World of Tanks", "World of Tanks", "0.8.11 – 2.x"},
    {Realm::MirTankov, ".mtreplay", "Мир танков", "Mir Tankov", "1.18 – 1.4x"},
};

const RealmFacts& FactsOf(Realm realm);

// "World of Tanks 0.8.11 – 2.x, Мир танков 1.18 – 1.4x": both realms' lines,
// the games named as the client names them for "ru", in English otherwise.
QString RealmVersionLines(const QString& language);

}  // namespace vantrel
