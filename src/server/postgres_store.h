#pragma once
// The hall of fame in PostgreSQL: several server processes, on one machine or many, share one table.
// The table's unique code keeps every result once whichever process receives it.

#include <condition_variable>
#include <mutex>
#include <vector>

#include "store.h"

struct pg_conn;

namespace tycorra::server {

class PostgresStore final : public Store {
public:
    // connectionString: a libpq connection string or URI. Opens `connections` connections, one per
    // request in flight.
    PostgresStore(const std::string& connectionString, int connections);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

    RecordOutcome Record(const Entry& entry) override;
    std::vector<Entry> Top(int count) override;
    std::int64_t Count() override;

private:
    class Lease;
    pg_conn* Connect();
    void MigrateSchema(pg_conn* connection);
    // Runs statement(connection) on a pooled connection; see the source for the retry.
    template <class Statement>
    auto WithConnection(Statement statement);

    std::string connectionString_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<pg_conn*> idle_;
    std::vector<pg_conn*> all_;
};

}  // namespace tycorra::server
