/*
 * Decides whether a nation's name may serve as a section of the store: it must consist of
 * lower-case ASCII letters and digits, must not be a language code or the options section, and its
 * section must hold no interface text.
 */
#include "updater/nation_sections.h"

#include "refdata/ini_store.h"
#include "refdata/settings_keys.h"
#include "model/text_catalogue.h"

namespace vantrel {

namespace {

bool lowerAsciiLettersAndDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

bool holdsInterfaceTexts(const IniStore& store, const QString& section) {
    for (const auto texts : {mainWindowTexts(), aboutBoxTexts(), techsDialogTexts()})
        for (const TextEntry& entry : texts)
            if (store.hasKey(section, QString::fromLatin1(entry.key))) return true;
    return false;
}

}  // namespace

NationSections::NationSections(const IniStore& store) : store_(store) {
    const QString options = QString::fromLatin1(settings_keys::kSection);
    // The two built-in languages stay refused even when the list leaves them out.
    QStringList codes{QStringLiteral("ru"), QStringLiteral("en")};
    codes += store.readString(options, QString::fromLatin1(settings_keys::kLanguages), {}).split(u',');
    // Codes are trimmed and lowered because accepts compares them exactly with a name already
    // known to be lower case.
    for (const QString& code : codes) languages_.append(code.trimmed().toLower());
    languages_.append(options);
}

bool NationSections::accepts(const QString& nation) {
    if (!lowerAsciiLettersAndDigits(nation) || languages_.contains(nation)) return false;
    // The key search runs once per nation; later calls take the remembered answer.
    auto known = holdsTexts_.constFind(nation);
    if (known == holdsTexts_.cend()) known = holdsTexts_.insert(nation, holdsInterfaceTexts(store_, nation));
    return !known.value();
}

}  // namespace vantrel
