#include "server_fixtures.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <stdexcept>

#include "game/endgame/submission.h"

namespace tycorra::server::testing {

const std::string kGamePath = FormEncode(kSubmissionPath);

TempFolder::TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("tycorra-halloffame-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string GameCode(Money fortune, const std::string& installationId, const std::string& secret) {
    SubmissionSettings settings;
    settings.installationId = installationId;
    settings.secret = secret;
    return VerificationCode(fortune, settings);
}

std::string GameForm(const std::string& name, Money fortune, const std::string& installationId, const std::string& secret) {
    return FormBody({{"name", name}, {"fortune", fortune.ToPlainString()}, {"code", GameCode(fortune, installationId, secret)}});
}

ServiceSettings TestSettings() {
    ServiceSettings settings;
    settings.secret = kSecret;
    settings.requestsPerMinute = 0;
    settings.workers = 8;
    // Short limits, so that a request the server gives up on does not hold the test for long.
    settings.connectionDeadline = std::chrono::seconds(3);
    settings.ioTimeout = std::chrono::seconds(1);
    return settings;
}

RunningService::RunningService(Store& store, ServiceSettings settings) : service_(store, std::move(settings)) {
    port_ = service_.Bind("127.0.0.1", 0);
    if (port_ <= 0) throw std::runtime_error("cannot bind the test server");
    thread_ = std::thread([this] { service_.Run(); });
}

RunningService::~RunningService() {
    service_.Stop();
    thread_.join();
}

std::string Exchange(int port, const std::string& bytes) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{5, 0};
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        char buffer[4096];
        ssize_t n;
        while ((n = recv(s, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, static_cast<std::size_t>(n));
    }
    close(s);
    return reply;
}

std::string HttpRequest(const std::string& method, const std::string& path, const std::string& body, const std::string& contentType) {
    return method + " " + path + " HTTP/1.0\r\nContent-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

int StatusOf(const std::string& reply) {
    if (reply.size() < 12 || reply.compare(0, 5, "HTTP/") != 0) return 0;
    return std::atoi(reply.substr(9, 3).c_str());
}

}  // namespace tycorra::server::testing
