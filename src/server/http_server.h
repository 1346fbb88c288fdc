#pragma once
// The HTTP front of the hall-of-fame server, on libmicrohttpd through its public API. Every way a client
// could hold the server's memory or its connections has a bound:
//   - the request line and the headers share a fixed memory per connection; beyond it the request is
//     answered 431 (headers) or 414 (request line) and the connection closed;
//   - a body, with a length or in chunks, is kept up to a fixed size; beyond it the rest is read and
//     dropped and the request answered 413;
//   - connections open at once are bounded in all and from one address; more are closed at once;
//   - a request must arrive whole within a deadline counted from the connection's accept, however it
//     trickles in, and no connection may stay silent for longer than a shorter idle limit;
//   - every connection serves one request and closes.
// Connections wait for input in the library's event loop, so a slow client holds no thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

struct MHD_Daemon;
struct MHD_Connection;

namespace tycorra::server {

struct HttpLimits {
    unsigned connections = 512;           // open at once, in all
    unsigned connectionsPerAddress = 16;  // open at once from one address; 0: no limit
    std::chrono::milliseconds requestDeadline{10'000};  // from accept until the request is read whole
    std::chrono::seconds idle{5};         // the longest silence at any time
    std::size_t memoryPerConnection = 16 * 1024;  // the request line, the headers and the buffers
    std::size_t maxBody = 1024;
    unsigned threads = 16;                // requests handled at once
};

struct HttpRequest {
    std::string method;
    std::string path;  // percent-escapes decoded
    std::string contentType;
    std::string clientAddress;
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

// Answers a whole request. Called on one of the server's threads, several at once.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;
// The answer to a body over the limit.
using TooLargeAnswer = std::function<HttpResponse()>;

class HttpServer {
public:
    HttpServer(HttpLimits limits, HttpHandler handler, TooLargeAnswer tooLarge);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on the address (IPv4 or IPv6; port 0 picks a free one) and serves from the library's
    // threads. Returns the port, or -1 with the reason in `error`.
    int Start(const std::string& address, int port, std::string& error);
    // Stops listening and serving; a request being handled is finished first.
    void Stop();

private:
    struct Request;
    struct Connection;
    // The library's callbacks, in the source file.
    struct Callbacks;
    friend struct Callbacks;

    // The request has arrived whole: its connection is past the deadline's reach.
    void RequestRead(MHD_Connection* connection);
    void EnforceDeadlines();

    HttpLimits limits_;
    HttpHandler handler_;
    TooLargeAnswer tooLarge_;
    MHD_Daemon* daemon_ = nullptr;

    // Connections still reading their request, for the deadline: a watcher shuts down the socket of one
    // that is late, and the library then closes it as a client that went away.
    std::mutex connectionsMutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::unordered_set<Connection*> reading_;
    std::thread watcher_;
};

}  // namespace tycorra::server
