/*
 * Checks how MergeShippedIni brings the keys and sections of a shipped ini file into a user's
 * older one. Tests write files into a temporary folder, run the merge and compare the target's
 * bytes, while the returned ShippedIniMerge gives the counts, the copied flag or the failure text.
 * What the user has wins over what is shipped, and a refused target keeps its bytes. One test
 * merges the real data/tanks.ini and reads both sides back through IniStore.
 */
#include "refdata/ini_store.h"
#include "refdata/shipped_ini_merge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <sys/stat.h>

using vantrel::IniStore;
using vantrel::MergeShippedIni;
using vantrel::ShippedIniMerge;

namespace {

// The file a new build ships: a text and a setting the old file lacks, a
// section it has not at all.
const QByteArray kShipped =
    "[options]\n"
    "Languages=ru,en\n"
    "LangLast=ru\n"
    "ShowChart=-1\n"
    "\n"
    "[en]\n"
    "about=About\n"
    "elapsed=Time taken:\n"
    "yes=Yes\n"
    "\n"
    "[fr]\n"
    "about=\xC3\x80 propos\n";

// A tanks.ini of an earlier build, changed by its user: settings, an English
// text of their own, a language they added by hand, tank names.
const QByteArray kOld =
    "[Options]\n"
    "Languages=ru,en,de\n"
    "LangLast=de\n"
    "AllReplaysFolder=/home/\xD0\xB8\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA/replays\n"
    "\n"
    "[EN]\n"
    "ABOUT=About Vantrel\n"
    "\n"
    "[de]\n"
    "about=Hilfe f\xC3\xBCr Vantrel\n"
    "\n"
    "[ussr]\n"
    "R01_IS=IS\n";

// The old file with what the new build brings, each line where it must be.
const QByteArray kMerged =
    "[Options]\n"
    "Languages=ru,en,de\n"
    "LangLast=de\n"
    "AllReplaysFolder=/home/\xD0\xB8\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA/replays\n"
    "ShowChart=-1\n"
    "\n"
    "[EN]\n"
    "ABOUT=About Vantrel\n"
    "elapsed=Time taken:\n"
    "yes=Yes\n"
    "\n"
    "[de]\n"
    "about=Hilfe f\xC3\xBCr Vantrel\n"
    "\n"
    "[ussr]\n"
    "R01_IS=IS\n"
    "[fr]\n"
    "about=\xC3\x80 propos\n";

class ShippedIniMergeTest : public ::testing::Test {
protected:
    QString shippedPath() const { return dir_.filePath(QStringLiteral("shipped.ini")); }
    QString targetPath() const { return dir_.filePath(QStringLiteral("tanks.ini")); }
    // An ASSERT_ macro needs a function returning void and leaves only that function, so after a
    // failed put the caller still goes on. WriteOnly truncates: a second put to a path replaces
    // the old text.
    static void put(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // A path that can't be opened reads as empty, so the folder and the dangling link below
    // compare as empty before and after the merge.
    static QByteArray content(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Tells a replaced file from an untouched one: a file renamed over the target brings another
    // inode, even with the same bytes. A failed stat gives 0.
    ino_t inode() const {
        struct stat st {};
        return ::stat(QFile::encodeName(targetPath()).constData(), &st) == 0 ? st.st_ino : 0;
    }
    ShippedIniMerge merge() const { return MergeShippedIni(shippedPath(), targetPath()); }

    QTemporaryDir dir_;
};

TEST_F(ShippedIniMergeTest, AddsWhatIsMissingKeepingEveryUserLineAndTheFileForm) {
    // Takes a copy because replace works in place. The input must have bare LFs, since an existing
    // CRLF would become CR CR LF.
    const auto crlf = [](QByteArray b) { return b.replace("\n", "\r\n"); };
    // With these bytes in front, [Options] must still be recognised, or the shipped [options]
    // would count as a second new section.
    const QByteArray bom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        QByteArray old;
        QByteArray merged;
    } cases[] = {
        {"LF", kOld, kMerged},
        {"CRLF", crlf(kOld), crlf(kMerged)},
        {"BOM CRLF", bom + crlf(kOld), bom + crlf(kMerged)},
        {"no final line break", kOld.chopped(1), kMerged.chopped(1)},
    };
    put(shippedPath(), kShipped);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(targetPath(), c.old);
        const ShippedIniMerge first = merge();
        ASSERT_FALSE(first.failure) << first.failure->toStdString();
        EXPECT_FALSE(first.copied);
        // The four keys are ShowChart, elapsed, yes and the about of [fr]. The about of [en] isn't
        // counted, because ABOUT in [EN] matches it regardless of case.
        EXPECT_EQ(first.addedKeys, 4);
        EXPECT_EQ(first.addedSections, 1);
        EXPECT_EQ(content(targetPath()), c.merged);

        // Nothing left to add: the file is not even replaced.
        const ino_t before = inode();
        const ShippedIniMerge second = merge();
        ASSERT_FALSE(second.failure);
        EXPECT_EQ(second.addedKeys, 0);
        EXPECT_EQ(content(targetPath()), c.merged);
        EXPECT_EQ(inode(), before);
    }
}

TEST_F(ShippedIniMergeTest, RealShippedFileBringsItsTextsIntoAnOldFile) {
    const QString shipped = QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini");
    const IniStore ship(shipped);
    ASSERT_TRUE(ship.hasKey("en", "elapsed"));
    // An old file: the English section of an earlier build, one text changed by the user.
    QByteArray old = "[options]\r\nLanguages=ru,en,de\r\nLangLast=en\r\nGroup=-1\r\n\r\n[en]\r\n";
    const QStringList enKeys = ship.keys("en");
    // Only the first half of the English keys goes in, which leaves the second half for the merge
    // to add.
    for (qsizetype i = 0; i < enKeys.size() / 2; ++i)
        old += enKeys[i].toUtf8() + "=" +
               (i == 0 ? QByteArray("Mine") : ship.readString("en", enKeys[i], "").toUtf8()) + "\r\n";
    put(targetPath(), old);

    const ShippedIniMerge result = MergeShippedIni(shipped, targetPath());
    ASSERT_FALSE(result.failure) << result.failure->toStdString();
    EXPECT_GT(result.addedKeys, 0);
    const QByteArray merged = content(targetPath());
    // Holds only if everything is added behind the old text: [en] is the last section, so its
    // missing keys go to the end. A shipped [options] key that the old text lacks would land in
    // the middle and fail here.
    EXPECT_TRUE(merged.startsWith(old));
    EXPECT_EQ(merged.count("\r\n"), merged.count('\n'));

    const IniStore store(targetPath());
    EXPECT_EQ(store.readString("options", "LangLast", ""), "en");
    EXPECT_EQ(store.readString("options", "Languages", ""), "ru,en,de");
    EXPECT_EQ(store.readString("en", enKeys[0], ""), "Mine");
    for (const QString& section : ship.sections())
        for (const QString& key : ship.keys(section)) {
            if (section == "en" && key == enKeys[0]) continue;
            if (section == "options") continue;
            // The two defaults differ so that a key missing from the merged file fails even where
            // its shipped text is empty.
            EXPECT_EQ(store.readString(section, key, "<missing>"), ship.readString(section, key, ""))
                << section.toStdString() << "/" << key.toStdString();
        }
    const QByteArray once = merged;
    ASSERT_FALSE(MergeShippedIni(shipped, targetPath()).failure);
    EXPECT_EQ(content(targetPath()), once);
}

TEST_F(ShippedIniMergeTest, NoTargetGetsTheShippedFileAsItIs) {
    put(shippedPath(), kShipped);
    const ShippedIniMerge result = merge();
    ASSERT_FALSE(result.failure);
    EXPECT_TRUE(result.copied);
    EXPECT_EQ(content(targetPath()), kShipped);
}

TEST_F(ShippedIniMergeTest, TargetThatIsNoSettingsFileOrCannotBeChangedIsLeftAsItIs) {
    const QString link = dir_.filePath(QStringLiteral("gone.ini"));
    // The case with NULs inside the text passes its length, as the array would otherwise end at
    // the first NUL: 10 bytes of header line, 9 of Group and 3 NULs make 22.
    const struct {
        const char* name;
        std::function<void(const QString& target)> make;
        const char* reason;
    } cases[] = {
        {"zeroed by a crash", [](const QString& t) { put(t, QByteArray(64, '\0')); }, "NUL bytes"},
        {"NUL inside the text", [](const QString& t) { put(t, QByteArray("[options]\nGroup=-1\n\0\0\0", 22)); },
         "NUL bytes"},
        {"no section at all", [](const QString& t) { put(t, "PK\x03\x04 some archive\n"); }, "no [section]"},
        {"a folder", [](const QString& t) { ASSERT_TRUE(QDir().mkdir(t)); }, "cannot be read"},
#ifdef _WIN32
        // QFile::link makes a shortcut there: a binary file.
        {"a link to nothing", [&](const QString& t) { ASSERT_TRUE(QFile::link(link, t)); }, "NUL bytes"},
#else
        {"a link to nothing", [&](const QString& t) { ASSERT_TRUE(QFile::link(link, t)); }, "cannot be read"},
#endif
        {"read-only",
         [](const QString& t) {
             put(t, "[options]\nGroup=-1\n");
             ASSERT_TRUE(QFile::setPermissions(t, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
         },
         "Permission denied"},
    };
    put(shippedPath(), kShipped);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves a target of its own name behind, which the count after the loop relies
        // on: six targets and shipped.ini make seven entries.
        const QString target = dir_.filePath(QString::fromUtf8(c.name) + QStringLiteral(".ini"));
        c.make(target);
        const QByteArray before = content(target);
        const ShippedIniMerge result = MergeShippedIni(shippedPath(), target);
        ASSERT_TRUE(result.failure);
        EXPECT_TRUE(result.failure->contains(QDir::toNativeSeparators(target))) << result.failure->toStdString();
        EXPECT_TRUE(result.failure->contains(QLatin1String(c.reason))) << result.failure->toStdString();
        EXPECT_EQ(result.addedKeys, 0);
        EXPECT_EQ(content(target), before);
        // Merging into the dangling link must not create the file it points to.
        EXPECT_FALSE(QFile::exists(link));
    }
    // Nothing but the targets themselves: no temporary file stayed behind.
    EXPECT_EQ(
        QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
        qsizetype(std::size(cases)) + 1);
}

TEST_F(ShippedIniMergeTest, MissingShippedFileFailsAndTouchesNothing) {
    // Neither file was put, so the merge must notice the missing source before it creates a
    // target.
    const ShippedIniMerge result = merge();
    ASSERT_TRUE(result.failure);
    EXPECT_TRUE(result.failure->contains(QDir::toNativeSeparators(shippedPath())));
    EXPECT_FALSE(QFile::exists(targetPath()));
}

}  // namespace
