#include "postgres_store.h"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>

#include "schema.h"

namespace tycorra::server {

namespace {

// Serialises the migrations of server processes that start at the same time.
constexpr char kMigrationLock[] = "SELECT pg_advisory_xact_lock(7317)";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

[[noreturn]] void Fail(pg_conn* connection, const std::string& what) {
    throw StoreUnavailable("PostgreSQL: " + what + ": " + PQerrorMessage(connection));
}

Result Checked(pg_conn* connection, PGresult* raw) {
    Result result(raw, PQclear);
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(connection, "a statement failed");
    return result;
}

// Runs a statement whose values travel as parameters, never inside its text.
Result Run(pg_conn* connection, const char* statement, const std::vector<std::string>& values) {
    std::vector<const char*> pointers;
    for (const auto& v : values) pointers.push_back(v.c_str());
    return Checked(connection, PQexecParams(connection, statement, static_cast<int>(values.size()), nullptr, pointers.data(),
                                            nullptr, nullptr, 0));
}

// The migrations in one transaction on one connection.
class Schema final : public SchemaSession {
public:
    explicit Schema(pg_conn* connection) : connection_(connection) {}
    // Several statements at once: PQexec, which takes no parameters.
    void Execute(const std::string& statements) override { Checked(connection_, PQexec(connection_, statements.c_str())); }
    std::optional<long long> QueryNumber(const std::string& query) override {
        Result rows = Run(connection_, query.c_str(), {});
        if (PQntuples(rows.get()) == 0 || PQgetisnull(rows.get(), 0, 0)) return std::nullopt;
        return std::stoll(PQgetvalue(rows.get(), 0, 0));
    }

private:
    pg_conn* connection_;
};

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
        MigrateSchema(all_[0]);
    } catch (...) {
        for (pg_conn* c : all_) PQfinish(c);
        throw;
    }
    idle_ = all_;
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

void PostgresStore::MigrateSchema(pg_conn* connection) {
    Run(connection, "BEGIN", {});
    try {
        // "Already exists, skipping" is no news at every start.
        Run(connection, "SET LOCAL client_min_messages = warning", {});
        Run(connection, kMigrationLock, {});
        Schema schema(connection);
        Migrate(schema, Dialect::Postgres);
        Run(connection, "COMMIT", {});
    } catch (...) {
        PQclear(PQexec(connection, "ROLLBACK"));
        throw;
    }
}

// A pooled connection breaks when the database server restarts or drops it, and the first statement
// after that fails. Such a connection is reset and the statement tried once more, so that a restart
// costs no request that comes after it. Every statement here may run twice: a registration whose first
// try was stored before the connection broke is found as already stored.
template <class Statement>
auto PostgresStore::WithConnection(Statement statement) {
    Lease connection(*this);
    try {
        return statement(*connection);
    } catch (const StoreUnavailable&) {
        if (PQstatus(*connection) == CONNECTION_OK) throw;
        PQreset(*connection);
        if (PQstatus(*connection) != CONNECTION_OK) throw;
    }
    return statement(*connection);
}

RecordOutcome PostgresStore::Record(const Entry& entry) {
    return WithConnection([&](pg_conn* connection) {
        Result inserted = Run(connection, sql::kInsert,
                              {entry.code, entry.name, std::to_string(entry.fortune.Raw()), std::to_string(entry.acceptedAt)});
        if (PQntuples(inserted.get()) == 1) return RecordOutcome::Stored;
        // Entries are never removed, so the row that stopped the insert is still there.
        Result found = Run(connection, sql::kNameOfCode, {entry.code});
        if (PQntuples(found.get()) != 1) Fail(connection, "a stored result has gone");
        return entry.name == PQgetvalue(found.get(), 0, 0) ? RecordOutcome::AlreadyStored : RecordOutcome::CodeTaken;
    });
}

std::vector<Entry> PostgresStore::Top(int count) {
    return WithConnection([&](pg_conn* connection) {
        Result rows = Run(connection, sql::kRanking, {std::to_string(count)});
        std::vector<Entry> entries;
        for (int row = 0; row < PQntuples(rows.get()); ++row)
            entries.push_back({PQgetvalue(rows.get(), row, 0), Money::FromRaw(std::stoll(PQgetvalue(rows.get(), row, 1))),
                               PQgetvalue(rows.get(), row, 2), std::stoll(PQgetvalue(rows.get(), row, 3))});
        return entries;
    });
}

std::int64_t PostgresStore::Count() {
    return WithConnection([](pg_conn* connection) {
        Result rows = Run(connection, sql::kCount, {});
        return static_cast<std::int64_t>(std::stoll(PQgetvalue(rows.get(), 0, 0)));
    });
}

}  // namespace tycorra::server
