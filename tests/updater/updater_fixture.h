#pragma once

#include "refdata/http_get.h"
#include "updater/techscollect_src.h"
#include "updater/encyclopedia_server.h"
#include "model/control_names.h"
#include "support/print_text.h"
#include "support/file_bytes.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace vantrel::testing {

inline const QString kAppId = QStringLiteral("0123456789abcdef0123456789abcdef");

// Short time-outs, so a broken case fails in seconds.
inline HttpGetOptions quickOptions(int connectMs, int totalMs, const QString& caFile = {}) {
    HttpGetOptions options;
    options.connectTimeoutMs = connectMs;
    options.totalTimeoutMs = totalMs;
    options.caFile = caFile;
    return options;
}

// A proxy of the environment must not stand between libcurl and the loopback server.
inline void bypassProxyForLoopback() {
    qputenv("no_proxy", "127.0.0.1,localhost");
    qputenv("NO_PROXY", "127.0.0.1,localhost");
}

// A temporary program folder with its tanks.ini, the loopback server and
// short time-outs, so a broken case fails in seconds.
class UpdaterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        bypassProxyForLoopback();
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(server.started()) << "python3 encyclopedia_server.py did not start";
    }

    QString iniPath() const { return home.filePath(QStringLiteral("tanks.ini")); }

    // [options] with the server's address and the identifier, then extra lines.
    void writeIni(const QString& extra, const QString& langTanks = QStringLiteral("ru")) {
        writeRawIni(QStringLiteral("[options]\r\nEncyclopediaUrl=%1\r\nApplicationId=%2\r\nLangTanks=%3\r\n%4")
                        .arg(server.endpoint(), kAppId, langTanks, extra));
    }
    void writeRawIni(const QString& text) { ASSERT_TRUE(vantrel::testing::writeBytes(iniPath(), text.toUtf8())); }
    QByteArray iniBytes() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // One showing of the dialog for lang; the memo as it stands afterwards.
    QStringList showDialog(const QString& lang, HttpGet& client) {
        TechsCollectModel model(iniPath(), client);
        model.setText(ctl::Label_techs_language, lang);
        model.FormShow();
        model.FormActivate();
        return model.memo();
    }
    QStringList showDialog(const QString& lang) { return showDialog(lang, http); }

    QTemporaryDir home;
    EncyclopediaServer server;
    SystemHttpGet http{quickOptions(3000, 5000)};
};

}  // namespace vantrel::testing
