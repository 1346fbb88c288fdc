#include "postgres_store.h"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>

namespace tycorra::server {

namespace {

constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS hall_of_fame ("
    " id BIGSERIAL PRIMARY KEY,"
    " code TEXT NOT NULL UNIQUE,"
    " name TEXT NOT NULL,"
    " fortune BIGINT NOT NULL,"  // in ten-thousandths of a dollar, exact
    " accepted_at BIGINT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS hall_of_fame_ranking ON hall_of_fame (fortune DESC, accepted_at, id);";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

[[noreturn]] void Fail(pg_conn* connection, const std::string& what) {
    throw StoreUnavailable("PostgreSQL: " + what + ": " + PQerrorMessage(connection));
}

// Runs a statement whose values travel as parameters, never inside its text.
Result Run(pg_conn* connection, const char* statement, const std::vector<std::string>& values) {
    std::vector<const char*> pointers;
    for (const auto& v : values) pointers.push_back(v.c_str());
    Result result(PQexecParams(connection, statement, static_cast<int>(values.size()), nullptr, pointers.data(), nullptr,
                               nullptr, 0),
                  PQclear);
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(connection, "a statement failed");
    return result;
}

}  // namespace

// One connection taken from the pool for one request; a broken connection is reset before it is
// handed out again.
class PostgresStore::Lease {
public:
    explicit Lease(PostgresStore& store) : store_(store) {
        std::unique_lock lock(store_.mutex_);
        store_.freed_.wait(lock, [this] { return !store_.idle_.empty(); });
        connection_ = store_.idle_.back();
        store_.idle_.pop_back();
        lock.unlock();
        if (PQstatus(connection_) != CONNECTION_OK) PQreset(connection_);
    }
    ~Lease() {
        {
            std::lock_guard lock(store_.mutex_);
            store_.idle_.push_back(connection_);
        }
        store_.freed_.notify_one();
    }
    pg_conn* operator*() const { return connection_; }

private:
    PostgresStore& store_;
    pg_conn* connection_;
};

PostgresStore::PostgresStore(const std::string& connectionString, int connections) : connectionString_(connectionString) {
    try {
        for (int i = 0; i < std::max(1, connections); ++i) all_.push_back(Connect());
    } catch (...) {
        for (pg_conn* c : all_) PQfinish(c);
        throw;
    }
    idle_ = all_;
    // Several processes may start at once: the advisory lock lets one of them create the table.
    Run(all_[0], "SELECT pg_advisory_lock(7317)", {});
    try {
        Result created(PQexec(all_[0], kSchema), PQclear);  // two statements: PQexec, without parameters
        if (PQresultStatus(created.get()) != PGRES_COMMAND_OK) Fail(all_[0], "cannot create the table");
    } catch (...) {
        Run(all_[0], "SELECT pg_advisory_unlock(7317)", {});
        throw;
    }
    Run(all_[0], "SELECT pg_advisory_unlock(7317)", {});
}

PostgresStore::~PostgresStore() {
    for (pg_conn* c : all_) PQfinish(c);
}

pg_conn* PostgresStore::Connect() {
    pg_conn* connection = PQconnectdb(connectionString_.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw StoreUnavailable("PostgreSQL: cannot connect: " + message);
    }
    // Names travel in UTF-8 whatever the server's own default.
    if (PQsetClientEncoding(connection, "UTF8") != 0) {
        PQfinish(connection);
        throw StoreUnavailable("PostgreSQL: the server does not take UTF-8");
    }
    return connection;
}

RecordOutcome PostgresStore::Record(const Entry& entry) {
    Lease connection(*this);
    Result inserted = Run(*connection,
                          "INSERT INTO hall_of_fame (code, name, fortune, accepted_at) VALUES ($1, $2, $3, $4) "
                          "ON CONFLICT (code) DO NOTHING RETURNING id",
                          {entry.code, entry.name, std::to_string(entry.fortune.Raw()), std::to_string(entry.acceptedAt)});
    if (PQntuples(inserted.get()) == 1) return RecordOutcome::Stored;
    // Entries are never removed, so the row that stopped the insert is still there.
    Result found = Run(*connection, "SELECT name FROM hall_of_fame WHERE code = $1", {entry.code});
    if (PQntuples(found.get()) != 1) Fail(*connection, "a stored result has gone");
    return entry.name == PQgetvalue(found.get(), 0, 0) ? RecordOutcome::AlreadyStored : RecordOutcome::CodeTaken;
}

std::vector<Entry> PostgresStore::Top(int count) {
    Lease connection(*this);
    Result rows = Run(*connection, (std::string(sql::kRanking) + "$1").c_str(), {std::to_string(count)});
    std::vector<Entry> entries;
    for (int row = 0; row < PQntuples(rows.get()); ++row)
        entries.push_back({PQgetvalue(rows.get(), row, 0), Money::FromRaw(std::stoll(PQgetvalue(rows.get(), row, 1))),
                           PQgetvalue(rows.get(), row, 2), std::stoll(PQgetvalue(rows.get(), row, 3))});
    return entries;
}

std::int64_t PostgresStore::Count() {
    Lease connection(*this);
    Result rows = Run(*connection, "SELECT COUNT(*) FROM hall_of_fame", {});
    return std::stoll(PQgetvalue(rows.get(), 0, 0));
}

}  // namespace tycorra::server
