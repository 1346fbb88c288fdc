// Both stores keep every result once under its code, rank by fortune, and stay right with many
// threads (and, for PostgreSQL, many server processes) registering at once. The PostgreSQL cases run
// against the server whose connection string is in TYCORRA_TEST_POSTGRES.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

#include <libpq-fe.h>

#include "postgres_store.h"
#include "server_fixtures.h"
#include "sqlite_store.h"

namespace tycorra::server {
namespace {

using testing::TempFolder;

Entry MakeEntry(const std::string& name, std::int64_t fortune, const std::string& code, std::int64_t at = 1'765'584'000) {
    return {name, Money::FromWhole(fortune), code, at};
}

// Opens a store on the same data as every other store of the test, as a second server process would.
using StoreMaker = std::function<std::unique_ptr<Store>()>;

class StoreContract : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "SQLite") {
            const std::string path = folder / "halloffame.sqlite";
            open = [path] { return std::make_unique<SqliteStore>(path); };
        } else {
            const char* connection = std::getenv("TYCORRA_TEST_POSTGRES");
            if (!connection) GTEST_SKIP() << "TYCORRA_TEST_POSTGRES is not set";
            EmptyPostgres(connection);
            open = [c = std::string(connection)] { return std::make_unique<PostgresStore>(c, 8); };
        }
        store = open();
    }
    static void EmptyPostgres(const char* connection) {
        PGconn* c = PQconnectdb(connection);
        ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
        PQclear(PQexec(c, "DROP TABLE IF EXISTS hall_of_fame"));
        PQfinish(c);
    }

    TempFolder folder;
    StoreMaker open;
    std::unique_ptr<Store> store;
};

TEST_P(StoreContract, EachCodeOnceAndASecondNameRefused) {
    EXPECT_EQ(store->Record(MakeEntry("Ann", 300'000'000, "A-1")), RecordOutcome::Stored);
    EXPECT_EQ(store->Record(MakeEntry("Ann", 300'000'000, "A-1")), RecordOutcome::AlreadyStored);
    EXPECT_EQ(store->Record(MakeEntry("Eve", 300'000'000, "A-1")), RecordOutcome::CodeTaken);
    EXPECT_EQ(store->Record(MakeEntry("Ann", 300'000'000, "A-2")), RecordOutcome::Stored) << "same name and fortune, another code";
    EXPECT_EQ(store->Count(), 2);
    const auto top = store->Top(10);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].name, "Ann");
}

TEST_P(StoreContract, RanksByFortuneThenByDateAndKeepsNamesAsSent) {
    store->Record(MakeEntry("Low", 150'000'000, "C-1"));
    store->Record({"Fr\xC3\xA9" "d <b>'; DROP TABLE hall_of_fame; --", Money::FromRaw(9'000'000'000'001), "C-2", 1'765'584'000});
    store->Record(MakeEntry("Tie later", 500'000'000, "C-3", 1'765'584'100));
    store->Record(MakeEntry("Tie first", 500'000'000, "C-4", 1'765'584'000));
    const auto top = store->Top(3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].name, "Fr\xC3\xA9" "d <b>'; DROP TABLE hall_of_fame; --");
    EXPECT_EQ(top[0].fortune, Money::FromRaw(9'000'000'000'001));
    EXPECT_EQ(top[0].code, "C-2");
    EXPECT_EQ(top[1].name, "Tie first");
    EXPECT_EQ(top[1].acceptedAt, 1'765'584'000);
    EXPECT_EQ(top[2].name, "Tie later");
    EXPECT_EQ(store->Count(), 4);
}

TEST_P(StoreContract, ManyThreadsAndASecondServerStoreEachResultOnce) {
    std::unique_ptr<Store> second = open();
    std::atomic<int> stored{0}, already{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            Store& s = t % 2 ? *second : *store;
            for (int i = 0; i < 50; ++i) {
                // Every code is sent by two threads, one on each "server".
                auto outcome = s.Record(MakeEntry("Racer", 200'000'000 + i, "R-" + std::to_string(t / 2) + "-" + std::to_string(i)));
                (outcome == RecordOutcome::Stored ? stored : already)++;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(stored, 200);
    EXPECT_EQ(already, 200);
    EXPECT_EQ(store->Count(), 200);
    EXPECT_EQ(second->Count(), 200);
}

TEST_P(StoreContract, ResultsOutliveTheStore) {
    store->Record(MakeEntry("Kept", 400'000'000, "K-1"));
    store.reset();
    store = open();
    EXPECT_EQ(store->Record(MakeEntry("Kept", 400'000'000, "K-1")), RecordOutcome::AlreadyStored);
    ASSERT_EQ(store->Top(1).size(), 1u);
    EXPECT_EQ(store->Top(1)[0].name, "Kept");
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::Values("SQLite", "Postgres"),
                         [](const auto& info) { return info.param; });

TEST(PostgresStore, AnUnreachableServerIsAClearFailure) {
    EXPECT_THROW(PostgresStore("host=/nonexistent-folder dbname=none connect_timeout=2", 1), StoreUnavailable);
}

TEST(SqliteStore, AnUnwritableFileIsAClearFailure) {
    EXPECT_THROW(SqliteStore("/nonexistent-folder/halloffame.sqlite"), StoreUnavailable);
}

}  // namespace
}  // namespace tycorra::server
