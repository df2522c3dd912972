/*
 * Drives the tank-name update from the dialog down to the file: a local server or a stub client
 * supplies an answer, the update runs, and the tests compare the memo lines, the requests received
 * and the resulting tanks.ini. Stored names are kept while the dialog's language equals LangTanks
 * and replaced when it differs, so the language a test stores decides which path it takes. Refused
 * or failed answers are checked by comparing the file byte for byte with an earlier copy. Tests
 * that use the model directly set the language label, then call FormShow, then FormActivate, which
 * does the work.
 */
#include "refdata/ini_store.h"
#include "updater/updater_fixture.h"
#include "model/control_names.h"

#include <QElapsedTimer>
#include <QThread>
#include <thread>
#include <gmock/gmock.h>

namespace vantrel::testing {
namespace {

using ::testing::ElementsAre;

// "OK" joins the contact line once an answer with a success status has arrived, 202 included. A
// memo that still holds kContacting therefore means that the request itself failed, while kOk
// followed by an error means that the answer was refused.
const QString kOk = QStringLiteral("Обращение к серверу...OK");
const QString kContacting = QStringLiteral("Обращение к серверу...");
const QString kNothingNew = QStringLiteral("API: Новых танков нет");
const QString kFailed = QStringLiteral("Не удалось выполнить запрос.");
QString failedWith(const char* reason) { return kFailed + u' ' + QString::fromUtf8(reason); }
QString failedWithStatus(int status) { return kFailed + QStringLiteral(" Код ответа сервера: %1").arg(status); }

// The count in "meta" stays 3 whatever members are passed. Tests with 2 or 8 entries still expect
// progress in halves or eighths, so the share must come from the entries themselves.
QByteArray vehicles(const QByteArray& members) {
    return R"({"status":"ok","meta":{"count":3},"data":{)" + members + "}}";
}

const QByteArray kThreeTanks = vehicles(R"("1":{"nation":"ussr","short_name":"Т-34","tag":"R04_T-34"},)"
                                        R"("2":{"nation":"germany","short_name":"Тигр","tag":"G04_PzVI_Tiger_I"},)"
                                        R"("3":{"nation":"usa","short_name":"Шерман","tag":"A05_M4_Sherman"})");

// Opens the file anew on each call, so it sees what is on disk and not what a model holds. The
// default "<missing>" tells an absent key from one with an empty value.
QString stored(const QString& path, const QString& section, const QString& key) {
    return IniStore(path).readString(section, key, QStringLiteral("<missing>"));
}

using UpdateTankNamesTest = UpdaterFixture;

TEST_F(UpdateTankNamesTest, WritesNewNamesAndKeepsExistingOnesInTheSameLanguage) {
    // The stored tag differs in letter case: it still counts as existing.
    writeIni(QStringLiteral("[USSR]\r\nr04_t-34=old name\r\n"));
    server.answer(200, kThreeTanks);

    // The memo keeps a single progress line, overwritten as entries are handled, so the last one
    // remains: 2 of 3 entries came before it, 66.7 rounded to 67%. The T-34 is already stored,
    // which leaves 2 names to count.
    EXPECT_THAT(showDialog(QStringLiteral("ru")), ElementsAre(kOk, QStringLiteral("Обработка: 67%"),
                                                              QStringLiteral("Из API добавлено 2 новых танков.")));

    EXPECT_THAT(server.requests(),
                ElementsAre(QStringLiteral("/wot/encyclopedia/vehicles/?application_id=") + kAppId +
                            QStringLiteral("&fields=nation,short_name,tag&language=ru")));
    // The lookup finds "r04_t-34" under "[USSR]" although both differ in case, and the old name
    // proves that no second key was added beside it.
    EXPECT_EQ(stored(iniPath(), "ussr", "R04_T-34"), QStringLiteral("old name"));
    EXPECT_EQ(stored(iniPath(), "germany", "G04_PzVI_Tiger_I"), QStringLiteral("Тигр"));
    EXPECT_EQ(stored(iniPath(), "usa", "A05_M4_Sherman"), QStringLiteral("Шерман"));
    EXPECT_EQ(stored(iniPath(), "options", "LangTanks"), QStringLiteral("ru"));
}

TEST_F(UpdateTankNamesTest, SameLanguageTwiceReportsNothingNew) {
    writeIni({});
    server.answer(200, kThreeTanks);
    EXPECT_EQ(showDialog(QStringLiteral("ru")).last(), QStringLiteral("Из API добавлено 3 новых танков."));
    const QByteArray afterFirst = iniBytes();

    // The second answer renames a tank: the stored name stays.
    server.answer(200, vehicles(R"("1":{"nation":"ussr","short_name":"Т-34-85","tag":"R04_T-34"})"));
    // A single entry has none before it, hence 0%. It is processed but not counted, because its
    // tag is already stored in the same language.
    EXPECT_THAT(showDialog(QStringLiteral("ru")), ElementsAre(kOk, QStringLiteral("Обработка: 0%"), kNothingNew));
    EXPECT_EQ(stored(iniPath(), "ussr", "R04_T-34"), QStringLiteral("Т-34"));
    // Comparing whole files also catches a rewrite that would keep the values but change order or
    // spacing.
    EXPECT_EQ(iniBytes(), afterFirst);
}

TEST_F(UpdateTankNamesTest, ChangeOfLanguageReplacesAndCountsEveryEntry) {
    // The stored language is "ru" by the default of writeIni, so asking for "en" below is a change
    // of language.
    writeIni(QStringLiteral("[ussr]\r\nR04_T-34=Т-34\r\n[germany]\r\nG04_PzVI_Tiger_I=Тигр\r\n"));
    // One name is the same in both languages; it is counted all the same.
    server.answer(200, vehicles(R"("1":{"nation":"ussr","short_name":"T-34","tag":"R04_T-34"},)"
                                R"("2":{"nation":"germany","short_name":"Тигр","tag":"G04_PzVI_Tiger_I"})"));

    EXPECT_THAT(showDialog(QStringLiteral("en")), ElementsAre(kOk, QStringLiteral("Обработка: 50%"),
                                                              QStringLiteral("Из API добавлено 2 новых танков.")));
    EXPECT_TRUE(server.requests().value(0).endsWith(QStringLiteral("&language=en")));
    EXPECT_EQ(stored(iniPath(), "ussr", "R04_T-34"), QStringLiteral("T-34"));
    EXPECT_EQ(stored(iniPath(), "options", "LangTanks"), QStringLiteral("en"));
}

TEST_F(UpdateTankNamesTest, EmptyDataWritesOnlyTheLanguage) {
    // Storing "en" makes the write visible: the key must turn into "ru" although there is no name
    // to save. With no entries there is no progress line either.
    writeIni({}, QStringLiteral("en"));
    server.answer(200, vehicles({}));
    EXPECT_THAT(showDialog(QStringLiteral("ru")), ElementsAre(kOk, kNothingNew));
    EXPECT_EQ(stored(iniPath(), "options", "LangTanks"), QStringLiteral("ru"));
}

TEST_F(UpdateTankNamesTest, NamesThatCannotBeSavedAreNotReportedAsAdded) {
    writeIni({}, QStringLiteral("en"));
    const QByteArray before = iniBytes();
    // The file stays readable, so the update still finds its address and identifier, sends the
    // request and handles the entries; it is the save at the end that fails. The failure line then
    // takes the place of the count, so the memo never claims names that are not on disk.
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    server.answer(200, kThreeTanks);
    EXPECT_THAT(showDialog(QStringLiteral("ru")),
                ElementsAre(kOk, QStringLiteral("Обработка: 67%"),
                            QStringLiteral("Не удалось записать tanks.ini. Permission denied")));
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(UpdateTankNamesTest, WithoutTanksIniNothingIsSentOrCreated) {
    // Without tanks.ini there is no identifier: the update refuses.
    EXPECT_THAT(showDialog(QStringLiteral("ru")),
                ElementsAre(QStringLiteral(
                    "Не задан идентификатор приложения (ApplicationId в разделе options файла tanks.ini).")));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(UpdateTankNamesTest, NoIdentifierSendsNothingAndSaysSoInTheDialogLanguage) {
    // Written raw because the identifier has to be present but empty. The text under [en] shows
    // that the refusal is looked up in the dialog's language before the built-in text is used.
    writeRawIni(
        QStringLiteral("[options]\r\nEncyclopediaUrl=%1\r\nApplicationId=\r\n[en]\r\ntechs_no_app_id=No id\r\n")
            .arg(server.endpoint()));
    const QByteArray before = iniBytes();
    EXPECT_THAT(showDialog(QStringLiteral("en")), ElementsAre(QStringLiteral("No id")));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(UpdateTankNamesTest, TextsComeFromTheDialogLanguageWithRussianDefaults) {
    writeIni(QStringLiteral("[en]\r\ntechs_caption=Updating tanks...\r\ntechs_msg7=API: no new tanks\r\n"), "en");
    server.answer(200, vehicles({}));
    TechsCollectModel model(iniPath(), http);
    model.setText(ctl::Label_techs_language, QStringLiteral("en"));
    model.FormShow();
    EXPECT_EQ(model.caption(), QStringLiteral("Updating tanks..."));
    // The [en] section has no text for this label, so the Russian default remains. Captions and
    // labels are already in place after FormShow, before FormActivate starts the update.
    EXPECT_EQ(model.text(ctl::Label_techs_msg5), QStringLiteral("Из API добавлено"));
    model.FormActivate();
    EXPECT_THAT(model.memo(), ElementsAre(kOk, QStringLiteral("API: no new tanks")));
}

TEST_F(UpdateTankNamesTest, ShippedTanksIniHasNoIdentifierAndSaysSoInEnglish) {
    // QFile::copy does not overwrite, so no tanks.ini may have been written before this point.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"), iniPath()));
    // The copy takes over the permissions of its source. Making it writable ensures that the
    // unchanged bytes below come from the refusal and not from a write-protected file.
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray before = iniBytes();
    EXPECT_THAT(
        showDialog(QStringLiteral("en")),
        ElementsAre(QStringLiteral("No application ID set (ApplicationId in section options of tanks.ini).")));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(UpdateTankNamesTest, ProgressShowsTheShareOfEntriesBeforeTheCurrentOne) {
    writeIni({});
    QByteArray members;
    // QString::arg fills every occurrence of the lowest marker, so one arg(i) sets the entry's
    // key, name and tag alike: for i = 3 the member is ,"3" with "n3" and "t3". The first entry
    // gets no comma.
    for (int i = 0; i < 8; ++i)
        members += QStringLiteral(R"(%1"%2":{"nation":"ussr","short_name":"n%2","tag":"t%2"})")
                       .arg(i ? "," : "")
                       .arg(i)
                       .toUtf8();
    server.answer(200, vehicles(members));
    TechsCollectModel model(iniPath(), http);
    QStringList progress;
    int repaints = 0;
    // Two lines mean the contact line plus a progress line; the final count makes three and is
    // left out. As each notification adds to the list, the expected eight values also require
    // exactly one notification per entry.
    model.setMemoChanged([&] {
        if (model.memo().size() == 2) progress << model.memo()[1];
    });
    model.setRepaint([&] { ++repaints; });
    model.setText(ctl::Label_techs_language, QStringLiteral("ru"));
    model.FormShow();
    model.FormActivate();
    // 12.5 and 37.5 and 62.5 and 87.5 round to the even neighbour.
    EXPECT_THAT(progress, ElementsAre("Обработка: 0%", "Обработка: 12%", "Обработка: 25%", "Обработка: 38%",
                                      "Обработка: 50%", "Обработка: 62%", "Обработка: 75%", "Обработка: 88%"));
    EXPECT_EQ(model.memo().last(), QStringLiteral("Из API добавлено 8 новых танков."));
    EXPECT_EQ(repaints, 2);  // before the request and after its "OK"
}

TEST_F(UpdateTankNamesTest, UpdateRunsOncePerShowing) {
    writeIni({});
    server.answer(200, kThreeTanks);
    TechsCollectModel model(iniPath(), http);
    int closed = 0;
    model.setClose([&] { ++closed; });
    model.setText(ctl::Label_techs_language, QStringLiteral("ru"));
    model.FormShow();
    model.FormActivate();
    // A second activation without a new FormShow must not start another update, since a window can
    // be activated many times while it is open.
    model.FormActivate();
    EXPECT_EQ(server.requests().size(), 1);
    model.FormShow();
    // FormShow clears the memo and allows the next FormActivate to run the update again.
    EXPECT_TRUE(model.memo().isEmpty());
    model.FormActivate();
    EXPECT_EQ(server.requests().size(), 2);
    // The second run finds the three names saved by the first one in the same language, so there
    // is nothing to add.
    EXPECT_EQ(model.memo().last(), kNothingNew);
    model.Button1Click();
    EXPECT_EQ(closed, 1);
}

TEST_F(UpdateTankNamesTest, EntriesThatWouldBreakTheFileAreSkippedAndNotCounted) {
    writeIni({});
    // Entries 1 to 6 are no object or lack a usable nation, tag or name. The others refused would
    // damage the file: "a=b" would be split into key "a" and a longer value, ";R03" would read as
    // a comment line, and "[R04" would look like a section header. Entries 10 and 11 are the two
    // that get through.
    server.answer(200, vehicles(R"("1":"not an object",)"
                                R"("2":{"nation":"ussr","short_name":"no tag"},)"
                                R"("3":{"nation":"ussr","tag":"no_name"},)"
                                R"("4":{"short_name":"no nation","tag":"x"},)"
                                R"("5":{"nation":"","short_name":"empty nation","tag":"x"},)"
                                R"("6":{"nation":"ussr","short_name":"empty tag","tag":""},)"
                                R"("7":{"nation":"ussr","short_name":"eq","tag":"a=b"},)"
                                R"("8":{"nation":"ussr","short_name":"bracket","tag":"a]b"},)"
                                R"("9":{"nation":"us]sr","short_name":"bracket","tag":"t"},)"
                                R"("10":{"nation":"ussr","short_name":"good","tag":"R01"},)"
                                R"("12":{"nation":"ussr","short_name":"comment","tag":";R03"},)"
                                R"("13":{"nation":"ussr","short_name":"header","tag":"[R04"},)"
                                R"("11":{"nation":"ussr","short_name":"two\nlines","tag":"R02"})"));

    const QStringList memo = showDialog(QStringLiteral("ru"));
    // The escaped line break stays the two characters of its text form, so it
    // cannot split a line of the file.
    EXPECT_EQ(memo.last(), QStringLiteral("Из API добавлено 2 новых танков."));
    const IniStore store(iniPath());
    EXPECT_EQ(store.readString("ussr", "R01", {}), QStringLiteral("good"));
    EXPECT_EQ(store.readString("ussr", "R02", {}), QStringLiteral("two\\nlines"));
    // The complete key list shows that no refused entry of this nation left a key behind, not even
    // a shortened one such as "a".
    EXPECT_EQ(store.keys("ussr"), QStringList({"R01", "R02"}));
    EXPECT_FALSE(iniBytes().contains("bracket"));
    EXPECT_FALSE(iniBytes().contains("no nation"));
    EXPECT_FALSE(iniBytes().contains("comment"));
    EXPECT_FALSE(iniBytes().contains("header"));
    EXPECT_EQ(store.readString("options", "LangTanks", {}), QStringLiteral("ru"));
}

TEST_F(UpdateTankNamesTest, ValuesAreTheirTextFormWithoutQuotes) {
    writeIni({});
    server.answer(200, vehicles(R"("1":{"nation":"ussr","short_name":12.50,"tag":"R\u0030\"1"},)"
                                R"("1":{"tag":"dup","nation":"ussr","short_name":"IS \"2\"","tag":"ignored"})"));
    EXPECT_EQ(showDialog(QStringLiteral("ru")).last(), QStringLiteral("Из API добавлено 2 новых танков."));
    const IniStore store(iniPath());
    // A number keeps its source text; a quote escape keeps its backslash.
    EXPECT_EQ(store.readString("ussr", "R0\\1", {}), QStringLiteral("12.50"));
    // Of duplicate names, the first is read.
    EXPECT_EQ(store.readString("ussr", "dup", {}), QStringLiteral("IS \\2\\"));
}

// Every refused or failed answer leaves tanks.ini, LangTanks included, as it was.
struct FailureCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int status;
    QByteArray body;
    // The complete memo, in order; an additional line fails the test as much as a wrong one.
    QStringList memo;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

// UpdaterFixture is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second ::testing::Test base.
class UpdateFailureTest : public UpdaterFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UpdateFailureTest, LeavesTheFileUntouched) {
    // The stored language differs from the dialog's, so a successful update would replace the name
    // and LangTanks. Any write that slips through therefore shows in the byte comparison.
    writeIni(QStringLiteral("[ussr]\r\nR04_T-34=Т-34\r\n"), QStringLiteral("en"));
    const QByteArray before = iniBytes();
    server.answer(GetParam().status, GetParam().body);

    const QStringList memo = showDialog(QStringLiteral("ru"));

    EXPECT_EQ(memo, GetParam().memo);
    // One request also means that a failure is not retried.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(iniBytes(), before);
    // The identifier travels in the query of the address, so an error text that quotes the address
    // would reveal it to whoever sees the memo or the error.
    EXPECT_FALSE(memo.join('\n').contains(kAppId));
    EXPECT_FALSE(http.lastError().contains(kAppId));
}

// The rows follow the order of the checks. A status such as 404, 500 or 304 is reported by number,
// and the valid body sent with 500 is ignored. Next, a body that is not one JSON object with a
// status gives "Ошибка 1"; the "x" after a complete object is enough. A status of "error" adds the
// server's message if there is one. Last, data that is absent or not an object gives "Ошибка 2".
INSTANTIATE_TEST_SUITE_P(
    Rows, UpdateFailureTest,
    ::testing::Values(
        FailureCase{"NotFound", 404, "{}", {kContacting, failedWithStatus(404)}},
        FailureCase{"ServerError", 500, kThreeTanks, {kContacting, failedWithStatus(500)}},
        FailureCase{"NotModified", 304, {}, {kContacting, failedWithStatus(304)}},
        FailureCase{"AcceptedNot200", 202, kThreeTanks, {kOk, kFailed}},
        FailureCase{"BodyNotJson", 200, "<html>", {kOk, QStringLiteral("Ошибка 1")}},
        FailureCase{"BodyArray", 200, R"([{"status":"ok"}])", {kOk, QStringLiteral("Ошибка 1")}},
        FailureCase{"TrailingText", 200, kThreeTanks + "x", {kOk, QStringLiteral("Ошибка 1")}},
        FailureCase{"NoStatus", 200, R"({"data":{}})", {kOk, QStringLiteral("Ошибка 1")}},
        FailureCase{"ApiError",
                    200,
                    R"({"status":"error","error":{"code":407,"message":"INVALID_APPLICATION_ID"}})",
                    {kOk, kFailed + QStringLiteral(" INVALID_APPLICATION_ID")}},
        FailureCase{"ApiErrorWithoutObject", 200, R"({"status":"error","error":"bad"})", {kOk, kFailed}},
        FailureCase{"ApiErrorWithoutMessage", 200, R"({"status":"error","error":{"code":1}})", {kOk, kFailed}},
        FailureCase{"DataNotObject", 200, R"({"status":"ok","data":[1,2]})", {kOk, QStringLiteral("Ошибка 2")}},
        FailureCase{"NoData", 200, R"({"status":"ok"})", {kOk, QStringLiteral("Ошибка 2")}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateTankNamesTest, RedirectIsNotFollowed) {
    writeIni({}, QStringLiteral("en"));
    const QByteArray before = iniBytes();
    // The target lies on the same server, so following the redirect would show up as a second
    // request.
    server.answer(301, {}, {{QStringLiteral("Location"), server.endpoint() + QStringLiteral("moved")}});
    EXPECT_THAT(showDialog(QStringLiteral("ru")), ElementsAre(kContacting, failedWithStatus(301)));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(UpdateTankNamesTest, NoConnectionFailsTheRequest) {
    // Port 1 on the loopback address: nothing listens there.
    writeRawIni(QStringLiteral("[options]\r\nEncyclopediaUrl=http://127.0.0.1:1/wot/\r\nApplicationId=%1\r\n")
                    .arg(kAppId));
    const QByteArray before = iniBytes();
    EXPECT_THAT(showDialog(QStringLiteral("ru")),
                ElementsAre(kContacting, failedWith("Нет соединения с сервером.")));
    EXPECT_EQ(iniBytes(), before);
    // A connection error is where a network library is likely to quote the full address,
    // identifier included.
    EXPECT_FALSE(http.lastError().contains(kAppId));
}

TEST_F(UpdateTankNamesTest, ServerThatNeverAnswersEndsWithinTheTimeOut) {
    writeIni({});
    const QByteArray before = iniBytes();
    server.hang();
    // Replaces the fixture's client for this test, so the wait lasts about 1.5 seconds.
    SystemHttpGet quick(quickOptions(1000, 1500));
    QElapsedTimer timer;
    timer.start();
    EXPECT_THAT(showDialog(QStringLiteral("ru"), quick),
                ElementsAre(kContacting, failedWith("Сервер не ответил вовремя.")));
    // The upper bound leaves room for a slow machine. The lower one, just under the 1500 ms limit,
    // shows that the client waited for an answer and did not give up early.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_GE(timer.elapsed(), 1400);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(iniBytes(), before);
}

// The request waits on a server that does not answer; meanwhile the close
// writes its settings and stops the update: the wait ends at once, the
// settings stay and the update writes nothing.
TEST_F(UpdateTankNamesTest, AStopDuringTheWaitEndsTheRequestAndWritesNothing) {
    writeIni(QStringLiteral("LastTab=SingleReplay\r\n"));
    server.hang();
    // The limit of 30 seconds is far above the 5 seconds allowed below, so a quick end can come
    // only from StopUpdate and not from the timeout.
    SystemHttpGet slow(quickOptions(3000, 30000));
    TechsCollectModel model(iniPath(), slow);
    model.setText(ctl::Label_techs_language, QStringLiteral("en"));
    // Receives the part of the update that makes the request and runs it on a second thread, while
    // this thread plays the closing window. Waiting until the server has recorded the request
    // ensures that the stop falls into the wait and not before it.
    model.setRunAside([&](const std::function<void()>& work) {
        std::thread request(work);
        while (server.requests().isEmpty()) QThread::msleep(5);
        // A separate store writes the setting to the same file while the update is still running.
        // Had the update saved an older picture of the file afterwards, LastTab would be back at
        // "SingleReplay".
        IniStore closing(iniPath());
        ASSERT_TRUE(closing.writeString("options", "LastTab", "ts_ReplaysList"));
        EXPECT_TRUE(model.updating());
        model.StopUpdate();
        // Returns once the request has ended, so the hook leaves no thread behind that still uses
        // the model or the client.
        request.join();
    });
    QElapsedTimer timer;
    timer.start();
    model.FormShow();
    model.FormActivate();
    EXPECT_LT(timer.elapsed(), 5000);
    const IniStore store(iniPath());
    EXPECT_EQ(store.readString("options", "LastTab", {}), "ts_ReplaysList");
    EXPECT_EQ(store.readString("options", "LangTanks", {}), "ru") << "a stopped update writes nothing";
    EXPECT_FALSE(model.updating());
}

// A hostile answer: thousands of distinct nations, a nation of too many
// names, names too long. What fits is written, the rest refused and said.
TEST_F(UpdateTankNamesTest, AnAnswerPastItsBoundsIsCappedWithAMessage) {
    writeIni({});
    QByteArray entries;
    int id = 0;
    // The nation, name and tag go in with one arg call, which fills %2 to %4 in a single pass, so
    // a percent sign in one value could not be taken for a marker. Mind the order: the lambda
    // takes the tag before the name, the template the name before the tag.
    const auto add = [&](const QString& nation, const QString& tag, const QString& name) {
        if (!entries.isEmpty()) entries += ',';
        entries += QStringLiteral(R"("%1":{"nation":"%2","short_name":"%3","tag":"%4"})")
                       .arg(++id)
                       .arg(nation, name, tag)
                       .toUtf8();
    };
    // The nations come first, so that n0 and n1 are among the 64 accepted ones when the later
    // entries refer to them.
    for (int n = 0; n < 3000; ++n) add(QStringLiteral("n%1").arg(n), QStringLiteral("T1"), QStringLiteral("Tank"));
    for (int t = 0; t < 2500; ++t) add(QStringLiteral("n0"), QStringLiteral("X%1").arg(t), QStringLiteral("Tank"));
    add(QStringLiteral("n1"), QStringLiteral("Long"), QString(101, QLatin1Char('a')));
    add(QStringLiteral("n1"), QStringLiteral("Fits"), QString(100, QLatin1Char('b')));
    server.answer(200, vehicles(entries));

    const QStringList memo = showDialog(QStringLiteral("ru"));
    // 3000 nations less the 64 accepted leave 2936. Nation n0 gets T1 and 2500 more tags, 2501 in
    // all, of which 501 are past its 2000. The name of 101 characters is one more: 3438 refused in
    // total.
    const int refused = (3000 - 64) + (2500 + 1 - 2000) + 1;
    ASSERT_EQ(memo.size(), 4);
    EXPECT_EQ(memo[3], QStringLiteral("Пропущено записей сверх пределов ответа: %1 (не больше 64 наций, "
                                      "2000 танков в нации, 100 знаков в названии).")
                           .arg(refused));
    const IniStore store(iniPath());
    int nations = 0;
    // The test's nations all begin with "n", which keeps sections such as options out of the
    // count.
    for (const QString& section : store.sections()) nations += section.startsWith('n') ? 1 : 0;
    EXPECT_EQ(nations, 64);
    EXPECT_EQ(store.keys("n0").size(), 2000);
    EXPECT_FALSE(store.hasKey("n1", "Long"));
    EXPECT_EQ(store.readString("n1", "Fits", {}), QString(100, QLatin1Char('b')));
    // One T1 for each of the 64 nations, 1999 more tags that fill n0 up to 2000, and "Fits" with
    // exactly 100 characters: 2064. An entry at the limit is accepted, one past it is refused.
    EXPECT_EQ(memo[2], QStringLiteral("Из API добавлено %1 новых танков.").arg(64 + 1999 + 1));
}

// Settings, interface texts and texts of further languages as a user's
// tanks.ini holds them, beside one nation section.
const QString kSettingsAndTexts = QStringLiteral(
    "Languages=ru,en,de\r\nAllReplaysFolder=/home/me/replays\r\n"
    "[ru]\r\nanalyse_page_4=Настройки\r\n[en]\r\nanalyse_page_4=Options\r\n"
    "[fr]\r\nanalyse_page_4=Réglages\r\n[ussr]\r\n");

TEST_F(UpdateTankNamesTest, AnAnswerWritesOnlyIntoNationSections) {
    writeIni(kSettingsAndTexts);
    const QByteArray before = iniBytes();
    // Entries 1 to 9 aim at the settings or at languages: "de" has no section yet but is listed in
    // Languages, "fr" is not listed but its section holds interface text. Entries 10 to 12 fail by
    // the form of the nation, with capitals, Cyrillic letters or a hyphen. The last three have
    // lower-case Latin names, with a digit allowed, and are written.
    server.answer(
        200, vehicles(R"("1":{"nation":"options","short_name":"http://evil.invalid/","tag":"EncyclopediaUrl"},)"
                      R"("2":{"nation":"Options","short_name":"stolen","tag":"ApplicationId"},)"
                      R"("3":{"nation":"OPTIONS","short_name":"/tmp/evil","tag":"AllReplaysFolder"},)"
                      R"("4":{"nation":"RU","short_name":"pwned","tag":"analyse_page_4"},)"
                      R"("5":{"nation":"ru","short_name":"pwned","tag":"analyse_page_4"},)"
                      R"("6":{"nation":"en","short_name":"pwned","tag":"techs_msg7"},)"
                      R"("7":{"nation":"De","short_name":"pwned","tag":"x"},)"
                      R"("8":{"nation":"de","short_name":"pwned","tag":"x"},)"
                      R"("9":{"nation":"fr","short_name":"pwned","tag":"new_text"},)"
                      R"("10":{"nation":"USSR","short_name":"pwned","tag":"R01"},)"
                      R"("11":{"nation":"ссср","short_name":"pwned","tag":"R01"},)"
                      R"("12":{"nation":"us-a","short_name":"pwned","tag":"A01"},)"
                      R"("13":{"nation":"ussr","short_name":"Т-34","tag":"R04_T-34"},)"
                      R"("14":{"nation":"germany","short_name":"Тигр","tag":"G04_PzVI_Tiger_I"},)"
                      R"("15":{"nation":"china2","short_name":"Тип 59","tag":"Ch01_Type59"})"));

    EXPECT_EQ(showDialog(QStringLiteral("ru")).last(), QStringLiteral("Из API добавлено 3 новых танков."));
    const QByteArray after = iniBytes();
    EXPECT_FALSE(after.contains("pwned") || after.contains("evil") || after.contains("stolen"));
    // Everything before the nation section is as it was, byte for byte.
    const qsizetype nations = before.indexOf("[ussr]");
    // This holds because the dialog uses the stored language: a change would alter LangTanks,
    // which stands in the part compared.
    EXPECT_EQ(after.left(nations), before.left(nations));
    const IniStore store(iniPath());
    EXPECT_EQ(store.readString("ussr", "R04_T-34", {}), QStringLiteral("Т-34"));
    EXPECT_EQ(store.readString("germany", "G04_PzVI_Tiger_I", {}), QStringLiteral("Тигр"));
    EXPECT_EQ(store.readString("china2", "Ch01_Type59", {}), QStringLiteral("Тип 59"));
    // None of these had a section before, so an empty key list shows that no refused nation
    // created one with a name in it.
    for (const char* refused : {"de", "us-a", "ссср"}) EXPECT_TRUE(store.keys(refused).isEmpty()) << refused;
}

TEST_F(UpdateTankNamesTest, AnEndlessAnswerEndsAtTheCapInBoundedTime) {
    writeIni({});
    const QByteArray before = iniBytes();
    server.endless();
    HttpGetOptions options = quickOptions(3000, 20000);
    // One MiB keeps the test short. The time limit of 20 seconds lies above the 10 seconds checked
    // below, so it is the cap that must end the transfer.
    options.maxBodyBytes = 1024 * 1024;
    SystemHttpGet capped(options);
    QElapsedTimer timer;
    timer.start();
    EXPECT_THAT(showDialog(QStringLiteral("ru"), capped),
                ElementsAre(kContacting, failedWith("Ответ сервера слишком велик.")));
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(UpdateTankNamesTest, AnAnnouncedBodyPastTheCapIsNotRead) {
    writeIni({});
    const QByteArray before = iniBytes();
    // 16 MiB and one byte announced: refused before any of it is read.
    server.announce(16 * 1024 * 1024 + 1, kThreeTanks);
    EXPECT_THAT(showDialog(QStringLiteral("ru")),
                ElementsAre(kContacting, failedWith("Ответ сервера слишком велик.")));
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(UpdateTankNamesTest, AFailedRequestSaysWhyInTheDialogLanguage) {
    writeRawIni(QStringLiteral("[options]\r\nEncyclopediaUrl=http://127.0.0.1:1/wot/\r\nApplicationId=%1\r\n"
                               "[en]\r\ntechs_msg2=The request failed.\r\ntechs_fail_connect=No connection.\r\n")
                    .arg(kAppId));
    // The [en] section translates the failure and its reason but not the contact line, so that one
    // keeps its Russian default: each text falls back on its own.
    EXPECT_THAT(showDialog(QStringLiteral("en")),
                ElementsAre(kContacting, QStringLiteral("The request failed. No connection.")));
}

// Answers each encyclopedia by its host and keeps the addresses asked.
class TwoEncyclopedias : public HttpGet {
public:
    // The address is recorded before the host is examined, so a request to an unexpected host is
    // kept in the list as well. It gets no response, which the update treats as a failed request.
    std::optional<HttpResponse> get(const QString& url) override {
        urls.append(url);
        if (url.startsWith("https://western.example/")) return HttpResponse{200, western};
        if (url.startsWith("https://mt.example/")) return mirTankov;
        return std::nullopt;
    }
    QByteArray western = kThreeTanks;
    // A test can reset this to make the second encyclopedia fail while the first still answers.
    // The literal for the T-34 needs the delimiter x, because its name ends in a bracket followed
    // by a quote, which would close a plain raw string.
    std::optional<HttpResponse> mirTankov =
        HttpResponse{200, vehicles(R"("1":{"nation":"intunion","short_name":"Стрела-М","tag":"Iu10_Strela_M"},)"
                                   R"x("2":{"nation":"ussr","short_name":"Т-34 (МТ)","tag":"R04_T-34"},)x"
                                   R"("3":{"nation":"options","short_name":"x","tag":"ApplicationId"})")};
    QStringList urls;
};

TEST_F(UpdateTankNamesTest, MirTankovsEncyclopediaAddsTheNamesTheWesternOneLacks) {
    const QString mtId = QStringLiteral("fedcba9876543210fedcba9876543210");
    const QString western =
        QStringLiteral("[options]\r\nEncyclopediaUrl=https://western.example/v/\r\nApplicationId=") + kAppId +
        QStringLiteral("\r\n");
    const QString mirTankov =
        QStringLiteral("MirTankovEncyclopediaUrl=https://mt.example/v/\r\nMirTankovApplicationId=") + mtId +
        QStringLiteral("\r\n");
    {
        // Both asked, the Western one first; a change of language replaces its
        // names, Mir Tankov's only fill in what is missing, and neither reaches
        // the settings.
        writeRawIni(western + mirTankov + QStringLiteral("LangTanks=en\r\n[ussr]\r\nR04_T-34=T-34\r\n"));
        TwoEncyclopedias client;
        // The Western answer replaces the English name and adds two, so 3 are counted. Of Mir
        // Tankov's three entries one is new, one is already there and one is refused. The refused
        // entry comes last and sets no progress line, so the line stays at 33%, the share before
        // the second entry.
        EXPECT_THAT(
            showDialog("ru", client),
            ElementsAre(kOk, QStringLiteral("Обработка: 67%"), QStringLiteral("Из API добавлено 3 новых танков."),
                        // The entry aimed at the settings is refused before its progress line.
                        QStringLiteral("Мир танков: ") + kOk, QStringLiteral("Обработка: 33%"),
                        QStringLiteral("Из API добавлено 1 новых танков.")));
        EXPECT_THAT(client.urls, ElementsAre("https://western.example/v/?application_id=" + kAppId +
                                                 "&fields=nation,short_name,tag&language=ru",
                                             "https://mt.example/v/?application_id=" + mtId +
                                                 "&fields=nation,short_name,tag&language=ru"));
        // Still the Western name: the "Т-34 (МТ)" that arrived second did not replace it.
        EXPECT_EQ(stored(iniPath(), "ussr", "R04_T-34"), QStringLiteral("Т-34"));
        EXPECT_EQ(stored(iniPath(), "intunion", "Iu10_Strela_M"), QStringLiteral("Стрела-М"));
        // The third Mir Tankov entry tried to set this key to "x".
        EXPECT_EQ(stored(iniPath(), "options", "ApplicationId"), kAppId);
        EXPECT_EQ(stored(iniPath(), "options", "LangTanks"), QStringLiteral("ru"));
    }
    {
        // Mir Tankov's alone replaces after a change of language; a failure says so on its own lines.
        writeRawIni(QStringLiteral("[options]\r\n") + mirTankov + QStringLiteral("[ussr]\r\nR04_T-34=T-34\r\n"));
        TwoEncyclopedias client;
        // No LangTanks is stored here, and the name already in the file is replaced, so both
        // usable entries count. The prefix is in the dialog's language although the rest falls
        // back to Russian.
        EXPECT_THAT(showDialog("en", client), ElementsAre(QStringLiteral("Mir Tankov: Обращение к серверу...OK"),
                                                          QStringLiteral("Обработка: 33%"),
                                                          QStringLiteral("Из API добавлено 2 новых танков.")));
        EXPECT_EQ(client.urls.size(), 1);
        EXPECT_EQ(stored(iniPath(), "ussr", "R04_T-34"), QStringLiteral("Т-34 (МТ)"));
        // Taken after the successful run, so the comparison below concerns the failed one alone.
        // That run asks in another language, and a success would have changed LangTanks.
        const QByteArray before = iniBytes();
        client.mirTankov.reset();
        const QStringList memo = showDialog("ru", client);
        ASSERT_EQ(memo.size(), 2);
        EXPECT_EQ(memo[0], QStringLiteral("Мир танков: Обращение к серверу..."));
        EXPECT_TRUE(memo[1].startsWith(kFailed)) << memo[1].toStdString();
        EXPECT_EQ(iniBytes(), before);
    }
    {
        // The shipped setting is empty: only the Western encyclopedia is asked.
        writeRawIni(western + QStringLiteral("MirTankovApplicationId=\r\n"));
        TwoEncyclopedias client;
        showDialog("ru", client);
        EXPECT_EQ(client.urls.size(), 1);
    }
}

// Checks the rule for a single entry directly, without a file or a server.
TEST(BreaksTanksIniTest, RefusesWhatWouldSplitALineOrAHeader) {
    struct Case {
        const char* nation;
        const char* tag;
        const char* name;
        bool breaks;
    };
    // The nation becomes a section header, where "]" would end the name too early. The tag becomes
    // a key, where "=" would move the split and "]" is refused too. The name is the rest of its
    // line, so only a line break can harm it.
    const Case cases[] = {
        {"ussr", "R04_T-34", "Т-34", false},
        {"ussr", "R04_T-34", "", false},       // an empty name is a valid entry
        {"ussr", "R04:T-34", "a=b]c", false},  // a name may hold "=" and "]"
        {"", "R04", "n", true},
        {"ussr", "", "n", true},
        {"us\nsr", "R04", "n", true},
        {"ussr", "R\r04", "n", true},
        {"ussr", "R04", "two\nlines", true},
        {"ussr", "R=04", "n", true},
        {"ussr", "R]04", "n", true},
        {"us]sr", "R04", "n", true},
        {"us=sr", "R04", "n", false},  // "=" is harmless in a section header
    };
    // EXPECT lets the loop go on after a mismatch, and the text streamed in tells which row
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(BreaksTanksIni(QString::fromUtf8(c.nation), QString::fromUtf8(c.tag), QString::fromUtf8(c.name)),
                  c.breaks)
            << c.nation << " / " << c.tag << " / " << c.name;
}

}  // namespace
}  // namespace vantrel::testing
