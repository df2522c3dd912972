#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace vantrel::testing {

// The loopback server of encyclopedia_server.py, started for one test and
// stopped with it. Its answer can change between requests.
class EncyclopediaServer {
public:
    // With a certificate and key the server speaks HTTPS.
    explicit EncyclopediaServer(const QString& certFile = {}, const QString& keyFile = {});
    ~EncyclopediaServer();

    bool started() const { return port_ > 0; }
    // scheme://127.0.0.1:port/wot/encyclopedia/vehicles/
    QString endpoint() const;

    void answer(int status, const QByteArray& body, const QMap<QString, QString>& headers = {});
    void hang();
    // A 200 answer whose body never ends.
    void endless();
    // Announces a body of declaredLength bytes, sends body.
    void announce(qint64 declaredLength, const QByteArray& body);
    // Path and query of every request received, in order.
    QStringList requests() const;

private:
    void writeAnswer(const QByteArray& json);

    QTemporaryDir folder_;
    QProcess process_;
    bool tls_ = false;
    int port_ = 0;
};

}  // namespace vantrel::testing
