/*
 * Sends a form-encoded HTTP POST through libcurl's easy interface and judges the reply. The reply
 * is gathered by a write callback into a size-capped buffer, and the outcome is decided in a fixed
 * order: too long, transport error, non-2xx status, then a missing success word. PostFormReply
 * keeps the status, body and failure text for the caller, while PostForm keeps only the verdict.
 */
#include "net/post_form.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

#include "game/endgame/hall_of_fame_protocol.h"

namespace tycorra::net {

namespace {

// Holds the reply as it arrives; `overflowed` records that the transfer was stopped for size
// rather than for a network error.
struct Sink {
    std::string data;
    std::size_t limit = 0;
    bool overflowed = false;
};

// Acts as libcurl's write callback. Returning fewer bytes than it was handed makes libcurl abort
// with a write error. For example, with a limit of 65536, 65000 bytes held and a 1000-byte chunk
// arriving, the chunk is dropped whole, so the body keeps only what came before it.
std::size_t Collect(char* bytes, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t n = size * count;
    if (sink->data.size() + n > sink->limit) {
        sink->overflowed = true;
        return 0;  // ends the transfer
    }
    sink->data.append(bytes, n);
    return n;
}

// Casts each char to unsigned char before tolower, because passing a negative char value to
// tolower is undefined.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Does a case-insensitive substring search, so the word counts anywhere in the page and in any
// case.
bool ContainsSuccessWord(const std::string& text) { return Lower(text).find(Lower(kSuccessWord)) != std::string::npos; }

}  // namespace

PostReply PostFormReply(const std::string& host, const std::string& path, const std::string& body, const PostSettings& settings) {
    // Makes libcurl's global init run once per process; call_once also holds back concurrent first
    // callers until it has finished.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    PostReply reply;
    // The unique_ptr cleans the handle up on every return path, including the early failure just
    // below.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        reply.failure = "cannot start an HTTP request";
        return reply;
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"), curl_slist_free_all);
    const std::string url = settings.scheme + "://" + host + ":" + std::to_string(settings.port) + path;
    Sink sink;
    sink.limit = settings.maxReplyBytes;
    char error[CURL_ERROR_SIZE] = "";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Allows only http and https. With redirects off, a 3xx answer is not followed and fails at
    // the status check.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl reads `body` without copying it, so it must outlive curl_easy_perform, which it does
    // as a parameter.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, settings.timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, settings.timeoutMs);
    // Tells libcurl not to use signals for its timeouts, which is required when it runs outside
    // the main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    CURLcode result = curl_easy_perform(c);
    // Leaves `status` at 0 when no HTTP response arrived.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(sink.data);
    // Checks overflow first: the callback's abort also makes `result` a write error, and this
    // order gives the clearer size message instead.
    if (sink.overflowed) {
        reply.failure = "the reply is longer than " + std::to_string(settings.maxReplyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        // Uses libcurl's detailed error text when it wrote one, else the generic text for the
        // code.
        reply.failure = error[0] != '\0' ? error : curl_easy_strerror(result);
    } else if (reply.status < 200 || reply.status > 299) {
        reply.failure = "the server answered with status " + std::to_string(reply.status);
    } else if (!ContainsSuccessWord(reply.body)) {
        reply.failure = "the server did not confirm the registration";
    } else {
        reply.succeeded = true;
    }
    return reply;
}

bool PostForm(const std::string& host, const std::string& path, const std::string& body, const PostSettings& settings) {
    return PostFormReply(host, path, body, settings).succeeded;
}

}  // namespace tycorra::net
