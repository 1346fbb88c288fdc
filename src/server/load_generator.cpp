// tycorra-halloffame-load: many clients registering distinct, valid results with a running
// hall-of-fame server as fast as it answers; prints the accepted registrations per second of every
// round and their median.
//
//   tycorra-halloffame-load --port 8080 --secret-file secret.txt --clients 50 --per-client 200 --rounds 5

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/endgame/submission.h"

using namespace tycorra;

namespace {

// Defaults for one load run; every field but run can be replaced by ReadOptions.
struct LoadOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string secret;
    int clients = 50;
    int perClient = 200;
    int rounds = 5;
    std::string run = std::to_string(std::random_device{}());  // keeps the codes of separate runs apart
};

// The game's own form for one distinct result.
std::string Request(const LoadOptions& o, int round, int client, int index, std::mt19937_64& random) {
    SubmissionSettings settings;
    settings.secret = o.secret;
    // Each request of a run gets its own installation id: run 42, round 0, client 3, index 7 give
    // "L42R0C3N7".
    settings.installationId = "L" + o.run + "R" + std::to_string(round) + "C" + std::to_string(client) + "N" + std::to_string(index);
    // The raw amount lies between 1,000,000,010,000 and 1,000,000,010,000 + 8,999,999,999,999.
    const Money fortune = Money::FromRaw(static_cast<std::int64_t>(1'000'000'010'000 + random() % 9'000'000'000'000));
    const std::string body = FormBody({{kNameField, "Load " + std::to_string(client)},
                                       {kFortuneField, fortune.ToPlainString()},
                                       {kCodeField, VerificationCode(fortune, settings)}});
    // HTTP/1.0 without keep-alive, so the server closes after its reply and the receive loop in
    // Post ends at end of stream.
    return "POST " + FormEncode(kSubmissionPath) + " HTTP/1.0\r\nHost: " + o.host +
           "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// One HTTP/1.0 exchange: true when the reply confirms the registration.
bool Post(const sockaddr_in& address, const std::string& request) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    timeval timeout{10, 0};
    // Ten-second timeouts on both directions end the exchange, counted as not accepted, when the
    // server stalls.
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    std::string reply;
    if (connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(s, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[1024];
        ssize_t n;
        while ((n = recv(s, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, static_cast<std::size_t>(n));
    }
    close(s);
    // "HTTP/1.x" is eight characters, so the status starts at offset 8: "HTTP/1.0 200 OK" matches
    // " 200 ". The success word must also appear in the reply.
    return reply.starts_with("HTTP/1.") && reply.compare(8, 5, " 200 ") == 0 && reply.find(kSuccessWord) != std::string::npos;
}

double Round(const LoadOptions& o, const sockaddr_in& address, int round) {
    std::vector<std::vector<std::string>> requests(o.clients);
    // Seeded with the round number, so the fortunes of a round repeat between runs, while the ids
    // still differ through run.
    std::mt19937_64 random(round);
    for (int c = 0; c < o.clients; ++c)
        for (int i = 0; i < o.perClient; ++i) requests[c].push_back(Request(o, round, c, i, random));
    std::atomic<long> accepted{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < o.clients; ++c)
        clients.emplace_back([&, c] {
            // Each client thread posts its own requests one after another; accepted is atomic
            // because all threads count into it.
            for (const std::string& request : requests[c])
                if (Post(address, request)) ++accepted;
        });
    for (auto& t : clients) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 10,000 accepted in 4 s give 2500 per second.
    const double rate = accepted / seconds;
    std::cout << "round " << round + 1 << ": " << accepted << " of " << o.clients * o.perClient << " accepted in " << seconds
              << " s, " << static_cast<long>(rate) << " per second\n";
    return rate;
}

bool ReadOptions(int argc, char** argv, LoadOptions& o) {
    // The environment's secret comes first; a later --secret-file replaces it.
    if (const char* secret = std::getenv("TYCORRA_HALLOFFAME_SECRET")) o.secret = secret;
    // Options come in pairs; invalid numbers read as 0 and are raised to 1 for the counts, while
    // the port is taken as given.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--host") o.host = value;
        else if (option == "--port") o.port = std::atoi(value.c_str());
        else if (option == "--clients") o.clients = std::max(1, std::atoi(value.c_str()));
        else if (option == "--per-client") o.perClient = std::max(1, std::atoi(value.c_str()));
        else if (option == "--rounds") o.rounds = std::max(1, std::atoi(value.c_str()));
        else if (option == "--secret-file") std::getline(std::ifstream(value), o.secret);
        else return false;
    }
    // An odd argc rejects a trailing option without a value: "--port" alone gives argc 2 and
    // false. A missing secret fails too.
    return argc % 2 == 1 && !o.secret.empty();
}

}  // namespace

int main(int argc, char** argv) {
    LoadOptions o;
    if (!ReadOptions(argc, argv, o)) {
        std::cerr << "Usage: tycorra-halloffame-load [--host 127.0.0.1] [--port N] [--clients 50] [--per-client 200]\n"
                     "                              [--rounds 5] --secret-file FILE (or TYCORRA_HALLOFFAME_SECRET)\n";
        return 2;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(o.port));
    // Only IPv4, because Post opens AF_INET sockets.
    if (inet_pton(AF_INET, o.host.c_str(), &address.sin_addr) != 1) {
        std::cerr << "tycorra-halloffame-load: the host must be an IPv4 address\n";
        return 2;
    }
    std::vector<double> rates;
    for (int r = 0; r < o.rounds; ++r) rates.push_back(Round(o, address, r));
    std::sort(rates.begin(), rates.end());
    // After sorting, index size/2 is the middle of five rounds (index 2). With four rounds it is
    // the higher of the two middle rates. rounds is at least 1, so rates is never empty.
    std::cout << "median: " << static_cast<long>(rates[rates.size() / 2]) << " accepted registrations per second with "
              << o.clients << " clients\n";
    return 0;
}
