#include "refdata/tank_names.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "refdata/ini_store.h"
#include "support/file_bytes.h"

namespace vantrel {
namespace {

void write(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(vantrel::testing::writeBytes(path, bytes));
}

// A program folder with a tanks.ini and both bundled lists.
class TankNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        write(dir.filePath("tanks.ini"), "[ussr]\nR04_T-34=Updated T-34\nempty=\n[options]\nLangLast=ru\n");
        write(dir.filePath(BundledTankNamesFile("ru")),
              "; "
              "comment\n[ussr]\nR04_T-34=\xd0\xa2-34\nR01_IS=\xd0\x98\xd0\xa1\n[germany]\nG04_PzVI_Tiger_I="
              "\xd0\xa2\xd0\xb8\xd0\xb3\xd1\x80\n");
        write(dir.filePath(BundledTankNamesFile("en")),
              "[ussr]\nR01_IS=IS\n[germany]\nG04_PzVI_Tiger_I=Tiger "
              "I\n[poland]\nPl21_CS_63=CS-63\n[france]\nF01_AMX_X=One\nF02_AMX_X=Two\n[uk]\nGB_P:Victoria=P:"
              "Victoria\n");
        store.emplace(dir.filePath("tanks.ini"));
        bundled = std::make_shared<BundledTankNames>(dir.path());
    }
    QString lookup(const QString& vehicle, const QString& language) const {
        return LookupTankName(vehicle, TankNames(*store, bundled, language));
    }

    QTemporaryDir dir;
    std::optional<IniStore> store;
    std::shared_ptr<const BundledTankNames> bundled;
};

TEST_F(TankNamesTest, TanksIniWinsThenTheInterfaceLanguageThenTheOtherList) {
    const struct {
        const char* vehicle;
        const char* language;
        const char* name;
    } cases[] = {
        // Written by the update: always first, also an empty name.
        {"ussr:R04_T-34", "en", "Updated T-34"},
        {"USSR:r04_t-34", "ru", "Updated T-34"},
        {"ussr:empty", "en", ""},
        {"ussr:R01_IS", "ru", "ИС"},
        {"ussr:R01_IS", "en", "IS"},
        {"germany:G04_PzVI_Tiger_I", "en", "Tiger I"},
        {"germany:G04_PzVI_Tiger_I", "ru", "Тигр"},
        // Only one list knows it.
        {"poland:Pl21_CS_63", "ru", "CS-63"},
        // A further language has no list: Russian first, then English.
        {"ussr:R01_IS", "de", "ИС"},
        {"poland:Pl21_CS_63", "de", "CS-63"},
        // Only the first ":" splits.
        {"uk:GB_P:Victoria", "ru", "P:Victoria"},
        // Replays before the index codes: the entry whose tag without its code matches.
        {"germany:PzVI_Tiger_I", "en", "Tiger I"},
        {"ussr:is", "en", "IS"},
        // Two entries differ only in their codes: neither is meant.
        {"france:AMX_X", "en", "AMX X"},
        // No list knows it: its tag as a reader would write it.
        {"ussr:R99_Object_907", "ru", "Object 907"},
        {"R01_IS", "en", "R01_IS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookup(QString::fromUtf8(c.vehicle), c.language), QString::fromUtf8(c.name))
            << c.vehicle << " " << c.language;
}

TEST_F(TankNamesTest, WithoutBundledListsTheTagIsShown) {
    EXPECT_EQ(LookupTankName("germany:G04_PzVI_Tiger_I", *store), "PzVI Tiger I");
    EXPECT_EQ(LookupTankName("ussr:R04_T-34", *store), "Updated T-34");
    const QTemporaryDir empty;
    EXPECT_EQ(
        LookupTankName("germany:G04_PzVI_Tiger_I", TankNames(*store, BundledTankNames::In(empty.path()), "ru")),
        "PzVI Tiger I");
}

TEST(ReadableTankTag, NationAndIndexCodeGoUnderscoresBecomeBlanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"ussr:R04_T-34", "T-34"},
        {"germany:E-100", "E-100"},
        {"uk:GB91_Super_Conqueror", "Super Conqueror"},
        {"usa:A83_T110E4", "T110E4"},
        {"germany:G_E", "G E"},
        {"ussr:Object_140", "Object 140"},
        // More than three letters or digits is no index code.
        {"sweden:Strv_103B", "Strv 103B"},
        {"ussr:ABCD1_X", "ABCD1 X"},
        {"ussr:R1234_X", "R1234 X"},
        {"japan:J1_X", "X"},
        // A code is letters, then digits, then "_": ASCII only, nothing missing.
        {"ussr:R_X", "R X"},
        {"ussr:R04X", "R04X"},
        {"ussr:04_X", "04 X"},
        {"ussr:R04", "R04"},
        {"ussr:Ж04_X", "Ж04 X"},
        {"ussr:ABC123_", ""},
        // Only a leading code goes, and only once.
        {"china:Ch01_Ch02_X", "Ch02 X"},
        {"ussr:odd:R04_tag", "odd:R04 tag"},
        {"no_colon_here", "no_colon_here"},
        {"", ""},
    };
    for (const auto& [vehicle, shown] : cases) EXPECT_EQ(ReadableTankTag(vehicle), shown) << vehicle;
}

TEST(BundledTankNames, TheShippedListsNameTheirVehicles) {
    const auto shipped = BundledTankNames::In(QStringLiteral(VANTREL_SOURCE_DIR "/data"));
    EXPECT_EQ(shipped->find("en", "ussr", "R95_Object_907"), QStringLiteral("Obj. 907"));
    EXPECT_EQ(shipped->find("ru", "ussr", "R04_T-34"), QStringLiteral("Т-34"));
    EXPECT_EQ(shipped->find("ru", "nowhere", "R04_T-34"), std::nullopt);
    EXPECT_EQ(shipped->find("de", "ussr", "R04_T-34"), std::nullopt);
    // Read once per folder.
    EXPECT_EQ(shipped, BundledTankNames::In(QStringLiteral(VANTREL_SOURCE_DIR "/data")));
}

}  // namespace
}  // namespace vantrel
