/*
 * Fetches one address with libcurl and blocks until there is an answer, a failure or a stop
 * request. FetchOverHttp checks the address and starts the library, Transfer drives a single
 * request through a multi handle, Receive collects its bytes and Judge turns the outcome into a
 * result. The multi handle lets another thread wake the wait.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Url.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kLongestPollMilliseconds = 1000;

DownloadResult Failure(std::string reason) { return {.error = std::move(reason)}; }

class Transfer {
public:
    Transfer(const std::string& url, DownloadLimits limits) : _limits(limits) {
        curl_easy_setopt(_request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_request, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(_request, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(_request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_request, CURLOPT_MAXREDIRS, kMostRedirects);
        // A limit of 0 would mean none.
        curl_easy_setopt(_request, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
        // Keeps libcurl from using signals for timeouts, which would not suit a process with
        // several threads.
        curl_easy_setopt(_request, CURLOPT_NOSIGNAL, 1L);
        // Or quitting would wait for a name lookup that hangs.
        curl_easy_setopt(_request, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_request, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(_request, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_loop, _request);
    }
    // libcurl holds the address of this object for Receive, so it must stay in place.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The request has to leave the loop before either is freed.
        curl_multi_remove_handle(_loop, _request);
        curl_easy_cleanup(_request);
        curl_multi_cleanup(_loop);
    }

    DownloadResult Run(const std::stop_token& stop) {
        // Runs on the thread that asks for the stop, and cuts short a poll that could last a
        // second. A wakeup sent before the poll still counts.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_loop); });
        for (int count = 0; !stop.stop_requested();) {
            if (const CURLMcode code = curl_multi_perform(_loop, &count)) return Failure(curl_multi_strerror(code));
            // There is one request, so the first message is its end.
            if (const CURLMsg* ended = curl_multi_info_read(_loop, &count)) return Judge(ended->data.result);
            curl_multi_poll(_loop, nullptr, 0, kLongestPollMilliseconds, nullptr);
        }
        return Failure("The download was abandoned");
    }

private:
    /// Taking fewer bytes than were offered ends the transfer with a write error.
    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        // The limit itself is allowed: with 8 of 10 bytes held, 2 more pass and 3 fail.
        if (transfer._bytes.size() + count > transfer._limits.bytes) return 0;
        transfer._bytes.append(data, count);
        return count;
    }

    DownloadResult Judge(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return Failure(fmt::format("The answer is over {} bytes long", _limits.bytes));
        if (code != CURLE_OK) return Failure(curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(_request, CURLINFO_RESPONSE_CODE, &status);
        if (status < 200 || status > 299) return Failure(fmt::format("The server answered with status {}", status));
        return {.bytes = std::move(_bytes)};
    }

    DownloadLimits _limits;
    std::string _bytes;
    CURL* _request = curl_easy_init();
    CURLM* _loop = curl_multi_init();
};

}  // namespace

DownloadResult FetchOverHttp(const std::string& url, DownloadLimits limits, std::stop_token stop) {
    if (!IsWebAddress(url)) return Failure("Not an http or https address");
    // Initialised once, even when several threads arrive together; a failure is kept for later
    // calls.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) return Failure(curl_easy_strerror(started));
    return Transfer(url, limits).Run(stop);
}

}  // namespace engine
