#include "refdata/ini_store.h"
#include "model/text_catalogue.h"
#include "window_texts_fixture.h"
#include "model/control_names.h"

#include <QRegularExpression>
#include <QSet>

namespace vantrel {
namespace {

QSet<QString> keysOf(std::span<const TextEntry> entries) {
    QSet<QString> keys;
    for (const TextEntry& e : entries) keys.insert(QString::fromUtf8(e.key));
    return keys;
}

TEST(TextCatalogue, SizesOfTheThreeCatalogues) {
    // 201 keys of the main window plus m_shots_received, the caption that has a key of its own,
    // the three words of the single-battle analysis' own failure messages, the six battle
    // types of current clients, the word of a battle counted twice, the words of the
    // unreadable-files message and of the series' moved replays, the nine words of the charts
    // page and the enemies' name in the exports (their table's titles reuse keys), the
    // catalogue's filter caption, its two counts and the two words of its file messages,
    // the language caption, the old-version refusal, yes and no, five units, the time
    // taken and its unit, the two texts of the message for files that could not be written, the
    // message for settings that could not be saved, the three notices of the reader and the
    // decoder, the open dialog's filter words; the timeline page's caption, its two own
    // column titles (the others reuse keys), four event words, six state texts and five
    // texts of a record that cannot be read; the statistics tab's caption, its export button,
    // five groupings, four ranges and nineteen column titles, and the filter's players scope;
    // the four captions of the author's marks and stun assist on the page "Подробно";
    // the catalogue's 17 column tips (one key for both tables) and its 5 button tips;
    // the settings page's application id caption and its note when none is set;
    // the About box's 10 keys plus the versions read, its version, licence and content;
    // the charts page's six words of its season scale and its least-battles tip (one entry each);
    // the team tables' three added columns with their tips (for both tables), the
    // catalogue's three marks columns with their tips (both tables) and the summary's
    // four added titles; the catalogue's watch-in-game button, its tip and its four messages.
    EXPECT_EQ(keysOf(mainWindowTexts()).size(), 300 + 22 + 2 + 7 + 6 + 6 + 4 + 6);
    EXPECT_EQ(mainWindowTexts().size(), 357u + 2 * 17 + 5 + 2 + 7 + 2 * 6 + 2 * 6 + 4 + 6);
    EXPECT_EQ(keysOf(aboutBoxTexts()).size(), 19);
    EXPECT_EQ(aboutBoxTexts().size(), 19u);
    EXPECT_EQ(keysOf(techsDialogTexts()).size(), 9);
    EXPECT_EQ(keysOf(mainWindowTexts()) & keysOf(aboutBoxTexts()), QSet<QString>{"about"});
    EXPECT_TRUE((keysOf(mainWindowTexts()) & keysOf(techsDialogTexts())).isEmpty());
}

TEST(TextCatalogue, EveryTargetIsAWindowObject) {
    WindowState window;
    CreateWindowControls(window);
    QSet<QString> targets;
    for (const TextEntry& e : mainWindowTexts()) {
        const TextTarget& t = e.target;
        const Control control = t.control;
        if (t.kind == TextTarget::Kind::HeaderCell) {
            const std::optional<GridId> table = GridId::of(control);
            ASSERT_TRUE(table && window.hasGrid(*table)) << e.key;
            const StringGrid& grid = window.grid(*table);
            EXPECT_LT(t.column, grid.columnCount()) << e.key;
            // A header cell lies in the fixed rows or columns of its table.
            EXPECT_TRUE(t.row < grid.fixedRows() || t.column < grid.fixedColumns()) << e.key;
            targets.insert(control.text() + QString(":%1:%2").arg(t.column).arg(t.row));
        } else if (t.kind == TextTarget::Kind::ColumnToolTip) {
            const std::optional<GridId> table = GridId::of(control);
            ASSERT_TRUE(table && window.hasGrid(*table)) << e.key;
            EXPECT_TRUE(t.column >= 0 && t.column < window.grid(*table).columnCount()) << e.key;
            targets.insert(control.text() + QString(":tip:%1").arg(t.column));
        } else if (t.kind == TextTarget::Kind::ToolTip) {
            EXPECT_TRUE(t.column < 0 && t.row < 0) << e.key;
            targets.insert(control.text() + QString(":tip"));
        } else {
            EXPECT_TRUE(t.column < 0 && t.row < 0) << e.key;
            targets.insert(control);
        }
    }
    // No two look-ups write the same target.
    EXPECT_EQ(targets.size(), int(mainWindowTexts().size()));
}

TEST(TextCatalogue, TheTwoHeadersWithDifferentDefaultsPerTable) {
    const struct {
        const char* key;
        GridId table;
        const char* russian;
    } cases[] = {
        {"rm_grid_2", ctl::sg_AllReplays, "Карта"},
        {"rm_grid_2", ctl::sg_FavoriteReplays, "Карта:"},
        {"rm_grid_3", ctl::sg_AllReplays, "Ник"},
        {"rm_grid_3", ctl::sg_FavoriteReplays, "Ник:"},
    };
    for (const auto& c : cases) {
        int found = 0;
        for (const TextEntry& e : mainWindowTexts())
            if (qstrcmp(e.key, c.key) == 0 && e.target.control == c.table) {
                EXPECT_STREQ(e.russianDefault, c.russian);
                ++found;
            }
        EXPECT_EQ(found, 1) << c.key << " " << c.table;
    }
    // Every other key has one default for all its targets.
    QHash<QString, QString> defaults;
    for (const TextEntry& e : mainWindowTexts()) {
        const QString key = QString::fromUtf8(e.key);
        if (key == "rm_grid_2" || key == "rm_grid_3") continue;
        const auto it = defaults.constFind(key);
        if (it != defaults.cend()) {
            EXPECT_EQ(it.value(), QString::fromUtf8(e.russianDefault)) << e.key;
        }
        defaults.insert(key, QString::fromUtf8(e.russianDefault));
    }
}

TEST(TextCatalogue, ShippedFileHasEveryKeyInEnglishAndTheDefaultOptions) {
    const IniStore store(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"));
    ASSERT_TRUE(store.fileExists());
    EXPECT_EQ(store.readString("options", "Languages", ""), "ru,en");
    EXPECT_EQ(store.readString("options", "LangLast", ""), "ru");
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    for (auto catalogue : {mainWindowTexts(), aboutBoxTexts(), techsDialogTexts()})
        for (const TextEntry& e : catalogue) {
            EXPECT_TRUE(store.hasKey("en", e.key)) << e.key;
            const QString english = store.readString("en", e.key, "");
            EXPECT_FALSE(english.contains(cyrillic)) << e.key;
            // Only the one empty default may be empty in English too.
            if (*e.russianDefault) {
                EXPECT_FALSE(english.isEmpty()) << e.key;
            }
        }
    for (const QString& key : store.keys("en"))
        EXPECT_FALSE(store.readString("en", key, "").contains(cyrillic)) << key.toStdString();
}

}  // namespace
}  // namespace vantrel
