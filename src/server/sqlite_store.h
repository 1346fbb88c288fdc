#pragma once
// The hall of fame in one SQLite file, in write-ahead-log mode.

#include <condition_variable>
#include <exception>
#include <mutex>

#include "store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tycorra::server {

struct SqliteOptions {
    // "full" syncs the log at every commit (survives a power cut); "normal" syncs at checkpoints only,
    // which still keeps every commit through a crash or kill of the server process.
    bool syncEveryCommit = true;
};

class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::string& path, SqliteOptions options = {});
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    RecordOutcome Record(const Entry& entry) override;
    std::vector<Entry> Top(int count) override;
    std::int64_t Count() override;

private:
    // A registration waiting for the next commit.
    struct Pending {
        const Entry* entry;
        RecordOutcome outcome = RecordOutcome::Stored;
        std::exception_ptr failure;
        bool done = false;
    };

    class Schema;
    sqlite3* Open(const std::string& path);
    void MigrateSchema();
    void Close();
    void Execute(sqlite3* db, const char* statement);
    sqlite3_stmt* Prepare(sqlite3* db, const std::string& statement);
    [[noreturn]] void Fail(sqlite3* db, const std::string& what);
    void WriteBatch(const std::vector<Pending*>& batch);
    RecordOutcome WriteOne(const Entry& entry);

    // Writes: whichever waiting thread finds no commit in progress takes every registration queued
    // so far and stores them in one transaction, so one sync to disk serves a whole group.
    std::mutex writeMutex_;
    std::condition_variable written_;
    std::vector<Pending*> queue_;
    bool committing_ = false;
    sqlite3* writer_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* nameOfCode_ = nullptr;

    // Reads have a connection of their own: in WAL mode they never wait for a commit.
    std::mutex readMutex_;
    sqlite3* reader_ = nullptr;
};

}  // namespace tycorra::server
