/*
 * Runs a Python script as a child process and steers it through a temporary folder. The answer to
 * give is written to answer.json, and the requests received are read back from requests.log. The
 * script reports its port in a first output line "PORT n", which the constructor waits for;
 * without that line port_ stays 0 and started() is false.
 */
#include "updater/encyclopedia_server.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace vantrel::testing {

EncyclopediaServer::EncyclopediaServer(const QString& certFile, const QString& keyFile)
    : tls_(!certFile.isEmpty()) {
    // Puts an answer.json in the folder before the script starts, so that there is an answer even
    // if a test never sets one.
    hang();
    QStringList arguments{QStringLiteral(VANTREL_SOURCE_DIR "/tests/updater/encyclopedia_server.py"),
                          folder_.path()};
    if (tls_) arguments << certFile << keyFile;
    // Error output goes straight to the test's own, which leaves standard output to the port line.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("python3"), arguments);
    if (!process_.waitForStarted(10000)) return;
    while (process_.state() == QProcess::Running && !process_.canReadLine()) process_.waitForReadyRead(10000);
    const QByteArray line = process_.readLine().trimmed();
    if (line.startsWith("PORT ")) port_ = line.mid(5).toInt();
}

EncyclopediaServer::~EncyclopediaServer() {
    // The process has to be gone before the folder is removed. folder_ is declared before process_
    // and is therefore destroyed after it.
    process_.kill();
    process_.waitForFinished(5000);
}

QString EncyclopediaServer::endpoint() const {
    return QStringLiteral("%1://127.0.0.1:%2/wot/encyclopedia/vehicles/")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port_);
}

void EncyclopediaServer::answer(int status, const QByteArray& body, const QMap<QString, QString>& headers) {
    QJsonObject headerObject;
    for (auto it = headers.begin(); it != headers.end(); ++it) headerObject.insert(it.key(), it.value());
    const QJsonObject answer{{QStringLiteral("status"), status},
                             {QStringLiteral("body"), QString::fromUtf8(body)},
                             {QStringLiteral("headers"), headerObject}};
    writeAnswer(QJsonDocument(answer).toJson());
}

void EncyclopediaServer::hang() { writeAnswer(R"({"hang": true})"); }

void EncyclopediaServer::endless() { writeAnswer(R"({"endless": true})"); }

void EncyclopediaServer::announce(qint64 declaredLength, const QByteArray& body) {
    const QJsonObject answer{{QStringLiteral("status"), 200},
                             {QStringLiteral("body"), QString::fromUtf8(body)},
                             {QStringLiteral("declaredLength"), declaredLength}};
    writeAnswer(QJsonDocument(answer).toJson());
}

QStringList EncyclopediaServer::requests() const {
    QFile log(folder_.filePath(QStringLiteral("requests.log")));
    // Without a log the list is empty, the same as when nothing was requested.
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void EncyclopediaServer::writeAnswer(const QByteArray& json) {
    QFile file(folder_.filePath(QStringLiteral("answer.json")));
    // The file is closed on return, so the new answer is on disk before the test sends its next
    // request.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(json);
}

}  // namespace vantrel::testing
