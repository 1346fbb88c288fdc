/*
 * Answers the hall of fame's HTTP requests: registrations posted as forms to the submission path,
 * and the ranking as a page or as JSON. Each request passes a method check and a per-address limit
 * per minute, one limit for registrations and one for page views, before the store is touched. A
 * registration must parse and carry a code matching the service's secret, and the store then says
 * whether it is new, a repeat, or a code under another name. A store failure becomes a 503 answer
 * and a line on standard error.
 */
#include "hall_of_fame_service.h"

#include <ctime>
#include <iostream>

#include "game/endgame/hall_of_fame_protocol.h"
#include "ranking_page.h"
#include "verification.h"

namespace tycorra::server {

namespace {

constexpr char kFormType[] = "application/x-www-form-urlencoded";
constexpr char kHtmlType[] = "text/html; charset=utf-8";
constexpr char kJsonType[] = "application/json";

// A plain text answer carries no extra headers.
HttpResponse Text(int status, const std::string& text) { return {status, "text/plain; charset=utf-8", text, {}}; }

HttpResponse Refused(int status, const std::string& reason) { return Text(status, "Refused: " + reason + ".\n"); }

HttpResponse MethodNotAllowed(const char* allowed) {
    // MethodNotAllowed("POST") answers 405 with "Refused: this address takes POST only." and an
    // Allow header of POST.
    HttpResponse response = Refused(405, std::string("this address takes ") + allowed + " only");
    response.headers.emplace_back("Allow", allowed);
    return response;
}

HttpResponse TooManyRequests() { return Refused(429, "too many requests from your address; please wait a minute"); }

// Both the root and /halloffame show the HTML ranking.
bool IsPage(const std::string& path) { return path == "/" || path == "/halloffame"; }

}  // namespace

// The rest of the list reads settings_, not the moved-from settings. A body over the limit gets
// 413 naming the limit, which is copied into the lambda when the service is built.
HallOfFameService::HallOfFameService(Store& store, ServiceSettings settings)
    : store_(store),
      settings_(std::move(settings)),
      registrations_(settings_.registrationsPerMinute),
      pageViews_(settings_.pageViewsPerMinute),
      http_(
          settings_.http, [this](const HttpRequest& request) { return Answer(request); },
          [max = settings_.http.maxBody] { return Refused(413, "the request is longer than " + std::to_string(max) + " bytes"); }) {}

int HallOfFameService::Start(const std::string& host, int port, std::string& error) { return http_.Start(host, port, error); }

void HallOfFameService::Stop() { http_.Stop(); }

HttpResponse HallOfFameService::Answer(const HttpRequest& request) {
    // The game escapes the dot of the path; the HTTP server has decoded it already.
    if (request.path == kSubmissionPath) {
        // Only POSTs count against the registration limit, and they are counted before the body is
        // read.
        if (request.method != "POST") return MethodNotAllowed("POST");
        if (!registrations_.Allow(request.clientAddress)) return TooManyRequests();
        return Registration(request);
    }
    const bool json = request.path == "/halloffame.json";
    // Unknown paths are refused before the method check, so they get 404 whatever the method.
    if (!json && !IsPage(request.path)) return Refused(404, "there is no such page");
    if (request.method != "GET" && request.method != "HEAD") return MethodNotAllowed("GET, HEAD");
    // The HTML page and the JSON ranking share one limit.
    if (!pageViews_.Allow(request.clientAddress)) return TooManyRequests();
    return json ? Ranking(RankingJson, kJsonType) : Ranking(RankingHtml, kHtmlType);
}

HttpResponse HallOfFameService::Registration(const HttpRequest& request) {
    // rfind at position 0 is a prefix test, so a form type followed by a charset still passes.
    if (request.contentType.rfind(kFormType, 0) != 0) return Refused(415, "the registration must be sent as a form");
    return Register(request.body);
}

HttpResponse HallOfFameService::Register(const std::string& body) {
    auto read = ReadSubmission(body);
    // An unreadable submission is refused with the status and reason ReadSubmission gives.
    if (auto* refusal = std::get_if<Refusal>(&read)) return Refused(refusal->status, refusal->reason);
    const Submission& submission = std::get<Submission>(read);
    if (!CodeMatches(submission, settings_.secret)) return Refused(403, "the verification code does not match this result");
    try {
        // The time stored is the server's own clock, not anything the client sent.
        switch (store_.Record({submission.name, submission.fortune, submission.code, std::time(nullptr)})) {
            case RecordOutcome::Stored:
                return Text(200, std::string(kSuccessWord) + ": your result is in the Tycorra II Hall of Fame.\n");
            case RecordOutcome::AlreadyStored:
                return Text(200, std::string(kSuccessWord) + ": this result was already registered; it counts once.\n");
            case RecordOutcome::CodeTaken:
                return Refused(409, "this code is already registered under another name");
        }
    } catch (const StoreUnavailable& e) {
        std::cerr << "tycorra-halloffame: " << e.what() << '\n';
    }
    // Reached when the store throws, and also for any outcome the switch does not list.
    return Refused(503, "the hall of fame cannot store results just now; please try again later");
}

// Names are escaped on the page; the policy also stops any script the page could ever carry.
HttpResponse HallOfFameService::Ranking(std::string (*render)(const std::vector<Entry>&), const char* type) {
    try {
        // The top kRankingSize entries are read from the store on every request, and no-cache
        // makes clients check again instead of reusing an old ranking.
        return {200,
                type,
                render(store_.Top(kRankingSize)),
                {{"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'"},
                 {"X-Content-Type-Options", "nosniff"},
                 {"Cache-Control", "no-cache"}}};
    } catch (const StoreUnavailable& e) {
        std::cerr << "tycorra-halloffame: " << e.what() << '\n';
        return Refused(503, "the hall of fame cannot be read just now");
    }
}

}  // namespace tycorra::server
