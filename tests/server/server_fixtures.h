#pragma once
// What the hall-of-fame server's tests share: a private folder, the game's own registration form, a
// service running on the loopback address, and raw exchanges for clients that misbehave.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "game/core/money.h"
#include "hall_of_fame_service.h"

namespace tycorra::server::testing {

inline constexpr char kSecret[] = "the secret the game and the server share";
// The registration path exactly as the game sends it, its dot escaped.
extern const std::string kGamePath;

// A fresh folder, removed with its contents at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The body the game sends for this result, with the code the game computes under `secret`.
std::string GameForm(const std::string& name, Money fortune, const std::string& installationId, const std::string& secret = kSecret);
std::string GameCode(Money fortune, const std::string& installationId, const std::string& secret = kSecret);

// The service on 127.0.0.1 and a free port, serving until the end of the test.
class RunningService {
public:
    RunningService(Store& store, ServiceSettings settings);
    ~RunningService();
    int port() const { return port_; }

private:
    HallOfFameService service_;
    int port_ = -1;
};

ServiceSettings TestSettings();

// The server program (TYCORRA_HALLOFFAME_BIN) on 127.0.0.1 and a free port, with the test's secret and
// no rate limits, over the database the options name; stopped with SIGTERM at the end.
class ServerProcess {
public:
    ServerProcess(const TempFolder& folder, const std::vector<std::string>& options);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    void Kill(int signal);
    pid_t pid() const { return pid_; }
    int port = 0;

private:
    pid_t pid_ = -1;
};

// The server's peak resident memory so far, from /proc, in bytes.
std::size_t PeakResidentBytes(pid_t pid);

// Runs statements on the PostgreSQL server of the connection string; a failure fails the test.
void RunPostgres(const std::string& connection, const std::string& statements);
// Removes the hall of fame's tables, so that a test starts from an empty database.
void EmptyPostgres(const std::string& connection);

// Sends the bytes to the port as they are and returns everything the server answers before it closes
// the connection (at most a few seconds).
std::string Exchange(int port, const std::string& bytes);
// A raw connection to the port on the address `to`, for clients that take their time or never stop, made
// from the loopback address `from`: as the server sees it, another machine.
class RawConnection {
public:
    explicit RawConnection(int port, const std::string& from = "127.0.0.1", const std::string& to = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    // False once the server has closed the connection.
    bool Send(const std::string& bytes);
    // Reads what the server answers into `reply` until it closes the connection or the wait is over;
    // true when it closed (or reset) it.
    bool ClosedWithin(std::chrono::milliseconds wait);
    bool connected = false;
    std::string reply;

private:
    int socket_ = -1;
};

// A complete HTTP/1.0 request.
std::string RawHttpRequest(const std::string& method, const std::string& path, const std::string& body,
                        const std::string& contentType = "application/x-www-form-urlencoded");
// The status of a raw HTTP reply, 0 when there is none.
int StatusOf(const std::string& reply);

}  // namespace tycorra::server::testing
