#include "refdata/ini_store.h"
#include "updater/updater_fixture.h"
#include "model/control_names.h"
#include "support/file_bytes.h"

#include <QProcess>
#include <gmock/gmock.h>

namespace vantrel::testing {
namespace {

using ::testing::ElementsAre;

// A self-signed certificate made for the test by the openssl command.
bool makeCertificate(const QString& folder, const QString& subjectAltName) {
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days",
                   "2", "-subj", "/CN=vantrel test", "-addext", "subjectAltName=" + subjectAltName, "-keyout",
                   folder + "/key.pem", "-out", folder + "/cert.pem"});
    // The exit status comes before the exit code, since a crashed process leaves no valid code. A
    // missing openssl command or a run past 30 seconds also gives false.
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit &&
           openssl.exitCode() == 0;
}

const QByteArray kOneTank =
    R"({"status":"ok","data":{"1":{"nation":"ussr","short_name":"Т-34","tag":"R04_T-34"}}})";

struct HttpsCase {
    const char* name;
    const char* subjectAltName;
    bool trustCertificate;
    bool succeeds;
    friend void PrintTo(const HttpsCase& c, std::ostream* os) { *os << c.name; }
};

class HttpsTest : public ::testing::TestWithParam<HttpsCase> {};

TEST_P(HttpsTest, VerifiesPeerAndHost) {
    bypassProxyForLoopback();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(makeCertificate(home.path(), QString::fromLatin1(GetParam().subjectAltName)))
        << "the openssl command could not make a certificate";
    EncyclopediaServer server(home.filePath("cert.pem"), home.filePath("key.pem"));
    ASSERT_TRUE(server.started());
    server.answer(200, kOneTank);
    const QString ini = home.filePath("tanks.ini");
    {
        // Written after the server has started, because its port is part of endpoint().
        ASSERT_TRUE(vantrel::testing::writeBytes(
            ini, QStringLiteral("[options]\r\nEncyclopediaUrl=%1\r\nApplicationId=%2\r\n")
                     .arg(server.endpoint(), kAppId)
                     .toUtf8()));
    }
    // An empty path hands the client no certificate, so nothing vouches for the self-signed one.
    SystemHttpGet http(
        quickOptions(3000, 5000, GetParam().trustCertificate ? home.filePath("cert.pem") : QString()));
    TechsCollectModel model(ini, http);
    model.setText(ctl::Label_techs_language, QStringLiteral("ru"));
    model.FormShow();
    model.FormActivate();

    if (GetParam().succeeds) {
        EXPECT_THAT(model.memo(),
                    ElementsAre(QStringLiteral("Обращение к серверу...OK"), QStringLiteral("Обработка: 0%"),
                                QStringLiteral("Из API добавлено 1 новых танков.")));
        EXPECT_EQ(IniStore(ini).readString("ussr", "R04_T-34", {}), QStringLiteral("Т-34"));
    } else {
        // The contact line stays without its "OK", because the connection fails before any answer
        // arrives.
        EXPECT_THAT(model.memo(), ElementsAre(QStringLiteral("Обращение к серверу..."),
                                              QStringLiteral("Не удалось выполнить запрос. "
                                                             "Не удалось установить защищённое соединение.")));
        // The file started without LangTanks, so its absence shows that nothing was saved.
        EXPECT_FALSE(IniStore(ini).hasKey("options", "LangTanks"));
        EXPECT_FALSE(http.lastError().isEmpty());
    }
}

// Each refused row breaks one condition alone: "Untrusted" has the right address but no trust,
// "OtherHost" is trusted but names another host.
INSTANTIATE_TEST_SUITE_P(Certificates, HttpsTest,
                         ::testing::Values(HttpsCase{"Trusted", "IP:127.0.0.1", true, true},
                                           HttpsCase{"Untrusted", "IP:127.0.0.1", false, false},
                                           HttpsCase{"OtherHost", "DNS:other.invalid", true, false}),
                         [](const ::testing::TestParamInfo<HttpsCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vantrel::testing
