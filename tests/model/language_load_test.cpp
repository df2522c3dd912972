/*
 * Checks how the interface texts are loaded for a language code, from an ini section or, for a
 * missing key, from the Russian default kept with the key. Tables such as mainWindowTexts pair
 * keys with targets, and the tests walk the same tables to compare what the window shows. The
 * portal addresses and the caption sit in holders of the same window and change only for ru and
 * en. Further tests cover the language selector, the dated captions, the about box and the update
 * dialog.
 */
#include "model/language_load.h"

#include "base/realm.h"
#include "refdata/ini_store.h"
#include "refdata/portal_addresses.h"
#include "refdata/window_caption.h"
#include "window_texts_fixture.h"
#include "model/control_names.h"
#include "model/replay_dialog_filter.h"

namespace vantrel {
namespace {

using testing::WindowTextsFixture;

class LanguagesLoadTest : public WindowTextsFixture {
protected:
    // The four holder texts are kept together so that one comparison covers them all and a test
    // can take a copy before the next load.
    struct Addresses {
        QString player, search, clan, caption;
        friend bool operator==(const Addresses&, const Addresses&) = default;
    };
    // The order of the values must follow the declaration of Addresses, since they are assigned by
    // position and all have the same type: a swap would still compile.
    Addresses addresses() const {
        return {window.text(kPathPlayerHolder), window.text(kPathPlayerSearchHolder), window.text(kPathClanHolder),
                window.text(kMainWindowCaption)};
    }
    static Addresses expected(const PortalAddresses& p, const QString& caption) {
        return {p.player, p.playerSearch, p.clan, caption};
    }
    // Every applied target shows the text of lang in the file, or its Russian default.
    void expectTexts(const QString& lang) const {
        // The store is opened anew on each call, so it reads the file the test has put at iniPath
        // by then.
        const IniStore store(iniPath());
        for (const TextEntry& e : mainWindowTexts()) {
            // Targets that appliedAtOnce turns down are not compared here. Value labels such as
            // Label_time are checked separately to keep their content.
            if (!appliedAtOnce(e.target)) continue;
            EXPECT_EQ(shown(e.target), store.readString(lang, e.key, QString::fromUtf8(e.russianDefault)))
                << e.key << " -> " << e.target.control;
        }
    }
};

TEST_F(LanguagesLoadTest, RussianWithoutAFileGivesEveryDefault) {
    window.setText(ctl::Label_time, "12.05.2024 10:00");
    window.setText(ctl::Label_m_killed, "17");
    LanguagesLoad(context, "ru");
    // Loading only reads: a missing file must not be created on the way.
    EXPECT_FALSE(QFile::exists(iniPath()));
    for (const TextEntry& e : mainWindowTexts())
        if (appliedAtOnce(e.target)) {
            EXPECT_EQ(shown(e.target), QString::fromUtf8(e.russianDefault)) << e.key;
        }
    EXPECT_EQ(window.text(ctl::Label_common_ctf_short), "");
    EXPECT_EQ(window.grid(ctl::sg_FavoriteReplays).cell(1, 0), "Карта:");
    EXPECT_EQ(window.text(ctl::MultiToBegin), "\"Итого\" в начало");
    EXPECT_EQ(window.text(ctl::Label_m_shots_received), "Попаданий получил:");
    // The value labels keep what the analyses put there.
    EXPECT_EQ(window.text(ctl::Label_time), "12.05.2024 10:00");
    EXPECT_EQ(window.text(ctl::Label_m_killed), "17");
    EXPECT_EQ(addresses(), expected(kRussianPortal, RussianWindowCaption(BuildDate())));
    // However many texts change, one load asks for a single repaint.
    EXPECT_EQ(desktop.repaintCalls, 1);
}

TEST_F(LanguagesLoadTest, ShippedFileInRussianAndEnglish) {
    useShippedIni();
    LanguagesLoad(context, "en");
    expectTexts("en");
    EXPECT_EQ(window.text(ctl::Options), ctl::Options);
    EXPECT_EQ(window.grid(ctl::AlliesGrid).cell(1, 0), "Player");
    EXPECT_EQ(window.text(ctl::Label_common_win), "Victory");
    // The catalogue's ninth column holds the mastery badge (3 / 2 / 1 / M), not a tier.
    for (const auto grid : {ctl::sg_AllReplays, ctl::sg_FavoriteReplays})
        EXPECT_EQ(window.grid(grid).cell(8, 0), "Mastery") << grid;
    EXPECT_EQ(ReplayDialogFilter(window), "World of Tanks and Mir Tankov replays (*.wotreplay *.mtreplay)");
    EXPECT_EQ(addresses(), expected(kEnglishPortal, EnglishWindowCaption(BuildDate())));
    // The abbreviated titles and the buttons say what they are, the net profit what it counts.
    for (const auto grid : {ctl::sg_AllReplays, ctl::sg_FavoriteReplays}) {
        EXPECT_TRUE(window.columnToolTip(grid, 19).startsWith("Net profit: the credits the battle paid")) << grid;
        EXPECT_TRUE(window.columnToolTip(grid, 8).startsWith("Mastery badge")) << grid;
    }
    EXPECT_EQ(window.toolTip(ctl::bt_DeleteSelected), "Send the selected replays to the recycle bin");

    // The same window is loaded again, so the Russian texts must replace the English ones in
    // place, including the addresses and the caption.
    LanguagesLoad(context, "ru");
    expectTexts("ru");
    EXPECT_EQ(window.text(ctl::Options), "Настройки");
    EXPECT_EQ(window.text(ctl::Label_common_win), "Победа");
    EXPECT_EQ(ReplayDialogFilter(window), "Реплеи World of Tanks и «Мира танков» (*.wotreplay *.mtreplay)");
    EXPECT_EQ(addresses(), expected(kRussianPortal, RussianWindowCaption(BuildDate())));
}

TEST_F(LanguagesLoadTest, ThirdLanguageWithSomeKeysKeepsAddressesAndCaption) {
    // The de section lacks analyse_page_4 although en has it. That shows where a missing key falls
    // back to: the Russian default, not the English text loaded just before.
    writeIni(
        "[en]\nwin=Victory\nanalyse_page_4=Options\n"
        "[de]\nwin=Sieg\ns_grid_2=Spieler\nbrowse=Ordner wählen\nm_killed=Zerstört:\ntime=Zeit:\n");
    // The de section has a time key, yet this label must still hold its own value after both
    // loads.
    window.setText(ctl::Label_time, "value");
    LanguagesLoad(context, "en");
    // Copied after the English load, because de has no addresses or caption of its own and must
    // leave these four as they are.
    const Addresses english = addresses();
    LanguagesLoad(context, "de");
    expectTexts("de");
    EXPECT_EQ(window.text(ctl::Label_common_win), "Sieg");
    EXPECT_EQ(window.grid(ctl::EnemiesGrid).cell(1, 0), "Spieler");
    EXPECT_EQ(window.text(ctl::Label_common_browse), QStringLiteral("Ordner wählen"));
    EXPECT_EQ(window.text(ctl::Options), "Настройки") << "a key missing from the section falls back to Russian";
    EXPECT_EQ(window.text(ctl::Label_time), "value");
    EXPECT_EQ(addresses(), english);

    // A third code applied first leaves the holders as they were: empty.
    WindowState fresh;
    CreateWindowControls(fresh);
    // A second context with its own window but the same folder, so the same ini file is read while
    // the holders start out empty.
    AppContext other{fresh, desktop, dir.path()};
    LanguagesLoad(other, "de");
    EXPECT_EQ(fresh.text(kPathPlayerHolder), "");
    EXPECT_EQ(fresh.text(kMainWindowCaption), "");
}

TEST_F(LanguagesLoadTest, OnlyTheExactRussianPlaceholderIsReplaced) {
    useShippedIni();
    const QString english = IniStore(iniPath()).readString("en", "replays_folder", "");
    // Only the exact Russian placeholder changes, and only for en. Once the English one is in the
    // field, loading ru leaves it there. The last case looks like a placeholder but is not equal
    // to it, so it counts as the user's text.
    const struct {
        QString before, lang, after;
    } cases[] = {
        {kReplaysFolderPlaceholder, "en", english},
        {kReplaysFolderPlaceholder, "ru", kReplaysFolderPlaceholder},
        {english, "ru", english},
        {"/home/player/replays", "en", "/home/player/replays"},
        {"/home/player/replays", "ru", "/home/player/replays"},
        {"Укажите путь к реплеям -->", "en", "Укажите путь к реплеям -->"},
    };
    for (const auto& c : cases) {
        // The field is set again on each pass, because the load before may have replaced its text.
        window.setText(ctl::ed_AllReplaysFolder, c.before);
        LanguagesLoad(context, c.lang);
        EXPECT_EQ(window.text(ctl::ed_AllReplaysFolder), c.after)
            << c.before.toStdString() << " " << c.lang.toStdString();
    }
}

TEST(FillLanguageSelector, SplitsAtCommasAndSelectsTheFirst) {
    const struct {
        QString list;
        QStringList items;
    } cases[] = {
        {"ru,en", {"ru", "en"}},
        {"ru,en,", {"ru", "en"}},
        {"ru", {"ru"}},
        {"en,ru,de", {"en", "ru", "de"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        WindowState window;
        // An entry from before, which must be gone afterwards even when the new list is empty.
        window.list(kLanguageSelector).setItems({"old"});
        FillLanguageSelector(window, c.list);
        EXPECT_EQ(window.list(kLanguageSelector).items(), c.items) << c.list.toStdString();
        // For an empty list value(0) gives an empty string instead of failing, so that case needs
        // no branch: nothing is selected.
        EXPECT_EQ(window.text(kLanguageSelector), c.items.value(0)) << c.list.toStdString();
    }
}

TEST(WindowCaption, DatesInBothForms) {
    // The English ending follows the last digit, as in 21st, 22nd and 23rd, except that 11, 12 and
    // 13 take th. The Russian form below pads month and day to two digits, so 7 March 2026 gives
    // 2026.03.07.
    const struct {
        QDate date;
        const char* english;
    } cases[] = {
        {{2026, 12, 1}, "1st December 2026"},   {{2026, 1, 2}, "2nd January 2026"},
        {{2026, 3, 3}, "3rd March 2026"},       {{2026, 4, 4}, "4th April 2026"},
        {{2026, 5, 11}, "11th May 2026"},       {{2026, 6, 12}, "12th June 2026"},
        {{2026, 7, 13}, "13th July 2026"},      {{2026, 8, 21}, "21st August 2026"},
        {{2026, 9, 22}, "22nd September 2026"}, {{2026, 10, 23}, "23rd October 2026"},
        {{2026, 2, 28}, "28th February 2026"},  {{2026, 12, 31}, "31st December 2026"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnglishWindowCaption(c.date), QStringLiteral("Vantrel. World of Tanks  8.11+. ") + c.english);
    EXPECT_EQ(RussianWindowCaption({2026, 3, 7}), "Vantrel World of Tanks  8.11+ от 2026.03.07");
    // The build date comes from a macro, whose text is printed if it does not give a valid date.
    EXPECT_TRUE(BuildDate().isValid()) << VANTREL_BUILD_DATE;
}

// Adds nothing to the shared fixture; it only gives the dialog tests a suite name of their own.
class DialogTextsTest : public WindowTextsFixture {};

TEST_F(DialogTextsTest, AboutBoxFollowsItsLanguageHolder) {
    useShippedIni();
    const IniStore store(iniPath());
    // The order counts, since one window serves all three passes. The code xx comes after ru, so
    // the link it keeps is the Russian one; after en it would be the English one.
    const struct {
        const char* lang;
        const char* forum;
    } cases[] = {{"en", kEnglishForumThread}, {"ru", kRussianForumThread}, {"xx", kRussianForumThread}};
    for (const auto& c : cases) {
        // AboutLanguageLoad gets no language code as an argument. It takes it from this holder, so
        // the holder must be set before the call.
        window.setText(kAboutLanguageHolder, c.lang);
        AboutLanguageLoad(window, iniPath());
        for (const TextEntry& e : aboutBoxTexts()) {
            const QString text = store.readString(c.lang, e.key, QString::fromUtf8(e.russianDefault));
            // The versions read are followed by both realms' lines of versions.
            const QString lines =
                e.target.control == ctl::Label_versions_read ? " " + RealmVersionLines(c.lang) : "";
            EXPECT_EQ(shown(e.target), text + lines) << c.lang << " " << e.key;
        }
        // Any other code keeps the previous link.
        EXPECT_EQ(window.text(kForumThreadHolder), c.forum) << c.lang;
    }
    // The last pass ran with xx, so this title is what a code other than en and ru leaves: the
    // Russian text.
    EXPECT_EQ(window.text(ctl::TAboutBox), "О программе");
}

TEST_F(DialogTextsTest, UpdateDialogTexts) {
    useShippedIni();
    // Unlike the about box, this dialog gets the language code as an argument. The second call
    // works on the same window and must replace the English text.
    TechsLanguageLoad(window, iniPath(), "en");
    EXPECT_EQ(window.text(ctl::Tfm_techscollect), "Updating tanks...");
    EXPECT_EQ(window.text(ctl::Label_techs_msg7), "API: no new tanks");
    TechsLanguageLoad(window, iniPath(), "ru");
    EXPECT_EQ(window.text(ctl::Label_techs_msg7), "API: Новых танков нет");
    EXPECT_EQ(window.text(ctl::Label_techs_processing), "Обработка");
}

}  // namespace
}  // namespace vantrel
