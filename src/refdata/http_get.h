#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <optional>

namespace vantrel {

// The answer of one GET that reached the server with a status below 300.
struct HttpResponse {
    int status = 0;
    QByteArray body;
};

// Why a GET gave no answer, as the user is told.
enum class HttpFailure {
    None,
    UnknownHost,   // the name does not resolve
    NoConnection,  // refused, unreachable, no network
    TimedOut,      // connect, stalled transfer or the whole request
    Tls,           // handshake or certificate
    TooLarge,      // the body passed the cap
    Status,        // a status of 300 or above
    Other,
};

// One GET of an address, nothing else: no body, no headers of our own.
class HttpGet {
public:
    virtual ~HttpGet() = default;
    // Nothing when the request failed: no connection, TLS failure, time-out,
    // a body past the cap, or a status of 300 or above (redirects are not
    // followed). May run off the interface thread; one request at a time.
    virtual std::optional<HttpResponse> get(const QString& url) = 0;
    // Ends the get() running on another thread soon, as failed; a later get()
    // runs as usual. Safe from any thread.
    virtual void cancel() {}
    // Why the last get() gave nothing.
    virtual HttpFailure lastFailure() const { return HttpFailure::Other; }
    // The status of the last answer that failed with HttpFailure::Status.
    virtual int lastStatus() const { return 0; }
};

struct HttpGetOptions {
    // A dead network ends the request within these limits.
    int connectTimeoutMs = 10000;
    int totalTimeoutMs = 30000;
    // A transfer slower than lowSpeedBytes a second for lowSpeedSeconds ends.
    int lowSpeedBytes = 1024;
    int lowSpeedSeconds = 10;
    // The encyclopedia's whole answer is a few MiB.
    qint64 maxBodyBytes = 16 * 1024 * 1024;
    // Extra certificate authority file (tests with their own certificate);
    // empty means the platform's trust store only.
    QString caFile;
};

// HTTP and HTTPS with the platform's certificate checks: libcurl on Linux,
// loaded only when the first request runs (a start does not pay for it);
// WinHTTP on Windows.
class SystemHttpGet : public HttpGet {
public:
    explicit SystemHttpGet(HttpGetOptions options = {});
    std::optional<HttpResponse> get(const QString& url) override;
    void cancel() override { cancelled_ = true; }
    HttpFailure lastFailure() const override { return lastFailure_; }
    int lastStatus() const override { return lastStatus_; }

    // The library's reason for the last failure (never holds the address), for tests.
    const QString& lastError() const { return lastError_; }

private:
    HttpGetOptions options_;
    std::atomic<bool> cancelled_{false};
    QString lastError_;
    HttpFailure lastFailure_ = HttpFailure::None;
    int lastStatus_ = 0;
};

}  // namespace vantrel
