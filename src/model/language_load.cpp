/*
 * Carries the texts of one language from the ini file into the window state. Each loader opens its
 * own IniStore and hands one catalogue to ApplyTexts, which looks up every key and picks the
 * setter by the target's kind. Portal addresses, the main caption and the forum link come from
 * constants instead, and change for "ru" and "en" only. AboutLanguageLoad takes its language from
 * a holder in the window, so that holder has to be set before the call.
 */
#include "model/language_load.h"

#include "base/realm.h"
#include "refdata/portal_addresses.h"
#include "refdata/window_caption.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

void setAddresses(WindowState& window, const PortalAddresses& portal) {
    window.setText(kPathPlayerHolder, QString::fromUtf8(portal.player));
    window.setText(kPathPlayerSearchHolder, QString::fromUtf8(portal.playerSearch));
    window.setText(kPathClanHolder, QString::fromUtf8(portal.clan));
}

}  // namespace

void ApplyTexts(WindowState& window, const IniStore& store, const QString& lang,
                std::span<const TextEntry> entries) {
    for (const TextEntry& entry : entries) {
        const TextTarget& target = entry.target;
        if (target.kind == TextTarget::Kind::ValueLabel) continue;
        const Control control = target.control;
        // A chosen folder is never replaced; only the exact Russian placeholder is.
        if (target.kind == TextTarget::Kind::Placeholder &&
            window.text(control) != QString::fromUtf8(kReplaysFolderPlaceholder))
            continue;
        const QString text =
            store.readString(lang, QString::fromUtf8(entry.key), QString::fromUtf8(entry.russianDefault));
        // Empty when the control is not a table. Header cells and column tool tips need a table; a
        // target that matches none of the special cases ends in setText, as do plain texts and the
        // placeholder that passed the check above.
        const std::optional<GridId> grid = GridId::of(control);
        if (grid && target.kind == TextTarget::Kind::HeaderCell)
            window.grid(*grid).setCell(target.column, target.row, text);
        else if (grid && target.kind == TextTarget::Kind::ColumnToolTip)
            window.setColumnToolTip(*grid, target.column, text);
        else if (target.kind == TextTarget::Kind::ToolTip)
            window.setToolTip(control, text);
        else
            window.setText(control, text);
    }
}

void LanguagesLoad(AppContext& context, const QString& lang) {
    const IniStore store(context.tanksIniPath());
    WindowState& window = context.window;
    if (lang == QLatin1String("ru")) {
        setAddresses(window, kRussianPortal);
        window.setText(kMainWindowCaption, RussianWindowCaption(BuildDate()));
    } else if (lang == QLatin1String("en")) {
        setAddresses(window, kEnglishPortal);
        window.setText(kMainWindowCaption, EnglishWindowCaption(BuildDate()));
    }
    ApplyTexts(window, store, lang, mainWindowTexts());
    window.setText(kRealmVersionLinesHolder, RealmVersionLines(lang));
    context.desktop.repaint();
}

// An unknown key leaves the default empty, so a language without the key then adds an empty text.
// Duplicates are judged by the words, not the language: if "ru" holds the default itself and "de"
// lacks the key, the list "ru,en,de" gives at most two texts.
QStringList TextInEveryLanguage(const IniStore& store, const QStringList& languages, const QString& key) {
    QString russianDefault;
    for (const TextEntry& entry : mainWindowTexts())
        if (key == QLatin1String(entry.key)) russianDefault = QString::fromUtf8(entry.russianDefault);
    QStringList texts;
    for (const QString& lang : languages) {
        const QString text = store.readString(lang, key, russianDefault);
        if (!texts.contains(text)) texts.append(text);
    }
    return texts;
}

void FillLanguageSelector(WindowState& window, const QString& list) {
    // Splitting "ru,en," gives "ru", "en" and an empty string, which is dropped here. An empty
    // list also splits into one empty string and so ends with no codes. Only one item is removed:
    // empty ones in the middle stay.
    QStringList codes = list.split(QLatin1Char(','));
    if (!codes.isEmpty() && codes.last().isEmpty()) codes.removeLast();
    window.list(kLanguageSelector).setItems(codes);
    window.listChanged(kLanguageSelector);
    // value(0) gives an empty string when there are no codes, which stands for no selection;
    // first() would be invalid there.
    window.setText(kLanguageSelector, codes.value(0));
}

void AboutLanguageLoad(WindowState& window, const QString& tanksIniPath) {
    const IniStore store(tanksIniPath);
    const QString lang = window.text(kAboutLanguageHolder);
    ApplyTexts(window, store, lang, aboutBoxTexts());
    // Appends to what the label holds at this moment, so it has to come after ApplyTexts: the
    // other way round, a caption written to the label would wipe out the version lines.
    window.setText(ctl::Label_versions_read,
                   window.text(ctl::Label_versions_read) + u' ' + RealmVersionLines(lang));
    if (lang == QLatin1String("ru"))
        window.setText(kForumThreadHolder, QString::fromUtf8(kRussianForumThread));
    else if (lang == QLatin1String("en"))
        window.setText(kForumThreadHolder, QString::fromUtf8(kEnglishForumThread));
}

void TechsLanguageLoad(WindowState& window, const QString& tanksIniPath, const QString& lang) {
    ApplyTexts(window, IniStore(tanksIniPath), lang, techsDialogTexts());
}

}  // namespace vantrel
