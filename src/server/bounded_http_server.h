#pragma once
// An HTTP server that gives every connection one request and a fixed time in all: a client that sends
// slowly, or never stops sending, is cut off at the deadline instead of holding a worker for ever.

#include <httplib.h>

#include <chrono>

namespace tycorra::server {

class BoundedHttpServer : public httplib::Server {
public:
    BoundedHttpServer(std::chrono::milliseconds connectionDeadline, std::chrono::milliseconds ioTimeout, int workers);

    // Binds and listens with a backlog deep enough for many clients connecting at once. Port 0 picks a
    // free port. Returns the port, or -1.
    int Bind(const std::string& host, int port);

private:
    bool process_and_close_socket(socket_t sock) override;

    std::chrono::milliseconds connectionDeadline_;
    std::chrono::milliseconds ioTimeout_;
};

}  // namespace tycorra::server
