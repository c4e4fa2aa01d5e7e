/*
 * Fetches one web address per WebRequest on a worker thread. The constructor starts the worker;
 * fetch checks the address and gives curl a Download, whose body the callbacks fill while they
 * watch the size limit and the stop token. The outcome goes to _text or _error, and _done is set
 * after it. The Download lives on the worker's stack and curl calls back on that same thread, so
 * it needs no lock.
 */
#include "engine/platform/web_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 5;

struct Download {
    std::string body;
    std::size_t maxBytes = 0;
    std::stop_token stop;
    bool tooLarge = false;
};

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& download = *static_cast<Download*>(context);
    // The body never grows past maxBytes, so the subtraction cannot wrap, whereas a sum could.
    // With a limit of 100 and 90 bytes received, 10 more fit and 11 do not.
    download.tooLarge = count > download.maxBytes - download.body.size();
    // Taking fewer bytes than offered makes curl give up with a write error; the flag lets fetch
    // name the real cause.
    if (download.tooLarge) return 0;
    download.body.append(bytes, count);
    return count;
}

int abortIfAbandoned(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // curl calls this throughout the transfer, and a result other than zero aborts it. Without it,
    // a jthread being destroyed would wait in its join until the transfer ended or timed out.
    return static_cast<Download*>(context)->stop.stop_requested() ? 1 : 0;
}

void restrictToTheWeb(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    // Redirects have a protocol list of their own, so both are set to hold every hop to the same
    // schemes.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 asks that the certificate carry the host's name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
}

CURLcode perform(const std::string& address, std::chrono::milliseconds timeout, Download& download) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* handle = owner.get();
    if (!handle) return CURLE_FAILED_INIT;
    restrictToTheWeb(handle);
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    // This limits the whole transfer, not just the connecting.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Signals would reach the whole process, and this runs on a worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or above becomes an error, so an error page is not taken for the answer.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, abortIfAbandoned);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &download);
    return curl_easy_perform(handle);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerCasePrefix) {
    // Only the text is lowered, so the prefix must already be lower case. A text shorter than the
    // prefix is simply unequal, since substr stops at its end.
    return std::ranges::equal(text.substr(0, lowerCasePrefix.size()), lowerCasePrefix,
                              [](unsigned char letter, char wanted) { return std::tolower(letter) == wanted; });
}

}  // namespace

bool isWebAddress(std::string_view address) {
    // Spaces and control characters are refused anywhere in the address. Taking the letters as
    // unsigned keeps bytes above 127 from counting as negative and being refused too.
    const bool hasBlanks = std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; });
    return !hasBlanks && (startsWithIgnoringCase(address, "http://") || startsWithIgnoringCase(address, "https://"));
}

WebRequest::WebRequest(std::string address, Limits limits) {
    // A function's static is initialised once even when threads race, so curl is set up before the
    // first worker can use it.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    _worker = std::jthread([this, address = std::move(address), limits](std::stop_token stop) {
        fetch(address, limits, std::move(stop));
        // This must stay last: whoever sees it turn true expects the text or the error to be
        // complete.
        _done = true;
    });
}

void WebRequest::fetch(const std::string& address, Limits limits, std::stop_token stop) {
    if (!isWebAddress(address)) {
        _error = "not an http or https address";
        return;
    }
    Download download{.body = {}, .maxBytes = limits.maxBytes, .stop = std::move(stop)};
    const CURLcode result = perform(address, limits.timeout, download);
    if (result == CURLE_OK) {
        _text = std::move(download.body);
    } else {
        // A partly received body is dropped with the Download, so a failure leaves an error and no
        // text.
        _error = download.tooLarge ? "the answer is too large" : curl_easy_strerror(result);
    }
}

}  // namespace engine
