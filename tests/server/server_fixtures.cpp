/*
 * Implements the helpers the server tests share: temporary folders, registration forms carrying
 * the code the game computes, an in-process service or a spawned server program, direct PostgreSQL
 * statements, and raw loopback sockets. A ServerProcess writes the test secret into its folder,
 * hands the program its own port file and waits until the program writes its port there. Tests
 * then talk to it through Exchange or RawConnection and read the answer with StatusOf.
 * RawConnection binds to a chosen 127.x address, so each test can look to the server like a
 * different client.
 */
#include "server_fixtures.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>

extern char** environ;

#include "game/endgame/submission.h"

namespace tycorra::server::testing {

const std::string kGamePath = FormEncode(kSubmissionPath);

// Two random numbers in the name keep the folders of parallel runs apart; create_directories also
// makes any missing parents.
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

// The same Money value goes into the fortune field and into the code, so the code always covers
// exactly the fortune sent; only a different `secret` makes them disagree.
std::string GameForm(const std::string& name, Money fortune, const std::string& installationId, const std::string& secret) {
    return FormBody({{"name", name}, {"fortune", fortune.ToPlainString()}, {"code", GameCode(fortune, installationId, secret)}});
}

ServiceSettings TestSettings() {
    ServiceSettings settings;
    settings.secret = kSecret;
    // Zero budgets, as RateLimiter(0) lets every request through; tests that need a limit set
    // their own.
    settings.registrationsPerMinute = 0;
    settings.pageViewsPerMinute = 0;
    settings.http.threads = 8;
    // Short limits, so that a request the server gives up on does not hold the test for long.
    settings.http.requestDeadline = std::chrono::seconds(3);
    settings.http.idle = std::chrono::seconds(1);
    return settings;
}

RunningService::RunningService(Store& store, ServiceSettings settings) : service_(store, std::move(settings)) {
    std::string error;
    // Port 0 lets the system choose a free port, which Start returns; zero or less is treated as
    // failure, with the reason in `error`.
    port_ = service_.Start("127.0.0.1", 0, error);
    if (port_ <= 0) throw std::runtime_error("cannot start the test server: " + error);
}

RunningService::~RunningService() { service_.Stop(); }

ServerProcess::ServerProcess(const TempFolder& folder, const std::vector<std::string>& options) {
    // The counter gives every process started by this test binary its own port file, so two
    // servers sharing a folder never read each other's port.
    static int started = 0;
    const std::string portFile = folder / ("port" + std::to_string(++started));
    std::ofstream(folder / "secret") << kSecret << '\n';
    std::vector<std::string> args = {TYCORRA_HALLOFFAME_BIN, "--port", "0", "--port-file", portFile, "--secret-file", folder / "secret",
                                     "--rate-limit", "0", "--page-rate-limit", "0"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) throw std::runtime_error("cannot start the server");
    // Up to 20 s: the machine may be busy.
    for (int i = 0; i < 400 && port == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Until the server has written the file the read fails and port stays 0, so polling goes
        // on.
        std::ifstream(portFile) >> port;
    }
    // A constructor that throws runs no destructor, so the child is killed and reaped here.
    if (port == 0) {
        Kill(SIGKILL);
        throw std::runtime_error("the server did not start");
    }
}

ServerProcess::~ServerProcess() {
    // Kill sets pid_ to -1, so a server the test has already killed gets no second signal.
    if (pid_ > 0) Kill(SIGTERM);
}

// waitpid blocks until the process has exited and reaps it, so a server started next finds the old
// one gone.
void ServerProcess::Kill(int signal) {
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::size_t PeakResidentBytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;  // given in kB
    return 0;
}

void RunPostgres(const std::string& connection, const std::string& statements) {
    PGconn* c = PQconnectdb(connection.c_str());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    PGresult* result = PQexec(c, statements.c_str());
    EXPECT_TRUE(PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK)
        << statements << ": " << PQerrorMessage(c);
    PQclear(result);
    PQfinish(c);
}

// Raising the notice level to warning keeps drops of tables that do not exist yet from printing
// notices.
void EmptyPostgres(const std::string& connection) { RunPostgres(connection, "SET client_min_messages = warning; DROP TABLE IF EXISTS hall_of_fame, schema_version"); }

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
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the test binary.
        send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        char buffer[4096];
        ssize_t n;
        while ((n = recv(s, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, static_cast<std::size_t>(n));
    }
    close(s);
    return reply;
}

// Binding to `from` with port 0 takes a free port on that loopback address; connected is false if
// either the bind or the connect fails.
RawConnection::RawConnection(int port, const std::string& from, const std::string& to) {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, to.c_str(), &address.sin_addr);
    connected = bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

RawConnection::~RawConnection() { close(socket_); }

bool RawConnection::Send(const std::string& bytes) {
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds wait) {
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
    timeval timeout{static_cast<time_t>(micro / 1'000'000), static_cast<suseconds_t>(micro % 1'000'000)};
    // The timeout applies to each recv, so a server that keeps sending can hold this longer than
    // `wait`. A timeout yields false; 1,500 ms becomes {1 s, 500,000 µs}.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    char buffer[4096];
    ssize_t n;
    while ((n = recv(socket_, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, static_cast<std::size_t>(n));
    return n == 0 || (n < 0 && errno == ECONNRESET);
}

std::string RawHttpRequest(const std::string& method, const std::string& path, const std::string& body, const std::string& contentType) {
    return method + " " + path + " HTTP/1.0\r\nContent-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

int StatusOf(const std::string& reply) {
    // In "HTTP/1.1 200 OK" the code sits at offsets 9 to 11. Replies shorter than 12 bytes or not
    // starting with HTTP/ give 0, and atoi also gives 0 for non-digits.
    if (reply.size() < 12 || reply.compare(0, 5, "HTTP/") != 0) return 0;
    return std::atoi(reply.substr(9, 3).c_str());
}

}  // namespace tycorra::server::testing
