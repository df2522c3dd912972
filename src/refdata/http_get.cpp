/*
 * Performs one blocking GET with libcurl, collecting the body in memory. Each call makes its own
 * easy handle, sets all its options, runs it and then judges the curl code before the HTTP status.
 * A failure returns nothing and leaves its reason in lastError_, which the next call clears.
 */
#include "refdata/http_get.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace vantrel {
namespace {

void initCurlOnce() {
    // Global initialisation has to come before the first easy handle; call_once makes concurrent
    // first requests wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t appendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
    // libcurl takes any other count as a write error and aborts the transfer.
    return size * count;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

CurlHttpGet::CurlHttpGet(CurlHttpGetOptions options) : options_(std::move(options)) {}

std::optional<HttpResponse> CurlHttpGet::get(const QString& url) {
    initCurlOnce();
    lastError_.clear();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        lastError_ = QStringLiteral("curl_easy_init failed");
        return std::nullopt;
    }
    const QByteArray address = url.toUtf8();
    const QByteArray caFile = options_.caFile.toLocal8Bit();
    HttpResponse response;
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, address.constData());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Statuses of 400 and above make the transfer itself fail. Redirects are not followed, so a
    // 3xx still ends as CURLE_OK and is turned away by the status check below.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(options_.connectTimeoutMs));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(options_.totalTimeoutMs));
    // Signals are no way to time out a request inside a GUI process.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    // libcurl keeps this pointer, so response must stay in place until the transfer has finished.
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &response.body);

    const CURLcode code = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // curl_easy_strerror never repeats the address, which holds the identifier.
    if (code != CURLE_OK) {
        lastError_ = QString::fromUtf8(curl_easy_strerror(code));
        return std::nullopt;
    }
    if (status >= 300) {
        lastError_ = QStringLiteral("HTTP status %1").arg(status);
        return std::nullopt;
    }
    response.status = int(status);
    return response;
}

}  // namespace vantrel
