/*
 * Loads the settings page from a tanks.ini in a temporary folder with FormCreate, saves it with
 * FormClose, and compares the window, the shared context and the file. A test writes the file or
 * leaves it out, creates the page, changes controls or the context, closes, and reads the file
 * back as bytes or through a new IniStore. Changes meant to be saved come after FormCreate, which
 * overwrites the controls. FormClose gives false when the file cannot be written, but true when
 * there is none.
 */
#include "window/settings.h"

#include "refdata/ini_store.h"
#include "model/language_load.h"
#include "refdata/portal_addresses.h"
#include "window_texts_fixture.h"
#include "model/control_names.h"
#include "support/file_bytes.h"

#include <QDir>

namespace vantrel {
namespace {

using testing::WindowTextsFixture;

class SettingsTest : public WindowTextsFixture {
protected:
    Settings settings{context};
};

TEST_F(SettingsTest, WithoutAFileStartsAtDesignTimeAndCloseCreatesNothing) {
    // Values set before FormCreate show that it resets the page rather than relying on a fresh
    // window: the box, the path and the list must all come back blank.
    window.setChecked(ctl::MultiAdditional, true);
    window.setText(ctl::ReplayPath, "/old.wotreplay");
    window.list(ctl::Label_replaysList).add("/a.wotreplay");
    settings.FormCreate();
    for (const auto box : {ctl::MultiAdditional, ctl::MultiToBegin, ctl::MultiGroupPlayers,
                           ctl::cb_AutoProcessReplays, ctl::cb_remote_export_enable})
        EXPECT_FALSE(window.checked(box)) << box;
    // With no file the field has its design-time folder; a file that lacks the key gives
    // kReplaysFolderPlaceholder instead, as the empty-section test shows.
    EXPECT_EQ(window.text(ctl::ed_AllReplaysFolder), kDesignTimeReplaysFolder);
    EXPECT_EQ(window.list(kLanguageSelector).items(), QStringList({"ru", "en"}));
    EXPECT_EQ(window.text(kLanguageSelector), "ru");
    EXPECT_EQ(context.currentLanguage, "ru");
    EXPECT_EQ(window.text(ctl::ReplayPath), "");
    EXPECT_EQ(window.list(ctl::Label_replaysList).count(), 0);
    EXPECT_FALSE(window.visible(ctl::gp_options_remote_export));
    for (const Control field :
         std::initializer_list<Control>{ctl::cb_remote_export_enable, ctl::ed_remote_server_address,
                                        ctl::ed_remote_server_port, ctl::ed_remote_export_author})
        EXPECT_FALSE(window.enabled(field)) << field;
    EXPECT_EQ(window.text(ctl::Options), "Настройки");
    EXPECT_EQ(window.text(kPathPlayerHolder), kRussianPortal.player);

    // A changed box gives the close something to save, yet without a tanks.ini it must succeed and
    // create none.
    window.setChecked(ctl::MultiGroupPlayers, true);
    EXPECT_TRUE(settings.FormClose());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(SettingsTest, StartAndCloseRoundTripTheSettings) {
    // The flags are spelt in several ways: true, 1, -1 and TRUE read as set, maybe reads as clear,
    // and the missing Group is clear too.
    writeIni(
        "[options]\r\nAdditional=true\r\nToBegin=1\r\nAutoProcessReplays=maybe\r\nExportAllHTML=-1\r\n"
        "RemoteExport=TRUE\r\nRemoteServerAddress=example.org\r\nRemoteServerPort=8080\r\n"
        "AllReplaysFolder=/home/player/replays\r\nLanguages=ru,en,\r\nLangLast=en\r\nLangTanks=en\r\n"
        "ExportFolder=/home/player/exports\r\n[en]\r\nanalyse_page_4=Options\r\n");
    settings.FormCreate();
    const struct {
        CheckBoxId box;
        bool checked;
    } boxes[] = {{ctl::MultiAdditional, true},
                 {ctl::MultiToBegin, true},
                 {ctl::MultiGroupPlayers, false},
                 {ctl::cb_AutoProcessReplays, false},
                 {ctl::cb_remote_export_enable, true}};
    for (const auto& b : boxes) EXPECT_EQ(window.checked(b.box), b.checked) << b.box;
    EXPECT_TRUE(settings.exportAllHtml());
    EXPECT_TRUE(settings.remoteExport());
    EXPECT_EQ(window.text(ctl::ed_AllReplaysFolder), "/home/player/replays");
    // The trailing comma in the file's language list must not add an empty third choice.
    EXPECT_EQ(window.list(kLanguageSelector).items(), QStringList({"ru", "en"}));
    EXPECT_EQ(window.text(kLanguageSelector), "en");
    EXPECT_EQ(context.currentLanguage, "en");
    EXPECT_EQ(context.exportFolder, "/home/player/exports");
    EXPECT_EQ(window.text(ctl::Options), ctl::Options);
    EXPECT_EQ(window.text(kPathClanHolder), kEnglishPortal.clan);

    context.exportFolder = "/home/player/exports/evening";
    ASSERT_TRUE(settings.FormClose());
    // Flags come back as -1 or 0 whatever their spelling, so ToBegin=1 becomes -1 and maybe
    // becomes 0. Existing keys keep their place, the missing Group goes to the end of [options],
    // and LangTanks and the [en] section pass through unchanged. Comparing bytes also checks the
    // line ends.
    EXPECT_EQ(iniContent(),
              "[options]\r\nAdditional=-1\r\nToBegin=-1\r\nAutoProcessReplays=0\r\nExportAllHTML=-1\r\n"
              "RemoteExport=-1\r\nRemoteServerAddress=\r\nRemoteServerPort=\r\n"
              "AllReplaysFolder=/home/player/replays\r\nLanguages=ru,en,\r\nLangLast=en\r\nLangTanks=en\r\n"
              "ExportFolder=/home/player/exports/evening\r\nGroup=0\r\n[en]\r\nanalyse_page_4=Options\r\n");
}

TEST_F(SettingsTest, AnEmptyOptionsSectionGetsEveryKeyInOrder) {
    writeIni("[options]\n");
    settings.FormCreate();
    EXPECT_EQ(window.text(ctl::ed_AllReplaysFolder), kReplaysFolderPlaceholder);
    window.setText(kLanguageSelector, "en");
    ASSERT_TRUE(settings.FormClose());
    // This is the order in which the save adds missing keys. ApplicationId is not among them: an
    // empty id adds no key, though it does clear one that exists.
    EXPECT_EQ(
        IniStore(iniPath()).keys("options"),
        QStringList({"Additional", "ToBegin", "Group", "AllReplaysFolder", "AutoProcessReplays", "ExportAllHTML",
                     "RemoteExport", "RemoteServerAddress", "RemoteServerPort", "LangLast", "ExportFolder"}));
    EXPECT_EQ(IniStore(iniPath()).readString("options", "LangLast", ""), "en");
    EXPECT_EQ(IniStore(iniPath()).readString("options", "AllReplaysFolder", ""), kReplaysFolderPlaceholder);
}

TEST_F(SettingsTest, TheApplicationIdIsEnteredOnTheSettingsPageAndSaidOnceWhenMissing) {
    writeIni("[options]\r\nLangLast=ru\r\n");
    settings.FormCreate();
    EXPECT_EQ(window.text(ctl::ed_ApplicationId), "");
    EXPECT_TRUE(window.visible(ctl::Label_application_id_missing));
    EXPECT_EQ(window.text(ctl::Label_application_id_missing).left(9), "Не задан:");
    // A switch of language says nothing about it: the note is the page's.
    LanguagesLoad(context, "en");
    EXPECT_TRUE(desktop.messages.isEmpty());

    window.setText(ctl::ed_ApplicationId, "  0123abcd ");
    settings.ed_ApplicationIdChange();
    EXPECT_FALSE(window.visible(ctl::Label_application_id_missing));
    // Saved at once for an update asked for now, without the blanks.
    ASSERT_TRUE(settings.SaveApplicationId());
    // The default "-" tells a missing key from an empty value.
    EXPECT_EQ(IniStore(iniPath()).readString("options", "ApplicationId", "-"), "0123abcd");

    // A second Settings on the same context plays the next start; the field is blanked first so
    // that the id has to come from the file.
    Settings restarted(context);
    window.setText(ctl::ed_ApplicationId, "");
    restarted.FormCreate();
    EXPECT_EQ(window.text(ctl::ed_ApplicationId), "0123abcd");
    EXPECT_FALSE(window.visible(ctl::Label_application_id_missing));
    window.setText(ctl::ed_ApplicationId, "");
    ASSERT_TRUE(restarted.FormClose());
    EXPECT_EQ(IniStore(iniPath()).readString("options", "ApplicationId", "-"), "");
}

TEST_F(SettingsTest, ALastLanguageOutsideTheListSelectsNothingButIsApplied) {
    writeIni("[options]\nLanguages=ru,en\nLangLast=de\n[de]\nanalyse_page_4=Optionen\n");
    settings.FormCreate();
    EXPECT_EQ(context.currentLanguage, "de");
    EXPECT_EQ(window.text(kLanguageSelector), "");
    EXPECT_EQ(window.text(ctl::Options), "Optionen");
    ASSERT_TRUE(settings.FormClose());
    // LangLast follows the selector, not the language in use: nothing is selected, so de is
    // replaced by an empty value while the key stays.
    EXPECT_TRUE(IniStore(iniPath()).hasKey("options", "LangLast"));
    EXPECT_EQ(IniStore(iniPath()).readString("options", "LangLast", "x"), "");
}

TEST_F(SettingsTest, HooksRunAtTheirPlaceInTheCreation) {
    useShippedIni();
    IniStore(iniPath()).writeString("options", "LangLast", "en");
    QStringList calls;
    // Each hook notes what the window shows at that moment, so one list proves both order and
    // state: the label is still empty at clear, the stale "x" has given way to ru,en at sort, and
    // the label is already English at catalogue.
    settings.clearControls = [&] { calls << "clear:" + window.text(ctl::Label_common_win); };
    settings.initCatalogueSort = [&] { calls << "sort:" + window.list(kLanguageSelector).items().join(','); };
    settings.catalogueStartup = [&] { calls << "catalogue:" + window.text(ctl::Label_common_win); };
    window.list(kLanguageSelector).setItems({"x"});
    settings.FormCreate();
    // Reset before the settings and texts, the catalogue after the language.
    EXPECT_EQ(calls, QStringList({"clear:", "sort:ru,en", "catalogue:Victory"}));
}

TEST_F(SettingsTest, StartUpRemovesWhatAnInterruptedSaveLeftBesideTanksIni) {
    writeIni("[options]\nGroup=-1\n");
    const QDir folder(dir.path());
    for (const char* name : {".tanks.ini.vantrel-Xy12Z9", ".table.xls.vantrel-000000"}) {
        ASSERT_TRUE(vantrel::testing::writeBytes(folder.filePath(name), "[options]\nGr"));
    }
    settings.FormCreate();
    // Hidden is needed because the leftovers' names start with a dot: on Unix they would otherwise
    // not be listed, and the check would pass even if they were still there.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"tanks.ini"});
    EXPECT_TRUE(window.checked(ctl::MultiGroupPlayers));
}

TEST_F(SettingsTest, AReadOnlyFileIsLeftAsItWas) {
    const QByteArray original = "[options]\nGroup=0\n";
    writeIni(original);
    settings.FormCreate();
    // A successful save would now turn Group from 0 into -1, so the unchanged bytes at the end
    // mean something.
    window.setChecked(ctl::MultiGroupPlayers, true);
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::ReadOwner));
    EXPECT_FALSE(settings.FormClose());
    QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(iniContent(), original);
}

}  // namespace
}  // namespace vantrel
