// Both stores keep every result once under its code, rank by fortune, and stay right with many
// threads (and, for PostgreSQL, many server processes) registering at once. The PostgreSQL cases run
// against the server whose connection string is in TYCORRA_TEST_POSTGRES.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

#include <sqlite3.h>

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

// Runs statements on the database directly, as another program would.
using RawSql = std::function<void(const std::string&)>;

class StoreContract : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "SQLite") {
            const std::string path = folder / "halloffame.sqlite";
            open = [path] { return std::make_unique<SqliteStore>(path); };
            raw = [path](const std::string& statements) {
                sqlite3* db = nullptr;
                ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
                EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
                sqlite3_close(db);
            };
        } else {
            const char* connection = std::getenv("TYCORRA_TEST_POSTGRES");
            if (!connection) GTEST_SKIP() << "TYCORRA_TEST_POSTGRES is not set";
            testing::EmptyPostgres(connection);
            open = [c = std::string(connection)] { return std::make_unique<PostgresStore>(c, 8); };
            raw = [c = std::string(connection)](const std::string& statements) { testing::RunPostgres(c, statements); };
        }
        store = open();
    }
    TempFolder folder;
    StoreMaker open;
    RawSql raw;
    std::unique_ptr<Store> store;
};

// A database the first servers made, before the schema had a version: its table is taken as it is, and
// its results stay.
TEST_P(StoreContract, ADatabaseOfTheFirstServersIsTakenAsItIs) {
    store.reset();
    raw("DROP TABLE schema_version; DROP TABLE hall_of_fame;"
        "CREATE TABLE hall_of_fame (id " + std::string(GetParam() == "SQLite" ? "INTEGER PRIMARY KEY" : "BIGSERIAL PRIMARY KEY") +
        ", code TEXT NOT NULL UNIQUE, name TEXT NOT NULL, fortune BIGINT NOT NULL, accepted_at BIGINT NOT NULL);"
        "INSERT INTO hall_of_fame (code, name, fortune, accepted_at) VALUES ('OLD-1', 'Early', 3000000000000, 1700000000)");
    store = open();
    EXPECT_EQ(store->Record(MakeEntry("Early", 300'000'000, "OLD-1")), RecordOutcome::AlreadyStored);
    EXPECT_EQ(store->Record(MakeEntry("Late", 200'000'000, "NEW-1")), RecordOutcome::Stored);
    ASSERT_EQ(store->Top(5).size(), 2u);
    EXPECT_EQ(store->Top(5)[0].name, "Early");
}

// A database a newer server has moved on is refused, so that this server never writes into a layout
// it does not know.
TEST_P(StoreContract, ADatabaseOfANewerServerIsRefused) {
    raw("UPDATE schema_version SET version = 99");
    try {
        open();
        ADD_FAILURE() << "a database at version 99 was opened";
    } catch (const StoreUnavailable& e) {
        EXPECT_NE(std::string(e.what()).find("schema version 99"), std::string::npos) << e.what();
    }
}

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

// The database server drops every connection of the pool (as a restart does): each is reset on its
// first failure and the statement tried again, so no caller sees the failure.
TEST(PostgresStore, BrokenConnectionsAreResetAndTriedAgain) {
    const char* connection = std::getenv("TYCORRA_TEST_POSTGRES");
    if (!connection) GTEST_SKIP() << "TYCORRA_TEST_POSTGRES is not set";
    testing::EmptyPostgres(connection);
    PostgresStore store(connection, 3);
    ASSERT_EQ(store.Record(MakeEntry("Before", 300'000'000, "B-1")), RecordOutcome::Stored);
    testing::RunPostgres(connection, "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                     "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(store.Record(MakeEntry("After", 300'000'000, "A-" + std::to_string(i))), RecordOutcome::Stored);
    EXPECT_EQ(store.Count(), 4);
}

TEST(PostgresStore, AnUnreachableServerIsAClearFailure) {
    EXPECT_THROW(PostgresStore("host=/nonexistent-folder dbname=none connect_timeout=2", 1), StoreUnavailable);
}

TEST(SqliteStore, AnUnwritableFileIsAClearFailure) {
    EXPECT_THROW(SqliteStore("/nonexistent-folder/halloffame.sqlite"), StoreUnavailable);
}

}  // namespace
}  // namespace tycorra::server
