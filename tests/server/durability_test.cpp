// The server program killed without warning in the middle of a flood of registrations: after a
// restart every registration it acknowledged is there, and sending them all again, half of them to a
// second server process on the same database, adds none twice. On SQLite and on the PostgreSQL server
// named by TYCORRA_TEST_POSTGRES.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include <libpq-fe.h>

#include "net/post_form.h"
#include "postgres_store.h"
#include "server_fixtures.h"
#include "sqlite_store.h"

extern char** environ;

namespace tycorra::server {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// The server program on a free loopback port, over the database the options name.
class ServerProcess {
public:
    ServerProcess(const TempFolder& folder, const std::vector<std::string>& storeOptions) {
        static int started = 0;
        const std::string portFile = folder / ("port" + std::to_string(++started));
        std::ofstream(folder / "secret") << kSecret << '\n';
        std::vector<std::string> args = {TYCORRA_HALLOFFAME_BIN, "--port", "0", "--port-file", portFile,
                                         "--secret-file", folder / "secret", "--rate-limit", "0"};
        args.insert(args.end(), storeOptions.begin(), storeOptions.end());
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

class Durability : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "SQLite") {
            const std::string database = folder / "halloffame.sqlite";
            storeOptions = {"--database", database};
            openStore = [database] { return std::make_unique<SqliteStore>(database); };
            return;
        }
        const char* connection = std::getenv("TYCORRA_TEST_POSTGRES");
        if (!connection) GTEST_SKIP() << "TYCORRA_TEST_POSTGRES is not set";
        PGconn* c = PQconnectdb(connection);
        ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
        PQclear(PQexec(c, "DROP TABLE IF EXISTS hall_of_fame"));
        PQfinish(c);
        storeOptions = {"--postgres", connection};
        openStore = [c = std::string(connection)] { return std::make_unique<PostgresStore>(c, 1); };
    }

    TempFolder folder;
    std::vector<std::string> storeOptions;
    std::function<std::unique_ptr<Store>()> openStore;
};

TEST_P(Durability, EveryAcknowledgedRegistrationSurvivesAKillOnce) {
    auto server = std::make_unique<ServerProcess>(folder, storeOptions);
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
    ASSERT_LT(attempted.load(), 16 * 500) << "the flood was over before the kill";

    server = std::make_unique<ServerProcess>(folder, storeOptions);
    ServerProcess second(folder, storeOptions);
    std::unique_ptr<Store> store = openStore();
    const std::int64_t stored = store->Count();
    EXPECT_GE(stored, static_cast<std::int64_t>(acknowledged.size()));
    EXPECT_LE(stored, attempted.load());
    int missing = 0;
    for (std::size_t i = 0; i < acknowledged.size(); ++i) {
        post.port = i % 2 ? second.port : server->port;
        const net::PostReply reply = net::PostFormReply("127.0.0.1", kGamePath, acknowledged[i], post);
        if (!reply.succeeded || reply.body.find("already registered") == std::string::npos) ++missing;
    }
    EXPECT_EQ(missing, 0) << "acknowledged registrations lost in the kill";
    EXPECT_EQ(store->Count(), stored) << "a registration sent again was counted twice";
}

INSTANTIATE_TEST_SUITE_P(Stores, Durability, ::testing::Values("SQLite", "Postgres"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tycorra::server
