/*
 * Runs IniStore on a real tanks.ini in a temporary folder: the tests put exact bytes there, read
 * or write through a store, then compare the file's bytes or read them back through a new store.
 * Section and key names match in any letter case, and a write changes its own line and leaves the
 * others as they are. A batch holds its writes back until commit(), and a write is applied to the
 * file as it stands then, not as it was when the store was opened. The closing tests look up tank
 * names in such a file.
 */
#include "refdata/ini_store.h"
#include "refdata/tank_names.h"
#include "model/control_names.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using vantrel::IniStore;
using vantrel::LookupTankName;

namespace {

// GoogleTest makes a new fixture for each test, so each starts with an empty folder and no
// tanks.ini until something creates it.
class IniStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir_.filePath(QStringLiteral("tanks.ini")); }
    // A failed ASSERT leaves only this helper: the test is marked as failed but runs on with
    // whatever file is there.
    void put(const QByteArray& bytes) const { ASSERT_TRUE(vantrel::testing::writeBytes(path(), bytes)); }
    // Opened without text mode, so CR and BOM bytes show up in comparisons. A file that cannot be
    // opened gives the same empty array as an empty file.
    QByteArray content() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Deletes the folder and the file in it when the fixture goes.
    QTemporaryDir dir_;
};

TEST_F(IniStoreTest, ReadsEveryEncodingAndLineEndingAlike) {
    // Written with LF; the cases derive the other forms from it. The escapes are the UTF-8 bytes
    // of the Russian text expected below, and the padded last line checks that spaces around key
    // and value are dropped.
    const QByteArray body =
        "[RU]\nAbout=\xD0\x9E \xD0\xBF\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD0\xB5\n"
        "  spaced  =  value  \n";
    // The section header is the very first line, so a BOM taken as part of it would hide the whole
    // section. The last case chops the final LF, leaving a line that only the end of the file
    // closes.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"LF", body},
        {"CRLF", QByteArray(body).replace("\n", "\r\n")},
        {"BOM LF", "\xEF\xBB\xBF" + body},
        {"BOM CRLF", "\xEF\xBB\xBF" + QByteArray(body).replace("\n", "\r\n")},
        {"no final line break", body.chopped(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.bytes);
        const IniStore store(path());
        EXPECT_TRUE(store.fileExists());
        EXPECT_EQ(store.readString("ru", "about", "-"), QStringLiteral("О программе"));
        EXPECT_EQ(store.readString("Ru", "SPACED", "-"), "value");
        // Keys come in file order and in the file's own spelling, whatever case the caller uses.
        EXPECT_EQ(store.keys("rU"), QStringList({"About", "spaced"}));
    }
}

// A key that holds nothing is found, unlike a missing one or a key of another section.
TEST_F(IniStoreTest, FindStringTellsAnEmptyValueFromAMissingKey) {
    put("[a]\nempty=\nfull = x \n[b]\nonly=y\n");
    const IniStore store(path());
    // Equal only if the optional holds a value: an empty string here, where a missing key gives
    // nullopt.
    EXPECT_EQ(store.findString("A", "EMPTY"), QString());
    EXPECT_EQ(store.findString("a", "full"), "x");
    EXPECT_EQ(store.findString("a", "missing"), std::nullopt);
    EXPECT_EQ(store.findString("a", "only"), std::nullopt);
    EXPECT_EQ(store.findString("c", "only"), std::nullopt);
}

// Three kinds of write on one file: a changed value, a new key in an existing section and a new
// section. The expected bytes show that the BOM, the comment and the line without an equals sign
// stay where they were.
TEST_F(IniStoreTest, WritesKeepOrderUnknownLinesBomAndLineEndings) {
    const QByteArray original =
        "\xEF\xBB\xBF; hand-made comment\r\n[options]\r\nLangLast=ru\r\nnoise without "
        "equals\r\n\r\n[en]\r\nabout=About\r\n";
    put(original);
    IniStore store(path());
    // Found in spite of the other letter case, and the line keeps the file's spelling, LangLast,
    // with only the value changed.
    ASSERT_TRUE(store.writeString("OPTIONS", "langlast", "en"));
    ASSERT_TRUE(store.writeString("options", "Group", "-1"));
    // There is no such section yet, so its header and key go to the end of the file, with the CRLF
    // used by the rest.
    ASSERT_TRUE(store.writeString("ussr", "R01_IS", "IS"));
    EXPECT_EQ(
        content(),
        "\xEF\xBB\xBF; hand-made comment\r\n[options]\r\nLangLast=en\r\nnoise without equals\r\nGroup=-1\r\n\r\n"
        "[en]\r\nabout=About\r\n[ussr]\r\nR01_IS=IS\r\n");
    // A new store has to read the disk, so this checks what was saved and not what the writer
    // holds in memory.
    const IniStore reread(path());
    EXPECT_EQ(reread.readString("options", "LangLast", ""), "en");
    EXPECT_EQ(reread.readString("USSR", "r01_is", ""), "IS");
}

// An existing file keeps its own line ending, while a file made by a write gets CRLF.
TEST_F(IniStoreTest, LfFileStaysLfAndNewFileIsCreatedByAWrite) {
    put("[a]\nk=1\n");
    IniStore lf(path());
    ASSERT_TRUE(lf.writeString("a", "k", "2"));
    EXPECT_EQ(content(), "[a]\nk=2\n");

    QFile::remove(path());
    IniStore fresh(path());
    EXPECT_FALSE(fresh.fileExists());
    EXPECT_EQ(fresh.readString("a", "k", "default"), "default");
    EXPECT_FALSE(QFile::exists(path())) << "reading must not create the file";
    ASSERT_TRUE(fresh.writeString("a", "k", "v"));
    EXPECT_TRUE(fresh.fileExists());
    EXPECT_EQ(content(), "[a]\r\nk=v\r\n");
}

TEST_F(IniStoreTest, BooleansReadNumbersAndWordsAndWriteMinusOneAndZero) {
    put("[options]\nm1=-1\nzero=0\none=1\nfrac=0.5\nzf=0.0\nT=TRUE\nf=False\nword=yes\nempty=\n");
    const IniStore store(path());
    // Each key is read with both defaults. Where the two columns agree the value itself was
    // understood, so 0.5 counts as true and 0.0 as false; where they differ the default was used,
    // as for "yes", an empty value and a missing key.
    const struct {
        const char* key;
        bool whenDefaultFalse, whenDefaultTrue;
    } cases[] = {
        {"m1", true, true},     {"zero", false, false},   {"one", true, true}, {"frac", true, true},
        {"zf", false, false},   {"T", true, true},        {"f", false, false}, {"word", false, true},
        {"empty", false, true}, {"missing", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.readBool("options", c.key, false), c.whenDefaultFalse) << c.key;
        EXPECT_EQ(store.readBool("options", c.key, true), c.whenDefaultTrue) << c.key;
    }
    IniStore writer(path());
    ASSERT_TRUE(writer.writeBool("options", "T", true));
    ASSERT_TRUE(writer.writeBool("options", "new", false));
    const IniStore reread(path());
    EXPECT_EQ(reread.readString("options", "T", ""), "-1");
    EXPECT_EQ(reread.readString("options", "new", ""), "0");
}

// A CRLF pair becomes one space, not two, and a lone CR or LF becomes one as well. Left in, the
// break would turn the rest of the value into a line of its own.
TEST_F(IniStoreTest, LineBreaksInValuesNeverSplitTheLine) {
    IniStore store(path());
    ASSERT_TRUE(store.writeString("s", "k", "one\r\ntwo\nthree\rfour"));
    ASSERT_TRUE(store.writeString("s", "after", "x"));
    EXPECT_EQ(content(), "[s]\r\nk=one two three four\r\nafter=x\r\n");
    EXPECT_EQ(IniStore(path()).keys("s"), QStringList({"k", "after"}));
}

// Written out, such names would read back as something else: "a=b" as key a with a value starting
// at b, "[x]" as a section header, "a]b" as a section closed too early. The write returns false
// and the file stays as it was.
TEST_F(IniStoreTest, NamesThatCannotStandInALineAreRefused) {
    put("[s]\nk=1\n");
    IniStore store(path());
    const struct {
        const char* section;
        const char* key;
    } cases[] = {{"s", "a=b"}, {"s", ""}, {"s", "a\nb"}, {"s", ";c"}, {"s", "[x]"}, {"a]b", "k"}, {"a\nb", "k"}};
    for (const auto& c : cases)
        EXPECT_FALSE(store.writeString(c.section, c.key, "v")) << c.section << "/" << c.key;
    EXPECT_EQ(content(), "[s]\nk=1\n");
}

TEST_F(IniStoreTest, LinesThatAreNotUtf8SurviveWritesByteForByte) {
    // A file saved in a single-byte Cyrillic code page: its lines must come back unchanged.
    const QByteArray original =
        "[ru]\nabout=\xCE \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE5\n\xFF\xFE junk\n[options]\nGroup=0\n";
    put(original);
    IniStore store(path());
    // The key is found although its value cannot be decoded.
    EXPECT_TRUE(store.hasKey("ru", "about"));
    ASSERT_TRUE(store.writeString("options", "Group", "-1"));
    // Expected bytes are made from the original, so any difference outside the Group line fails
    // the comparison.
    QByteArray expected = original;
    expected.replace("Group=0", "Group=-1");
    EXPECT_EQ(content(), expected);
    // Rewriting the undecodable key itself replaces that line with UTF-8.
    ASSERT_TRUE(store.writeString("ru", "about", QStringLiteral("О программе")));
    EXPECT_EQ(IniStore(path()).readString("ru", "about", ""), QStringLiteral("О программе"));
    EXPECT_TRUE(content().contains("\xFF\xFE junk"));
}

// [a] and [A] are the same name, yet the later section is not merged into the first: its key
// "only" is not found. Reading and writing settle on the same line, the first k, and the
// duplicates stay untouched.
TEST_F(IniStoreTest, FirstOfDuplicateSectionsAndKeysIsReadAndWritten) {
    put("[a]\nk=first\nk=second\n[A]\nk=third\nonly=later\n");
    IniStore store(path());
    EXPECT_EQ(store.readString("a", "k", ""), "first");
    EXPECT_FALSE(store.hasKey("a", "only"));
    EXPECT_EQ(store.keys("a"), QStringList({"k"}));
    ASSERT_TRUE(store.writeString("a", "K", "new"));
    EXPECT_EQ(content(), "[a]\nk=new\nk=second\n[A]\nk=third\nonly=later\n");
}

// The new key joins the last line with content, so the blank lines go on separating the two
// sections.
TEST_F(IniStoreTest, AppendedKeysGoBeforeTheBlankLinesOfTheirSection) {
    put("[a]\nx=1\n\n\n[b]\ny=2\n");
    IniStore store(path());
    ASSERT_TRUE(store.writeString("a", "z", "3"));
    EXPECT_EQ(content(), "[a]\nx=1\nz=3\n\n\n[b]\ny=2\n");
}

TEST_F(IniStoreTest, BatchWritesOnceAndAFailedWriteLeavesFileAndStoreAsTheyWere) {
    put("[a]\nk=1\n");
    {
        IniStore store(path());
        // Declared after the store, so it is destroyed first and never outlives the store it
        // refers to.
        IniStore::Batch batch(store);
        for (int i = 0; i < 3000; ++i)
            ASSERT_TRUE(store.writeString("n", QString("t%1").arg(i), QString::number(i)));
        EXPECT_EQ(content(), "[a]\nk=1\n") << "a batch writes only when it ends";
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_EQ(IniStore(path()).readString("n", "T2999", ""), "2999");

    const QByteArray before = content();
    // Takes away the right to write, which makes the saves below fail while reading still works.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    IniStore readOnly(path());
    EXPECT_FALSE(readOnly.writeString("a", "k", "2"));
    EXPECT_EQ(readOnly.readString("a", "k", ""), "1") << "a failed write is undone in memory";
    {
        // Inside a batch the failure comes out at commit(), since writeString() does not touch the
        // file there. The batch's changes are then dropped from memory too, so the new key is gone
        // afterwards.
        IniStore::Batch batch(readOnly);
        readOnly.writeString("a", "new", "v");
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_FALSE(readOnly.hasKey("a", "new"));
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(content(), before);
}

// Three stores share one file. The stale one must keep what the others saved in the meantime and
// add only its own two changes.
TEST_F(IniStoreTest, AWriteAppliesItsChangeToTheFileAsItIsNow) {
    put("[options]\nLastTab=SingleReplay\nAutoProcessReplays=0\n[ussr]\nR1=Old\n");
    // Opened before the others wrote, as an update that waited on the network.
    IniStore stale(path());
    {
        IniStore closing(path());
        IniStore::Batch batch(closing);
        closing.writeString("options", "LastTab", "ts_ReplaysList");
        closing.writeBool("options", "AutoProcessReplays", true);
        ASSERT_TRUE(batch.commit());
    }
    // The same value the stale store already holds: the file says otherwise now.
    {
        IniStore other(path());
        ASSERT_TRUE(other.writeString("ussr", "R1", "Newer"));
    }
    {
        IniStore::Batch batch(stale);
        stale.writeString("ussr", "R2", "T-34");
        // Equal to what this store read at the start, but the file now says Newer. Dropping the
        // write as no change would leave Newer in place.
        stale.writeString("ussr", "R1", "Old");
        ASSERT_TRUE(batch.commit());
    }
    const IniStore after(path());
    EXPECT_EQ(after.readString("options", "LastTab", ""), "ts_ReplaysList");
    EXPECT_TRUE(after.readBool("options", "AutoProcessReplays", false));
    EXPECT_EQ(after.readString("ussr", "R2", ""), "T-34");
    EXPECT_EQ(after.readString("ussr", "R1", ""), "Old") << "the stale store's own write still counts";
    EXPECT_EQ(stale.readString("options", "LastTab", ""), "ts_ReplaysList")
        << "after a write the store reads as the file";
    // No lock file may stay beside tanks.ini once the writes are done.
    EXPECT_FALSE(QFileInfo::exists(path() + ".lock"));
}

TEST_F(IniStoreTest, AnAbsurdlyLongLineIsNotReadAndStaysInTheFile) {
    const QByteArray huge = "AllReplaysFolder=" + QByteArray(50 * 1024 * 1024, 'x');
    // Settings stand on both sides of the 50 MiB line, so the reader must skip it and find the
    // start of the next one.
    put("[options]\nLangLast=en\n" + huge + "\nGroup=-1\n");
    IniStore store(path());
    EXPECT_FALSE(store.hasKey("options", "AllReplaysFolder"));
    EXPECT_EQ(store.readString("options", "AllReplaysFolder", "default"), "default");
    EXPECT_EQ(store.readString("options", "LangLast", ""), "en");
    EXPECT_TRUE(store.readBool("options", "Group", false));
    // A value at the limit is still a setting.
    const QByteArray longest = "Key=" + QByteArray(64 * 1024 - 4, 'y');
    put("[options]\n" + longest + "\n");
    EXPECT_EQ(IniStore(path()).readString("options", "Key", "").size(), 64 * 1024 - 4);

    // Put back because the previous case replaced the file. The line a reader skips must still
    // survive a write to another key.
    put("[options]\nLangLast=en\n" + huge + "\nGroup=-1\n");
    IniStore writer(path());
    ASSERT_TRUE(writer.writeString("options", "LangLast", "ru"));
    EXPECT_EQ(content(), "[options]\nLangLast=ru\n" + huge + "\nGroup=-1\n") << "the rest of the file is kept";
}

// Eight threads write 10 different keys each. If a writer saved from an outdated copy of the file,
// it would wipe out keys of the others and fewer than 80 would remain.
TEST_F(IniStoreTest, WritersOfManyThreadsLoseNoChange) {
    put("[options]\n");
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t)
        writers.emplace_back([this, t] {
            for (int i = 0; i < 10; ++i) {
                // A store of its own for every write, so the threads share nothing but the file.
                IniStore store(path());
                store.writeString("options", QString("k%1_%2").arg(t).arg(i), "v");
            }
        });
    // Needed before counting, and a std::thread destroyed while still joinable ends the program.
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(IniStore(path()).keys("options").size(), 80);
}
TEST_F(IniStoreTest, AFileThatCannotBeReadIsNeverOverwritten) {
    // A folder of that name exists but cannot be read as a file, so it must not be taken for a
    // missing file that a write may create.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("tanks.ini"));
    IniStore folder(path());
    EXPECT_FALSE(folder.writeString("a", "k", "v"));
    EXPECT_TRUE(QFileInfo(path()).isDir());
    // Frees the name so that put() can create a file there.
    ASSERT_TRUE(QDir(dir_.path()).rmdir("tanks.ini"));

    put("[a]\nk=1\n");
    // The file can now be written but not read. Taking it for empty would let the write succeed
    // and lose [a].
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    if (QFile(path()).open(QIODevice::ReadOnly)) GTEST_SKIP() << "running with rights that ignore file modes";
    IniStore store(path());
    EXPECT_EQ(store.readString("a", "k", "default"), "default");
    EXPECT_FALSE(store.writeString("a", "other", "2"));
    // Reading must be allowed again first, or content() would return an empty array and the
    // comparison would fail.
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(content(), "[a]\nk=1\n");
}

// "ussr:odd:tag" splits into section ussr and key odd:tag. A key found with an empty value gives
// the empty string, not the fallback. For a missing key the fallback drops the tag up to its first
// underscore, R99_missing giving "missing", while a name without a colon comes back whole.
TEST_F(IniStoreTest, LookupTankNameSplitsAtTheFirstColonOnly) {
    put("[ussr]\nR01_IS=IS\nR04_T-34=T-34\nodd:tag=Odd\nempty=\n[germany]\nG04_PzVI_Tiger_I=Tiger I\n");
    const IniStore store(path());
    const struct {
        const char* vehicle;
        const char* expected;
    } cases[] = {
        {"ussr:R01_IS", "IS"},
        {"USSR:r01_is", "IS"},
        {"ussr:R04_T-34", "T-34"},
        {"ussr:odd:tag", "Odd"},
        {"ussr:empty", ""},
        // Names no list holds: the tag as a reader would write it.
        {"ussr:R99_missing", "missing"},
        {"france:F01_RenaultFT", "RenaultFT"},
        {"R01_IS", "R01_IS"},
        {"", ""},
        {"germany:G04_PzVI_Tiger_I", "Tiger I"},
    };
    for (const auto& c : cases) EXPECT_EQ(LookupTankName(c.vehicle, store), c.expected) << c.vehicle;
}

TEST_F(IniStoreTest, RealNameListsLoadAndLookUpQuickly) {
    const QString list = QStringLiteral(VANTREL_SHARED_DIR "/tanknames/tanks_en.tsv");
    QFile tsv(list);
    if (!tsv.open(QIODevice::ReadOnly)) GTEST_SKIP() << "skipped: " << list.toStdString() << " is absent";
    struct Entry {
        QString nation, tag, name;
    };
    std::vector<Entry> entries;
    for (const QByteArray& row : tsv.readAll().split('\n')) {
        const QList<QByteArray> f = row.split('\t');
        // Passes over rows without exactly three fields, such as the empty piece after a final
        // line break. trimmed() also removes the CR that a CRLF file leaves on the last field.
        if (f.size() == 3)
            entries.push_back(
                {QString::fromUtf8(f[0]), QString::fromUtf8(f[1]), QString::fromUtf8(f[2]).trimmed()});
    }
    // Without this an empty list would pass, with 0 names found out of 0.
    ASSERT_GT(entries.size(), 1000u);
    {
        IniStore store(path());
        // Saves once at commit instead of once for each of more than a thousand names.
        IniStore::Batch batch(store);
        for (const Entry& e : entries) store.writeString(e.nation, e.tag, e.name);
        ASSERT_TRUE(batch.commit());
    }
    // Started before the store is opened, so the limit of 2000 ms covers loading the file as well
    // as ten rounds of lookups.
    const auto start = std::chrono::steady_clock::now();
    const IniStore store(path());
    int found = 0;
    for (int round = 0; round < 10; ++round)
        for (const Entry& e : entries) found += LookupTankName(e.nation + ':' + e.tag, store) == e.name;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Every nation:tag of the list is found.
    EXPECT_EQ(found, int(entries.size()) * 10);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 2000);
}

}  // namespace
