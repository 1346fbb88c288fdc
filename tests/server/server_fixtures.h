#pragma once
// What the hall-of-fame server's tests share: a private folder, the game's own registration form, a
// service running on the loopback address, and raw exchanges for clients that misbehave.

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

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

// The service on 127.0.0.1 and a free port, serving from a thread until the end of the test.
class RunningService {
public:
    RunningService(Store& store, ServiceSettings settings);
    ~RunningService();
    int port() const { return port_; }

private:
    HallOfFameService service_;
    int port_ = -1;
    std::thread thread_;
};

ServiceSettings TestSettings();

// Sends the bytes to the port as they are and returns everything the server answers before it closes
// the connection (at most a few seconds).
std::string Exchange(int port, const std::string& bytes);
// A complete HTTP/1.0 request.
std::string HttpRequest(const std::string& method, const std::string& path, const std::string& body,
                        const std::string& contentType = "application/x-www-form-urlencoded");
// The status of a raw HTTP reply, 0 when there is none.
int StatusOf(const std::string& reply);

}  // namespace tycorra::server::testing
