#pragma once
// The hall-of-fame web service: the game's registration form, the ranking page and the ranking as JSON.

#include <string>

#include "http_server.h"
#include "rate_limiter.h"
#include "store.h"
#include "submission_form.h"

namespace tycorra::server {

struct ServiceSettings {
    std::string secret;              // shared with the game; checks the verification codes
    // Per client address, each with a budget of its own, so that reloading the page never costs a
    // player the registration of a result. 0: no limit.
    int registrationsPerMinute = 60;
    int pageViewsPerMinute = 120;
    HttpLimits http;
};

class HallOfFameService {
public:
    HallOfFameService(Store& store, ServiceSettings settings);

    // Listens and serves from the HTTP server's threads until Stop. Port 0 picks a free port. Returns
    // the port, or -1 with the reason in `error`.
    int Start(const std::string& host, int port, std::string& error);
    void Stop();

    // The answer to a registration form's body; public so that it can be checked without a network.
    HttpResponse Register(const std::string& body);

private:
    HttpResponse Answer(const HttpRequest& request);
    HttpResponse Registration(const HttpRequest& request);
    HttpResponse Ranking(std::string (*render)(const std::vector<Entry>&), const char* type);

    Store& store_;
    ServiceSettings settings_;
    RateLimiter registrations_;
    RateLimiter pageViews_;
    HttpServer http_;
};

}  // namespace tycorra::server
