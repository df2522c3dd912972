// vantrel-probe update-names against the loopback server: real tank names
// are written, settings and interface texts are not, and an endless answer
// ends within the time-outs in bounded memory.
#include "refdata/ini_store.h"
#include "support/probe_runner.h"
#include "updater/updater_fixture.h"

#include <QElapsedTimer>
#include <gmock/gmock.h>

namespace vantrel::testing {
namespace {

struct TankName {
    QString nation, tag, name;
};

// Gives an empty list when the file cannot be opened, which the caller takes as a reason to skip
// the test.
std::vector<TankName> russianTankNames() {
    std::vector<TankName> names;
    QFile list(QStringLiteral(VANTREL_SHARED_DIR "/tanknames/tanks_ru.tsv"));
    if (!list.open(QIODevice::ReadOnly)) return names;
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        // Passes over lines that do not have exactly three fields, such as the empty piece after
        // the last line break.
        if (fields.size() == 3)
            names.push_back(
                {QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2])});
    }
    return names;
}

// Backslashes are doubled first; done second, that step would also double the ones put before the
// quotes. The text a"b\c becomes "a\"b\\c" with its outer quotes. Tabs and line breaks are not
// handled: the list is split at both, so its fields hold neither.
QByteArray jsonText(const QString& text) {
    QByteArray escaped = text.toUtf8();
    escaped.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + escaped + '"';
}

// The settings and every language section as a map of section/key to value.
QMap<QString, QString> settingsAndTexts(const QString& iniPath) {
    const IniStore store(iniPath);
    QMap<QString, QString> values;
    for (const char* section : {"options", "ru", "en"})
        for (const QString& key : store.keys(QString::fromLatin1(section)))
            values.insert(QString::fromLatin1(section) + u'/' + key,
                          store.readString(QString::fromLatin1(section), key, {}));
    return values;
}

class ProbeUpdateNamesTest : public UpdaterFixture {
protected:
    void SetUp() override {
        UpdaterFixture::SetUp();
        // QFile::copy refuses to overwrite, so this also demands that no tanks.ini exists yet.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"), iniPath()));
        // The copy takes over the permissions of its source, which may be read-only. The writes
        // below need write access.
        ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        IniStore store(iniPath());
        ASSERT_TRUE(store.writeString(QStringLiteral("options"), QStringLiteral("ApplicationId"), kAppId));
        ASSERT_TRUE(
            store.writeString(QStringLiteral("options"), QStringLiteral("EncyclopediaUrl"), server.endpoint()));
    }
    // Runs the probe; its output lines.
    QStringList runProbe() {
        const ProbeRun run = RunProbe(home.path(), {QStringLiteral("update-names")});
        // The exit code is 0 even when the update fails, as with the endless answer below. Whether
        // it worked has to be read from the output lines.
        EXPECT_EQ(run.exitCode, 0);
        return run.lines;
    }
};

TEST_F(ProbeUpdateNamesTest, WritesRealTankNamesAndLeavesSettingsAndTextsAlone) {
    const std::vector<TankName> names = russianTankNames();
    if (names.empty()) GTEST_SKIP() << "skipped: " VANTREL_SHARED_DIR "/tanknames/tanks_ru.tsv is absent";
    // Three entries that aim at a setting and at interface texts come first. If one were written,
    // it would show in the comparison of the maps below.
    QByteArray members =
        R"("h1":{"nation":"options","short_name":"http://evil.invalid/","tag":"EncyclopediaUrl"},)"
        R"("h2":{"nation":"RU","short_name":"pwned","tag":"analyse_page_4"},)"
        R"("h3":{"nation":"en","short_name":"pwned","tag":"techs_msg7"})";
    // Each entry starts with a comma because the three above always precede it. The running number
    // serves as its member name.
    for (std::size_t i = 0; i < names.size(); ++i)
        members += ",\"" + QByteArray::number(qulonglong(i)) + "\":{\"nation\":" + jsonText(names[i].nation) +
                   ",\"short_name\":" + jsonText(names[i].name) + ",\"tag\":" + jsonText(names[i].tag) + '}';
    server.answer(200, R"({"status":"ok","data":{)" + members + "}}");
    // Taken after SetUp has written the identifier and the address, so both are part of what must
    // stay the same.
    const QMap<QString, QString> before = settingsAndTexts(iniPath());

    const QStringList lines = runProbe();

    // Has to stop the test here: first() and last() must not be called on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("memo\tОбращение к серверу...OK"));
    // Only the start of the line is compared, so the reported number is left open; the stored
    // names are counted below instead.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("memo\tИз API добавлено "))) << lines.last().toStdString();
    QMap<QString, QString> after = settingsAndTexts(iniPath());
    // LangTanks is the one setting the update may change. It is checked and taken out here, and
    // removed from the earlier map as well, so that everything else can be compared at once.
    EXPECT_EQ(after.take(QStringLiteral("options/LangTanks")), QStringLiteral("ru"));
    QMap<QString, QString> expected = before;
    expected.remove(QStringLiteral("options/LangTanks"));
    EXPECT_EQ(after, expected);
    const IniStore store(iniPath());
    int found = 0;
    // A match adds 1. Two rows with the same nation and tag but different names could not both
    // match, so the list must not contain such a pair.
    for (const TankName& tank : names) found += store.readString(tank.nation, tank.tag, {}) == tank.name;
    EXPECT_EQ(found, int(names.size()));
}

TEST_F(ProbeUpdateNamesTest, StopsAnEndlessAnswerWithinTheTimeOutInBoundedMemory) {
    server.endless();
    const QByteArray before = iniBytes();
    QElapsedTimer timer;
    timer.start();
    const QStringList lines = runProbe();
    // Milliseconds for the whole run, the start of the probe process included.
    EXPECT_LT(timer.elapsed(), 30000) << "the total time-out";
    EXPECT_THAT(lines, ::testing::ElementsAre(
                           QStringLiteral("memo\tОбращение к серверу..."),
                           QStringLiteral("memo\tНе удалось выполнить запрос. Ответ сервера слишком велик.")));
    EXPECT_EQ(iniBytes(), before);
    // The largest child waited for so far: the probe (the servers are smaller).
    EXPECT_LT(PeakChildResidentKb(), 200L * 1024) << "kilobytes";
}

}  // namespace
}  // namespace vantrel::testing
