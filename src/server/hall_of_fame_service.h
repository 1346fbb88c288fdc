#pragma once
// The hall-of-fame web service: the game's registration form, the ranking page and the ranking as JSON.

#include <chrono>
#include <memory>
#include <string>

#include "bounded_http_server.h"
#include "rate_limiter.h"
#include "store.h"
#include "submission_form.h"

namespace tycorra::server {

struct ServiceSettings {
    std::string secret;                 // shared with the game; checks the verification codes
    int requestsPerMinute = 60;         // per client address; 0: no limit
    int workers = 16;                   // requests handled at once
    std::chrono::milliseconds connectionDeadline{10'000};  // the whole request, however slowly it comes
    std::chrono::milliseconds ioTimeout{5'000};            // the longest silence while reading or writing
    std::size_t maxBodyBytes = 1024;    // the game's form is a few hundred bytes at most
};

class HallOfFameService {
public:
    HallOfFameService(Store& store, ServiceSettings settings);

    // Port 0 picks a free port. Returns the port, or -1 when the address cannot be bound.
    int Bind(const std::string& host, int port);
    // Serves until Stop.
    void Run();
    void Stop();

    // The reply to a registration form, as the route gives it; public so that it can be checked
    // without a network.
    struct Reply {
        int status;
        std::string text;
    };
    Reply Register(const std::string& body);

private:
    void Routes();

    Store& store_;
    ServiceSettings settings_;
    RateLimiter limiter_;
    BoundedHttpServer http_;
};

}  // namespace tycorra::server
