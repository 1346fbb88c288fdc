// The server program killed without warning in the middle of a flood of registrations: after a
// restart every registration it acknowledged is there, and sending them all again adds none twice.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "net/post_form.h"
#include "server_fixtures.h"
#include "sqlite_store.h"

extern char** environ;

namespace tycorra::server {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// The server program on a free loopback port, over the given SQLite file.
class ServerProcess {
public:
    ServerProcess(const TempFolder& folder, const std::string& database) {
        const std::string portFile = folder / "port";
        std::filesystem::remove(portFile);
        std::ofstream(folder / "secret") << kSecret << '\n';
        std::vector<std::string> args = {TYCORRA_HALLOFFAME_BIN, "--port", "0", "--port-file", portFile, "--database", database,
                                         "--secret-file", folder / "secret", "--rate-limit", "0"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) throw std::runtime_error("cannot start the server");
        for (int i = 0; i < 200 && port == 0; ++i) {
            std::this_thread::sleep_for(50ms);
            std::ifstream(portFile) >> port;
        }
        if (port == 0) throw std::runtime_error("the server did not start");
    }
    ~ServerProcess() {
        if (pid_ > 0) Kill(SIGTERM);
    }
    void Kill(int signal) {
        kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    int port = 0;

private:
    pid_t pid_ = -1;
};

TEST(Durability, EveryAcknowledgedRegistrationSurvivesAKillOnce) {
    TempFolder folder;
    const std::string database = folder / "halloffame.sqlite";
    auto server = std::make_unique<ServerProcess>(folder, database);
    net::PostSettings post;
    post.port = server->port;
    post.timeoutMs = 3000;

    std::mutex mutex;
    std::vector<std::string> acknowledged;
    std::atomic<int> attempted{0};
    std::atomic<bool> killed{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < 16; ++c)
        clients.emplace_back([&, c] {
            for (int i = 0; i < 500; ++i) {
                const std::string body = GameForm("Client " + std::to_string(c), Money::FromWhole(200'000'000 + i),
                                                  "D" + std::to_string(c) + "N" + std::to_string(i));
                ++attempted;
                if (net::PostFormReply("127.0.0.1", kGamePath, body, post).succeeded) {
                    std::lock_guard lock(mutex);
                    acknowledged.push_back(body);
                } else if (killed) {
                    return;
                }
            }
        });
    for (int i = 0; i < 400; ++i) {
        {
            std::lock_guard lock(mutex);
            if (acknowledged.size() >= 300) break;
        }
        std::this_thread::sleep_for(50ms);
    }
    server->Kill(SIGKILL);
    killed = true;
    for (auto& t : clients) t.join();
    ASSERT_GE(acknowledged.size(), 300u) << "the flood was too slow to reach the kill";

    server = std::make_unique<ServerProcess>(folder, database);
    post.port = server->port;
    SqliteStore store(database);
    const std::int64_t stored = store.Count();
    EXPECT_GE(stored, static_cast<std::int64_t>(acknowledged.size()));
    EXPECT_LE(stored, attempted.load());
    int missing = 0;
    for (const std::string& body : acknowledged) {
        const net::PostReply reply = net::PostFormReply("127.0.0.1", kGamePath, body, post);
        if (!reply.succeeded || reply.body.find("already registered") == std::string::npos) ++missing;
    }
    EXPECT_EQ(missing, 0) << "acknowledged registrations lost in the kill";
    EXPECT_EQ(store.Count(), stored) << "a registration sent again was counted twice";
}

}  // namespace
}  // namespace tycorra::server
