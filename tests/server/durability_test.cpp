// The server program killed without warning in the middle of a flood of registrations: after a
// restart every registration it acknowledged is there, and sending them all again, half of them to a
// second server process on the same database, adds none twice. On SQLite and on the PostgreSQL server
// named by TYCORRA_TEST_POSTGRES; and that PostgreSQL server restarted under the flood: once it is back,
// no registration is refused.

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "net/post_form.h"
#include "postgres_store.h"
#include "server_fixtures.h"
#include "sqlite_store.h"

namespace tycorra::server {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Clock = std::chrono::steady_clock;

// Sixteen clients registering distinct results with a server as fast as it answers, until stopped or
// out of results; every registration the server confirmed is kept.
class Flood {
public:
    explicit Flood(int port) {
        post_.port = port;
        post_.timeoutMs = 3000;
        for (int c = 0; c < 16; ++c) clients_.emplace_back([this, c] { Send(c); });
    }
    ~Flood() { Stop(); }
    void Stop() {
        stopped_ = true;
        for (auto& t : clients_)
            if (t.joinable()) t.join();
    }
    // Waits (20 s at most) until this many registrations are confirmed.
    bool WaitForAcknowledged(std::size_t count) {
        for (int i = 0; i < 400 && Acknowledged().size() < count; ++i) std::this_thread::sleep_for(50ms);
        return Acknowledged().size() >= count;
    }
    std::vector<std::string> Acknowledged() {
        std::lock_guard lock(mutex_);
        return acknowledged_;
    }
    int attempted() const { return attempted_; }
    // Refusals for want of the database among the requests sent after `since`.
    int UnavailableAfter(Clock::time_point since) {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count_if(unavailable_.begin(), unavailable_.end(), [&](auto t) { return t > since; }));
    }

private:
    void Send(int client) {
        for (int i = 0; i < 2000 && !stopped_; ++i) {
            const std::string body = GameForm("Client " + std::to_string(client), Money::FromWhole(200'000'000 + i),
                                              "D" + std::to_string(client) + "N" + std::to_string(i));
            ++attempted_;
            const auto sent = Clock::now();
            const net::PostReply reply = net::PostFormReply("127.0.0.1", kGamePath, body, post_);
            std::lock_guard lock(mutex_);
            if (reply.succeeded) acknowledged_.push_back(body);
            if (reply.status == 503) unavailable_.push_back(sent);
        }
    }

    net::PostSettings post_;
    std::atomic<bool> stopped_{false};
    std::atomic<int> attempted_{0};
    std::mutex mutex_;
    std::vector<std::string> acknowledged_;
    std::vector<Clock::time_point> unavailable_;
    std::vector<std::thread> clients_;
};

// Sends every registration again, alternately to two servers: each must be found already registered.
int MissingAfterResending(const std::vector<std::string>& bodies, int port, int secondPort) {
    net::PostSettings post;
    post.timeoutMs = 5000;
    int missing = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        post.port = i % 2 ? secondPort : port;
        const net::PostReply reply = net::PostFormReply("127.0.0.1", kGamePath, bodies[i], post);
        if (!reply.succeeded || reply.body.find("already registered") == std::string::npos) ++missing;
    }
    return missing;
}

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
        EmptyPostgres(connection);
        storeOptions = {"--postgres", connection};
        openStore = [c = std::string(connection)] { return std::make_unique<PostgresStore>(c, 1); };
    }

    TempFolder folder;
    std::vector<std::string> storeOptions;
    std::function<std::unique_ptr<Store>()> openStore;
};

TEST_P(Durability, EveryAcknowledgedRegistrationSurvivesAKillOnce) {
    auto server = std::make_unique<ServerProcess>(folder, storeOptions);
    Flood flood(server->port);
    ASSERT_TRUE(flood.WaitForAcknowledged(300)) << "the flood was too slow to reach the kill";
    server->Kill(SIGKILL);
    flood.Stop();
    const std::vector<std::string> acknowledged = flood.Acknowledged();
    ASSERT_LT(flood.attempted(), 16 * 2000) << "the flood was over before the kill";

    server = std::make_unique<ServerProcess>(folder, storeOptions);
    ServerProcess second(folder, storeOptions);
    std::unique_ptr<Store> store = openStore();
    const std::int64_t stored = store->Count();
    EXPECT_GE(stored, static_cast<std::int64_t>(acknowledged.size()));
    EXPECT_LE(stored, flood.attempted());
    EXPECT_EQ(MissingAfterResending(acknowledged, server->port, second.port), 0) << "acknowledged registrations lost in the kill";
    EXPECT_EQ(store->Count(), stored) << "a registration sent again was counted twice";
}

INSTANTIATE_TEST_SUITE_P(Stores, Durability, ::testing::Values("SQLite", "Postgres"), [](const auto& info) { return info.param; });

// The database server restarts while the flood goes on: every pooled connection breaks. Requests sent
// while it is down may be refused; once it is back, each connection is reset on its first failure and
// the statement tried again, so no request after the restart is refused, and nothing confirmed is lost.
TEST(PostgresRestart, NoRefusalOnceTheDatabaseIsBack) {
    const char* connection = std::getenv("TYCORRA_TEST_POSTGRES");
#ifdef TYCORRA_TEST_POSTGRES_RESTART
    const char* restart = TYCORRA_TEST_POSTGRES_RESTART;
#else
    const char* restart = nullptr;
#endif
    if (!connection || !restart) GTEST_SKIP() << "no private PostgreSQL server of the tests (scripts/install-deps.sh --tests)";
    EmptyPostgres(connection);
    TempFolder folder;
    ServerProcess server(folder, {"--postgres", connection});
    Flood flood(server.port);
    ASSERT_TRUE(flood.WaitForAcknowledged(200));
    ASSERT_EQ(std::system(restart), 0) << restart;
    const Clock::time_point back = Clock::now();
    const std::size_t beforeRestart = flood.Acknowledged().size();
    EXPECT_TRUE(flood.WaitForAcknowledged(beforeRestart + 300)) << "the flood did not go on after the restart";
    flood.Stop();

    EXPECT_EQ(flood.UnavailableAfter(back), 0) << "refused for want of the database after it was back";
    PostgresStore store(connection, 1);
    EXPECT_GE(store.Count(), static_cast<std::int64_t>(flood.Acknowledged().size()));
    EXPECT_EQ(MissingAfterResending(flood.Acknowledged(), server.port, server.port), 0);
}

}  // namespace
}  // namespace tycorra::server
