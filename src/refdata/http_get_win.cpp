/*
 * Performs one blocking GET over WinHTTP: session, connection and request are opened in turn, then
 * the headers are judged and the body is read chunk by chunk. Failures return nothing and record
 * their kind and text in the object's last-failure fields, either through the fail helper or, for
 * an HTTP status, directly. The read loop enforces the body cap and also watches the total time
 * and the cancel flag, which another thread may set.
 */
#include "refdata/http_get.h"

#include <QUrl>
#include <chrono>
#include <windows.h>
#include <winhttp.h>

namespace vantrel {
namespace {

// Closes a WinHTTP handle when the request ends, whichever way.
struct InternetHandle {
    HINTERNET handle = nullptr;
    // Locals are destroyed in reverse order, so the request closes before its connection and the
    // connection before its session.
    ~InternetHandle() {
        if (handle) WinHttpCloseHandle(handle);
    }
};

// Sorts WinHTTP's error codes into the kinds the user is told about; a code not listed becomes
// Other.
HttpFailure failureOf(DWORD error) {
    switch (error) {
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
        return HttpFailure::UnknownHost;
    case ERROR_WINHTTP_CANNOT_CONNECT:
    case ERROR_WINHTTP_CONNECTION_ERROR:
        return HttpFailure::NoConnection;
    case ERROR_WINHTTP_TIMEOUT:
        return HttpFailure::TimedOut;
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_REV_FAILED:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
        return HttpFailure::Tls;
    default:
        return HttpFailure::Other;
    }
}

// The temporary string lives until the end of the full expression, so its c_str() is valid for the
// WinHTTP call it is passed to, but must not be stored.
std::wstring wide(const QString& text) { return text.toStdWString(); }

}  // namespace

SystemHttpGet::SystemHttpGet(HttpGetOptions options) : options_(std::move(options)) {}

std::optional<HttpResponse> SystemHttpGet::get(const QString& url) {
    // Clears what the previous request left behind, including a cancel that arrived after it had
    // ended.
    cancelled_ = false;
    lastError_.clear();
    lastFailure_ = HttpFailure::None;
    lastStatus_ = 0;
    const auto fail = [this](HttpFailure failure, DWORD error) -> std::optional<HttpResponse> {
        lastFailure_ = failure;
        // The code only: WinHTTP's texts may repeat the address, which holds the identifier.
        lastError_ = QStringLiteral("WinHTTP error %1").arg(error);
        return std::nullopt;
    };
    const QUrl address(url);
    // QUrl lower-cases the scheme, so a plain comparison is enough. An address without a scheme is
    // refused below, before any handle is opened.
    const bool secure = address.scheme() == QStringLiteral("https");
    if (!secure && address.scheme() != QStringLiteral("http"))
        return fail(HttpFailure::Other, ERROR_INVALID_PARAMETER);
    // A steady clock keeps changes to the system time from shortening or stretching the total
    // limit.
    const auto started = std::chrono::steady_clock::now();
    const auto elapsedMs = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    };

    InternetHandle session{WinHttpOpen(L"Vantrel", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                                       WINHTTP_NO_PROXY_BYPASS, 0)};
    if (!session.handle) {
        // Older systems know no automatic proxy: the registry's then.
        session.handle = WinHttpOpen(L"Vantrel", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                     WINHTTP_NO_PROXY_BYPASS, 0);
    }
    if (!session.handle) return fail(HttpFailure::Other, GetLastError());
    // A stalled transfer ends after the low-speed time, as with libcurl.
    WinHttpSetTimeouts(session.handle, options_.connectTimeoutMs, options_.connectTimeoutMs,
                       options_.lowSpeedSeconds * 1000, options_.lowSpeedSeconds * 1000);
    const int defaultPort = secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    InternetHandle connection{
        WinHttpConnect(session.handle, wide(address.host()).c_str(), INTERNET_PORT(address.port(defaultPort)), 0)};
    if (!connection.handle) return fail(failureOf(GetLastError()), GetLastError());
    // WinHTTP takes the host and the request target separately. A path /a with query x=1 and
    // fragment f gives /a?x=1; an empty path becomes a slash.
    const QString pathAndQuery = address.path(QUrl::FullyEncoded).isEmpty()
                                     ? QStringLiteral("/")
                                     : address.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority |
                                                        QUrl::RemoveFragment | QUrl::FullyEncoded);
    InternetHandle request{WinHttpOpenRequest(connection.handle, L"GET", wide(pathAndQuery).c_str(), nullptr,
                                              WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                              secure ? WINHTTP_FLAG_SECURE : 0)};
    if (!request.handle) return fail(HttpFailure::Other, GetLastError());
    // With redirects off, a 3xx answer comes back as it is and is rejected by the status check
    // below.
    DWORD noRedirects = WINHTTP_DISABLE_REDIRECTS;
    WinHttpSetOption(request.handle, WINHTTP_OPTION_DISABLE_FEATURE, &noRedirects, sizeof noRedirects);

    if (!WinHttpSendRequest(request.handle, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !WinHttpReceiveResponse(request.handle, nullptr)) {
        // Saved at once, because later calls may overwrite the thread's last error.
        const DWORD error = GetLastError();
        return fail(failureOf(error), error);
    }
    DWORD status = 0, statusSize = sizeof status;
    WinHttpQueryHeaders(request.handle, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                        WINHTTP_HEADER_NAME_BY_INDEX, &status, &statusSize, WINHTTP_NO_HEADER_INDEX);
    // Bypasses fail(), since this is the server's answer and not a WinHTTP error, and the status
    // itself has to be kept.
    if (status >= 300) {
        lastError_ = QStringLiteral("HTTP status %1").arg(status);
        lastFailure_ = HttpFailure::Status;
        lastStatus_ = int(status);
        return std::nullopt;
    }
    // An announced length past the cap fails before the body is read.
    DWORD announced = 0, announcedSize = sizeof announced;
    // The query fails when the answer carries no Content-Length, as with chunked transfer; the cap
    // inside the loop then decides alone.
    if (WinHttpQueryHeaders(request.handle, WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER,
                            WINHTTP_HEADER_NAME_BY_INDEX, &announced, &announcedSize, WINHTTP_NO_HEADER_INDEX) &&
        qint64(announced) > options_.maxBodyBytes)
        return fail(HttpFailure::TooLarge, ERROR_WINHTTP_HEADER_SIZE_OVERFLOW);

    HttpResponse response;
    response.status = int(status);
    for (;;) {
        // WinHTTP's own timeouts apply to single steps, so a slow but steady body is limited only
        // here, between chunks.
        if (elapsedMs() > options_.totalTimeoutMs) return fail(HttpFailure::TimedOut, ERROR_WINHTTP_TIMEOUT);
        if (cancelled_) return fail(HttpFailure::Other, ERROR_WINHTTP_OPERATION_CANCELLED);
        DWORD available = 0;
        if (!WinHttpQueryDataAvailable(request.handle, &available)) {
            const DWORD error = GetLastError();
            return fail(failureOf(error), error);
        }
        // Zero bytes available after a successful query marks the end of the body.
        if (available == 0) break;
        // Past the cap the transfer ends here, so an endless answer never holds more.
        if (response.body.size() + qint64(available) > options_.maxBodyBytes)
            return fail(HttpFailure::TooLarge, ERROR_NOT_ENOUGH_MEMORY);
        // The buffer grows by what was announced and shrinks to what arrived: with 100 bytes held,
        // 50 available and 40 read, it goes to 150 and then 140. data() is taken after the resize,
        // which may move the buffer.
        const qsizetype before = response.body.size();
        response.body.resize(before + qsizetype(available));
        DWORD read = 0;
        if (!WinHttpReadData(request.handle, response.body.data() + before, available, &read)) {
            const DWORD error = GetLastError();
            return fail(failureOf(error), error);
        }
        response.body.resize(before + qsizetype(read));
    }
    return response;
}

}  // namespace vantrel
