/*
 * Puts libmicrohttpd behind a bounded, one-request-per-connection server. For each request the
 * library calls Callbacks::Answer several times. The first call creates a Request and checks the
 * declared Content-Length. Calls that carry upload data feed Take. The last call, with no data,
 * passes the whole request to the handler. Separately, ConnectionChanged records each accepted
 * connection with its deadline in reading_, RequestRead drops it once the request is whole, and
 * the watcher thread in EnforceDeadlines shuts down sockets still listed past their deadline.
 * reading_ and stopped_ are shared by the library's threads and the watcher under
 * connectionsMutex_.
 */
#include "http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <cstring>

namespace tycorra::server {

namespace {

using Clock = std::chrono::steady_clock;

// An absent header gives empty text, so a request without Content-Length reaches DeclaresMoreThan
// as "" and is not refused up front.
std::string ValueOf(MHD_Connection* connection, const char* header) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, header);
    return value ? value : "";
}

std::string ClientAddress(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    // Empty text also results for an address family other than IPv4 or IPv6, since text starts out
    // empty and neither branch writes it.
    if (!info || !info->client_addr) return "";
    char text[INET6_ADDRSTRLEN] = "";
    const sockaddr* address = info->client_addr;
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return text;
}

// A Content-Length over the limit is refused before a byte of the body is read.
bool DeclaresMoreThan(const std::string& length, std::size_t limit) {
    // Only leading digits are parsed: "2048" with a limit of 1024 gives true. A number past
    // unsigned long long counts as too large. Empty or non-numeric text fails with
    // invalid_argument and gives false, leaving the check to Take as the body arrives.
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), value);
    return error == std::errc::result_out_of_range || (error == std::errc() && value > limit);
}

MHD_Result Queue(MHD_Connection* connection, const HttpResponse& response) {
    // MUST_COPY makes the library copy the body, so the caller's HttpResponse may die as soon as
    // this returns.
    MHD_Response* r = MHD_create_response_from_buffer(response.body.size(), const_cast<char*>(response.body.data()),
                                                      MHD_RESPMEM_MUST_COPY);
    // MHD_NO makes the library close the connection without an answer.
    if (!r) return MHD_NO;
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType.c_str());
    for (const auto& [name, value] : response.headers) MHD_add_response_header(r, name.c_str(), value.c_str());
    // One request per connection: the deadline from accept then bounds the connection's whole life.
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(response.status), r);
    // This drops only this function's reference; the queued response lives on in the library until
    // it is sent.
    MHD_destroy_response(r);
    return queued;
}

bool ReadAddress(const std::string& text, int port, sockaddr_storage& address) {
    // Zeroing first leaves every field not set below, such as the IPv6 flow and scope, at zero. An
    // address such as "::1" fails the IPv4 parse and is taken as IPv6.
    address = {};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    if (inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    if (inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(port));
        return true;
    }
    return false;
}

}  // namespace

// One connection, from its accept to its close.
struct HttpServer::Connection {
    // Accept time plus requestDeadline, set once in ConnectionChanged.
    Clock::time_point deadline;
    int socket;
};

// One request while its body arrives.
struct HttpServer::Request {
    std::string body;
    // Set from Content-Length on the first call, or when appended data would pass maxBody; from
    // then on the body stays empty.
    bool tooLarge = false;
};

struct HttpServer::Callbacks {
    static MHD_Result Answer(void* self, MHD_Connection* connection, const char* url, const char* method, const char*,
                             const char* upload, std::size_t* uploadSize, void** state) noexcept {
        auto& server = *static_cast<HttpServer*>(self);
        try {
            auto* request = static_cast<Request*>(*state);
            // First call for this request: returning MHD_YES without queueing tells the library to
            // go on reading the body.
            if (!request) {
                *state = request = new Request;
                if (!DeclaresMoreThan(ValueOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH), server.limits_.maxBody)) return MHD_YES;
                request->tooLarge = true;
                return Queue(connection, server.tooLarge_());
            }
            if (*uploadSize > 0) {
                Take(server, *request, upload, *uploadSize);
                *uploadSize = 0;
                return MHD_YES;
            }
            // Taken out of reading_ before the handler runs, so a slow handler is never cut off by
            // the deadline.
            server.RequestRead(connection);
            if (request->tooLarge) return Queue(connection, server.tooLarge_());
            // The body is moved out; the emptied Request itself lives until Completed frees it.
            HttpRequest whole{method, url, ValueOf(connection, MHD_HTTP_HEADER_CONTENT_TYPE), ClientAddress(connection),
                              std::move(request->body)};
            return Queue(connection, server.handler_(whole));
        } catch (...) {
            // Out of memory, most likely: the connection is dropped rather than the server.
            return MHD_NO;
        }
    }

    // A body beyond the limit is read on and dropped, so that the client can still read its answer.
    static void Take(const HttpServer& server, Request& request, const char* data, std::size_t size) {
        if (request.tooLarge) return;
        // With maxBody 1024 and 1000 bytes held, a 100-byte chunk makes 1100 and marks the request
        // too large.
        if (request.body.size() + size > server.limits_.maxBody) {
            request.tooLarge = true;
            // Swapping with an empty string releases the buffer's capacity, which clear would
            // keep.
            std::string().swap(request.body);
            return;
        }
        request.body.append(data, size);
    }

    static void Completed(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) noexcept {
        // Runs at the end of every request, whatever the termination code; deleting a null state
        // does nothing.
        delete static_cast<Request*>(*state);
        *state = nullptr;
    }

    static void ConnectionChanged(void* self, MHD_Connection* connection, void** state, MHD_ConnectionNotificationCode change) noexcept {
        auto& server = *static_cast<HttpServer*>(self);
        if (change == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            // nothrow: if this fails the state stays null and the connection is simply never
            // watched.
            auto* c = new (std::nothrow) Connection{Clock::now() + server.limits_.requestDeadline, info ? info->connect_fd : -1};
            *state = c;
            if (!c) return;
            std::lock_guard lock(server.connectionsMutex_);
            server.reading_.insert(c);
            return;
        }
        // The library calls this before it closes the socket, so the watcher never touches a closed one.
        auto* c = static_cast<Connection*>(*state);
        {
            std::lock_guard lock(server.connectionsMutex_);
            // Any notification other than STARTED ends the record. Erasing a null pointer or one
            // already erased by RequestRead or the watcher changes nothing.
            server.reading_.erase(c);
        }
        delete c;
        *state = nullptr;
    }
};

HttpServer::HttpServer(HttpLimits limits, HttpHandler handler, TooLargeAnswer tooLarge)
    : limits_(limits), handler_(std::move(handler)), tooLarge_(std::move(tooLarge)) {}

// Destroying a running server stops the daemon and joins the watcher.
HttpServer::~HttpServer() { Stop(); }

int HttpServer::Start(const std::string& address, int port, std::string& error) {
    sockaddr_storage bound;
    if (!ReadAddress(address, port, bound)) {
        error = "the address " + address + " is not an IPv4 or IPv6 address";
        return -1;
    }
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL;
    if (bound.ss_family == AF_INET6) flags |= MHD_USE_IPv6;
    // Clamped to at least one second, since a timeout of 0 disables the library's idle limit: an
    // idle of 0 s becomes 1 s.
    const auto idleSeconds = static_cast<unsigned>(std::max<std::chrono::seconds::rep>(1, limits_.idle.count()));
    daemon_ = MHD_start_daemon(
        flags, static_cast<std::uint16_t>(port), nullptr, nullptr, &Callbacks::Answer, this,
        MHD_OPTION_SOCK_ADDR, &bound,
        MHD_OPTION_THREAD_POOL_SIZE, std::max(1u, limits_.threads),
        MHD_OPTION_CONNECTION_LIMIT, limits_.connections,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits_.connectionsPerAddress,
        MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits_.memoryPerConnection,
        MHD_OPTION_LISTEN_BACKLOG_SIZE, 1024u,
        MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::Completed, this,
        MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::ConnectionChanged, this,
        MHD_OPTION_END);
    if (!daemon_) {
        error = "cannot listen on " + address + " port " + std::to_string(port);
        return -1;
    }
    // Reset before the watcher starts, so a server started again after Stop gets a watcher that
    // runs.
    stopped_ = false;
    watcher_ = std::thread([this] { EnforceDeadlines(); });
    // With port 0 the port the system chose is read back from the daemon.
    return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

void HttpServer::Stop() {
    if (!daemon_) return;
    // The daemon is stopped first. stopped_ is then set under the lock, so the watcher's predicate
    // cannot miss it between checking and waiting.
    MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
    {
        std::lock_guard lock(connectionsMutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    watcher_.join();
}

void HttpServer::RequestRead(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (!info) return;
    std::lock_guard lock(connectionsMutex_);
    // The socket context is the Connection stored by ConnectionChanged; a null one, after a failed
    // allocation, erases nothing.
    reading_.erase(static_cast<Connection*>(info->socket_context));
}

// A late connection's socket is shut down, not closed: the library still owns it, sees the client gone,
// and closes it in its own time.
void HttpServer::EnforceDeadlines() {
    std::unique_lock lock(connectionsMutex_);
    // The lock is released only while waiting, up to 100 ms per pass. A connection accepted at t
    // with a 10 s deadline is therefore cut within about 100 ms after t + 10 s.
    while (!stopping_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopped_; })) {
        const auto now = Clock::now();
        for (auto it = reading_.begin(); it != reading_.end();) {
            if ((*it)->deadline > now) {
                ++it;
                continue;
            }
            shutdown((*it)->socket, SHUT_RDWR);
            // Removed as it is shut down, so each late socket is shut down once.
            it = reading_.erase(it);
        }
    }
}

}  // namespace tycorra::server
