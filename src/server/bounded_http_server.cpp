/*
 * Replaces an httplib server's handling of each connection. Every socket is wrapped in a stream
 * that bounds each wait by both the I/O time-out and one deadline fixed when handling begins. The
 * stream handles one request, and the socket is then closed. The constructor also sizes the
 * library's worker pool, and Bind deepens the listen backlog after the library has bound.
 */
#include "bounded_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace tycorra::server {

namespace {

using Clock = std::chrono::steady_clock;

// Gives the numeric address of an IPv4 or IPv6 peer, and an empty string for any other family.
std::string AddressText(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    else if (address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    return text;
}

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    // 0 for any family other than IPv4 or IPv6.
    return 0;
}

// A socket whose every wait is bounded by the I/O time-out and, in all, by the connection's deadline.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, Clock::time_point deadline, std::chrono::milliseconds ioTimeout)
        : socket_(socket), deadline_(deadline), ioTimeout_(ioTimeout) {}

    // Bytes still in the buffer count as readable without waiting on the socket.
    bool is_readable() const override { return buffered_ < filled_ || Wait(POLLIN); }
    bool is_writable() const override { return Wait(POLLOUT); }
    // The library reads the request head a byte at a time: the bytes come from a buffer filled by one
    // receive, not from a system call each.
    ssize_t read(char* ptr, size_t size) override {
        if (buffered_ == filled_) {
            // A failed or timed-out wait reads as -1. A receive of 0 (the peer closed) or an error
            // is passed on and leaves the buffer as it was.
            if (!Wait(POLLIN)) return -1;
            const ssize_t n = recv(socket_, buffer_, sizeof buffer_, 0);
            if (n <= 0) return n;
            buffered_ = 0;
            filled_ = static_cast<std::size_t>(n);
        }
        // Hands out at most what the buffer holds: with 4096 filled and 10 handed out, a call for
        // 8000 gets 4086.
        const std::size_t count = std::min(size, filled_ - buffered_);
        std::memcpy(ptr, buffer_ + buffered_, count);
        buffered_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising
        // SIGPIPE.
        return send(socket_, ptr, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    bool Wait(short event) const {
        // The wait is the smaller of the time-out and what is left of the deadline. With 3 s left
        // and a 5 s time-out, poll waits 3 s, and once the deadline has passed nothing is waited
        // for.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        const auto wait = std::min(left, ioTimeout_);
        if (wait.count() <= 0) return false;
        pollfd p{socket_, event, 0};
        int ready;
        // A poll interrupted by a signal is retried with the whole wait again.
        while ((ready = poll(&p, 1, static_cast<int>(wait.count()))) < 0 && errno == EINTR) {
        }
        return ready > 0;
    }
    void Describe(int (*lookup)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (lookup(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        ip = AddressText(address);
        port = PortOf(address);
    }

    int socket_;
    Clock::time_point deadline_;
    std::chrono::milliseconds ioTimeout_;
    char buffer_[4096];
    std::size_t buffered_ = 0;  // bytes of the buffer already handed out
    std::size_t filled_ = 0;
};

}  // namespace

BoundedHttpServer::BoundedHttpServer(std::chrono::milliseconds connectionDeadline, std::chrono::milliseconds ioTimeout, int workers)
    : connectionDeadline_(connectionDeadline), ioTimeout_(ioTimeout) {
    // A worker count below 1 still gives one worker.
    const auto count = static_cast<std::size_t>(std::max(1, workers));
    new_task_queue = [count] { return new httplib::ThreadPool(count); };
}

int BoundedHttpServer::Bind(const std::string& host, int port) {
    if (port == 0) {
        // bind_to_any_port returns the port it chose, or a negative value on failure.
        port = bind_to_any_port(host);
        if (port < 0) return -1;
    } else if (!bind_to_port(host, port)) {
        return -1;
    }
    // The library listens with a backlog of a handful; dozens of clients connecting at once would see
    // their connections dropped and retried a second later.
    ::listen(svr_sock_, 1024);
    return port;
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    // The deadline counts from when this worker takes the socket.
    DeadlineStream stream(sock, Clock::now() + connectionDeadline_, ioTimeout_);
    bool closed = true;
    // Asking the library to close after this request makes each connection serve one request.
    const bool handled = process_request(stream, true, closed, nullptr);
    // The socket is shut down and closed whatever happened; the return value only tells the
    // library whether the request was handled.
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return handled;
}

}  // namespace tycorra::server
