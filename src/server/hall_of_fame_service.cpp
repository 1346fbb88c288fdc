#include "hall_of_fame_service.h"

#include <ctime>
#include <iostream>

#include "game/endgame/submission.h"
#include "ranking_page.h"
#include "verification.h"

namespace tycorra::server {

namespace {

// The game counts a registration as done when the reply holds this word, spelt so; no refusal may
// ever contain it.
constexpr char kSuccessWord[] = "Succeded";

constexpr char kFormType[] = "application/x-www-form-urlencoded";

void SetText(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain; charset=utf-8");
}

// The game's path as a route; the game escapes its dot as %2E, and either spelling is taken.
std::string RegistrationRoute() {
    std::string pattern;
    for (char c : std::string(kSubmissionPath)) pattern += c == '.' ? std::string(R"((\.|%2[Ee]))") : std::string(1, c);
    return pattern;
}

std::string RefusalText(const std::string& reason) { return "Refused: " + reason + ".\n"; }

// Names are escaped on the page; this policy also stops any script the page could ever carry.
void SetPage(httplib::Response& res, const std::string& body, const char* type) {
    res.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Cache-Control", "no-cache");
    res.set_content(body, type);
}

}  // namespace

HallOfFameService::HallOfFameService(Store& store, ServiceSettings settings)
    : store_(store),
      settings_(std::move(settings)),
      limiter_(settings_.requestsPerMinute),
      http_(settings_.connectionDeadline, settings_.ioTimeout, settings_.workers) {
    Routes();
}

int HallOfFameService::Bind(const std::string& host, int port) { return http_.Bind(host, port); }

void HallOfFameService::Run() { http_.listen_after_bind(); }

void HallOfFameService::Stop() { http_.stop(); }

HallOfFameService::Reply HallOfFameService::Register(const std::string& body) {
    auto read = ReadSubmission(body);
    if (auto* refusal = std::get_if<Refusal>(&read)) return {refusal->status, RefusalText(refusal->reason)};
    const Submission& submission = std::get<Submission>(read);
    if (!CodeMatches(submission, settings_.secret)) return {403, RefusalText("the verification code does not match this result")};
    try {
        switch (store_.Record({submission.name, submission.fortune, submission.code, std::time(nullptr)})) {
            case RecordOutcome::Stored:
                return {200, std::string(kSuccessWord) + ": your result is in the Tycorra II Hall of Fame.\n"};
            case RecordOutcome::AlreadyStored:
                return {200, std::string(kSuccessWord) + ": this result was already registered; it counts once.\n"};
            case RecordOutcome::CodeTaken:
                return {409, RefusalText("this code is already registered under another name")};
        }
    } catch (const StoreUnavailable& e) {
        std::cerr << "tycorra-halloffame: " << e.what() << '\n';
    }
    return {503, RefusalText("the hall of fame cannot store results just now; please try again later")};
}

void HallOfFameService::Routes() {
    http_.set_payload_max_length(settings_.maxBodyBytes);
    http_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (limiter_.Allow(req.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
        SetText(res, 429, RefusalText("too many requests from your address; please wait a minute"));
        return httplib::Server::HandlerResponse::Handled;
    });
    http_.Post(RegistrationRoute(), [this](const httplib::Request& req, httplib::Response& res) {
        if (req.get_header_value("Content-Type").rfind(kFormType, 0) != 0) {
            SetText(res, 415, RefusalText("the registration must be sent as a form"));
            return;
        }
        Reply reply = Register(req.body);
        SetText(res, reply.status, reply.text);
    });
    auto ranking = [this](std::string (*render)(const std::vector<Entry>&), const char* type) {
        return [this, render, type](const httplib::Request&, httplib::Response& res) {
            try {
                SetPage(res, render(store_.Top(kRankingSize)), type);
            } catch (const StoreUnavailable& e) {
                std::cerr << "tycorra-halloffame: " << e.what() << '\n';
                SetText(res, 503, RefusalText("the hall of fame cannot be read just now"));
            }
        };
    };
    http_.Get("/", ranking(RankingHtml, "text/html; charset=utf-8"));
    http_.Get("/halloffame", ranking(RankingHtml, "text/html; charset=utf-8"));
    http_.Get("/halloffame.json", ranking(RankingJson, "application/json"));
    http_.set_error_handler([this](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        if (res.status == 413)
            SetText(res, 413, RefusalText("the request is longer than " + std::to_string(settings_.maxBodyBytes) + " bytes"));
        else if (res.status == 404)
            SetText(res, 404, RefusalText("there is no such page"));
        else
            SetText(res, res.status, RefusalText("the request cannot be read"));
    });
}

}  // namespace tycorra::server
