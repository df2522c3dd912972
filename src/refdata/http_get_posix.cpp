#include "refdata/http_get.h"

#include <QLibrary>
#include <curl/curl.h>
#include <memory>

namespace vantrel {
namespace {

// libcurl and the dozen libraries it links cost every start several
// milliseconds, though most runs make no request: it is loaded when the
// first request runs, and stays loaded.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    QString loadError;
};

template <typename Function>
bool resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

CurlLibrary loadCurl() {
    CurlLibrary curl;
    static QLibrary library(QStringLiteral("curl"), 4);
    if (!library.load()) {
        curl.loadError = QStringLiteral("libcurl could not be loaded: ") + library.errorString();
        return curl;
    }
    if (!resolve(library, "curl_global_init", curl.globalInit) ||
        !resolve(library, "curl_easy_init", curl.easyInit) || !resolve(library, "curl_easy_setopt", curl.setopt) ||
        !resolve(library, "curl_easy_perform", curl.perform) ||
        !resolve(library, "curl_easy_getinfo", curl.getinfo) ||
        !resolve(library, "curl_easy_cleanup", curl.cleanup) ||
        !resolve(library, "curl_easy_strerror", curl.strerror)) {
        curl.loadError = QStringLiteral("libcurl lacks a function: ") + library.errorString();
        curl.easyInit = nullptr;
        return curl;
    }
    curl.globalInit(CURL_GLOBAL_DEFAULT);
    return curl;
}

// Loaded once, by the first request of the process, on whichever thread.
const CurlLibrary& curlLibrary() {
    static const CurlLibrary curl = loadCurl();
    return curl;
}

// The body as it arrives, up to the cap: past it the transfer is aborted
// from here, so an endless answer never holds more than the cap in memory.
struct BodySink {
    QByteArray body;
    qint64 cap = 0;
    bool overflowed = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<BodySink*>(target);
    const size_t bytes = size * count;
    if (sink->body.size() + qint64(bytes) > sink->cap) {
        sink->overflowed = true;
        return 0;  // anything but `bytes` ends the transfer with CURLE_WRITE_ERROR
    }
    sink->body.append(data, qsizetype(bytes));
    return bytes;
}

HttpFailure failureOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpFailure::UnknownHost;
    case CURLE_COULDNT_CONNECT:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return HttpFailure::NoConnection;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::TimedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
        return HttpFailure::Tls;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpFailure::TooLarge;
    default:
        return HttpFailure::Other;
    }
}

// Asked by libcurl about once a second and at every chunk: non-zero aborts.
int abortWhenCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curlLibrary().cleanup(curl); }
};

}  // namespace

SystemHttpGet::SystemHttpGet(HttpGetOptions options) : options_(std::move(options)) {}

std::optional<HttpResponse> SystemHttpGet::get(const QString& url) {
    const CurlLibrary& library = curlLibrary();
    cancelled_ = false;
    lastError_.clear();
    lastFailure_ = HttpFailure::None;
    lastStatus_ = 0;
    if (!library.easyInit) {
        lastError_ = library.loadError;
        lastFailure_ = HttpFailure::Other;
        return std::nullopt;
    }
    std::unique_ptr<CURL, CurlDeleter> curl(library.easyInit());
    if (!curl) {
        lastError_ = QStringLiteral("curl_easy_init failed");
        lastFailure_ = HttpFailure::Other;
        return std::nullopt;
    }
    const QByteArray address = url.toUtf8();
    const QByteArray caFile = options_.caFile.toLocal8Bit();
    BodySink sink;
    sink.cap = options_.maxBodyBytes;
    CURL* h = curl.get();
    library.setopt(h, CURLOPT_URL, address.constData());
    library.setopt(h, CURLOPT_HTTPGET, 1L);
    library.setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    library.setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    library.setopt(h, CURLOPT_FAILONERROR, 1L);
    library.setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    library.setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) library.setopt(h, CURLOPT_CAINFO, caFile.constData());
    library.setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(options_.connectTimeoutMs));
    library.setopt(h, CURLOPT_TIMEOUT_MS, long(options_.totalTimeoutMs));
    library.setopt(h, CURLOPT_LOW_SPEED_LIMIT, long(options_.lowSpeedBytes));
    library.setopt(h, CURLOPT_LOW_SPEED_TIME, long(options_.lowSpeedSeconds));
    // An announced length past the cap fails before the body is read.
    library.setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options_.maxBodyBytes));
    // Signals are no way to time out a request inside a GUI process.
    library.setopt(h, CURLOPT_NOSIGNAL, 1L);
    library.setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    library.setopt(h, CURLOPT_WRITEDATA, &sink);
    library.setopt(h, CURLOPT_NOPROGRESS, 0L);
    library.setopt(h, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    library.setopt(h, CURLOPT_XFERINFODATA, &cancelled_);

    const CURLcode code = library.perform(h);
    long status = 0;
    library.getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // curl_easy_strerror never repeats the address, which holds the identifier.
    if (code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && status >= 300)) {
        lastError_ = QStringLiteral("HTTP status %1").arg(status);
        lastFailure_ = HttpFailure::Status;
        lastStatus_ = int(status);
        return std::nullopt;
    }
    if (code != CURLE_OK) {
        lastError_ = QString::fromUtf8(library.strerror(code));
        lastFailure_ = sink.overflowed ? HttpFailure::TooLarge : failureOf(code);
        return std::nullopt;
    }
    HttpResponse response;
    response.status = int(status);
    response.body = std::move(sink.body);
    return response;
}

}  // namespace vantrel
