#pragma once
// The hall of fame's tables and statements, one text for both stores wherever SQLite and PostgreSQL
// agree. A table schema_version holds the version a database is at; the ordered migrations bring any
// older database up to the version this server knows, once, whichever server process starts first.

#include <optional>
#include <string>

namespace tycorra::server {

enum class Dialect { Sqlite, Postgres };

// The version a database is at once every migration has run.
extern const int kSchemaVersion;

// What the migrations need of a store, inside a transaction that the store holds with the database
// locked against other server processes starting at the same time.
class SchemaSession {
public:
    virtual ~SchemaSession() = default;
    // Runs one or more statements without parameters.
    virtual void Execute(const std::string& statements) = 0;
    // The one value of a query, or nothing when it returns no row.
    virtual std::optional<long long> QueryNumber(const std::string& query) = 0;
};

// Brings the database up to kSchemaVersion. A database at a newer version than this server knows is
// refused (StoreUnavailable), so that an older server never writes into a newer layout.
void Migrate(SchemaSession& session, Dialect dialect);

// Statements both stores run; parameters are $1, $2, ..., bound by position, never pasted in.
namespace sql {
inline constexpr char kInsert[] =
    "INSERT INTO hall_of_fame (code, name, fortune, accepted_at) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (code) DO NOTHING RETURNING id";
inline constexpr char kNameOfCode[] = "SELECT name FROM hall_of_fame WHERE code = $1";
inline constexpr char kRanking[] =
    "SELECT name, fortune, code, accepted_at FROM hall_of_fame ORDER BY fortune DESC, accepted_at, id LIMIT $1";
inline constexpr char kCount[] = "SELECT COUNT(*) FROM hall_of_fame";
}  // namespace sql

}  // namespace tycorra::server
