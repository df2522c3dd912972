/*
 * Adds the demo's tank names and catalogue folder to tanks.ini, checking that a key is missing
 * before it writes one. The writes happen while one batch is open, and its commit decides between
 * success and the store's failure.
 */
#include "demo_settings.h"

#include "refdata/ini_store.h"
#include "refdata/settings_keys.h"

namespace vantrel::demo {

std::optional<FileFailure> WriteDemoSettings(const QString& tanksIniPath, const QString& replaysFolder,
                                             const std::vector<const DemoTank*>& tanks) {
    IniStore store(tanksIniPath);
    const QString options = QString::fromLatin1(settings_keys::kSection);
    // Only the exact value "en" selects the English names; any other value gives the Russian ones.
    const bool english =
        store.readString(options, QStringLiteral("LangTanks"), QStringLiteral("ru")) == QLatin1String("en");
    IniStore::Batch batch(store);
    for (const DemoTank* tank : tanks) {
        const QString nation = QString::fromUtf8(tank->nation), tag = QString::fromUtf8(tank->tag);
        if (!store.hasKey(nation, tag))
            store.writeString(nation, tag, QString::fromUtf8(english ? tank->nameEn : tank->nameRu));
    }
    const QString folderKey = QString::fromLatin1(settings_keys::kAllReplaysFolder);
    if (!store.hasKey(options, folderKey)) {
        store.writeString(options, folderKey, replaysFolder);
        // Tied to the folder key: when a folder is already set, this switch is left alone even if
        // it is missing.
        store.writeBool(options, QString::fromLatin1(settings_keys::kAutoProcessReplays), true);
    }
    if (batch.commit()) return std::nullopt;
    return store.writeFailure();
}

}  // namespace vantrel::demo
