#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vantrel {

// The answer of one GET that reached the server with a status below 300.
struct HttpResponse {
    int status = 0;
    QByteArray body;
};

// One GET of an address, nothing else: no body, no headers of our own.
class HttpGet {
public:
    virtual ~HttpGet() = default;
    // Nothing when the request failed: no connection, TLS failure, time-out,
    // or a status of 300 or above (redirects are not followed).
    virtual std::optional<HttpResponse> get(const QString& url) = 0;
};

struct CurlHttpGetOptions {
    // A dead network ends the request within these limits.
    int connectTimeoutMs = 10000;
    int totalTimeoutMs = 20000;
    // Extra certificate authority file (tests with their own certificate);
    // empty means the platform's trust store only.
    QString caFile;
};

// HTTP and HTTPS through libcurl with the platform's certificate checks.
class CurlHttpGet : public HttpGet {
public:
    explicit CurlHttpGet(CurlHttpGetOptions options = {});
    std::optional<HttpResponse> get(const QString& url) override;

    // libcurl's reason for the last failure (never holds the address), for tests.
    const QString& lastError() const { return lastError_; }

private:
    CurlHttpGetOptions options_;
    QString lastError_;
};

}  // namespace vantrel
