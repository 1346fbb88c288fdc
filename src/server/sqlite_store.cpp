/*
 * Keeps the hall of fame in one SQLite file through two connections: a writer used under a
 * group-commit queue and a reader under its own mutex. Construction opens the writer, sets
 * write-ahead logging and the sync level, migrates the schema, prepares the insert and lookup
 * statements and only then opens the reader. Any failure on the way closes what was opened and
 * rethrows. Record queues an entry and either waits for another thread's commit or commits the
 * queued group itself. Top and Count prepare their query afresh on the reader at each call.
 */
#include "sqlite_store.h"

#include <sqlite3.h>

#include "schema.h"

namespace tycorra::server {

namespace {

// A prepared statement in use: reset for the next use however the use ends.
class Statement {
public:
    // Does not own the statement. The destructor resets it and clears its bindings, so the next
    // use starts clean even when the block is left by a return or by an exception from Fail.
    explicit Statement(sqlite3_stmt* s) : s_(s) {}
    ~Statement() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    sqlite3_stmt* operator*() const { return s_; }

private:
    sqlite3_stmt* s_;
};

using OwnedStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    // SQLITE_STATIC makes SQLite use the text without copying it, so the string must outlive the
    // step. In WriteOne the Statement destructor clears the bindings while the entry is still in
    // scope.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    // A NULL column gives an empty string. The length comes from sqlite3_column_bytes, called
    // after sqlite3_column_text, so bytes after an embedded zero are kept.
    const auto* text = sqlite3_column_text(s, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

}  // namespace

// The migrations run in the writer's transaction, which BEGIN IMMEDIATE holds against every other
// process on the file.
class SqliteStore::Schema final : public SchemaSession {
public:
    explicit Schema(SqliteStore& store) : store_(store) {}
    void Execute(const std::string& statements) override { store_.Execute(store_.writer_, statements.c_str()); }
    // Runs on the writer, inside the migration's transaction, so it sees that transaction's
    // uncommitted changes.
    std::optional<long long> QueryNumber(const std::string& query) override {
        OwnedStatement s(store_.Prepare(store_.writer_, query), sqlite3_finalize);
        if (sqlite3_step(s.get()) != SQLITE_ROW || sqlite3_column_type(s.get(), 0) == SQLITE_NULL) return std::nullopt;
        return sqlite3_column_int64(s.get(), 0);
    }

private:
    SqliteStore& store_;
};

SqliteStore::SqliteStore(const std::string& path, SqliteOptions options) {
    writer_ = Open(path);
    try {
        Execute(writer_, "PRAGMA journal_mode=WAL");
        Execute(writer_, options.syncEveryCommit ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        MigrateSchema();
        insert_ = Prepare(writer_, sql::kInsert);
        nameOfCode_ = Prepare(writer_, sql::kNameOfCode);
        // Opened last, after the migration has committed, so the reader never sees an older
        // schema.
        reader_ = Open(path);
    } catch (...) {
        // Close copes with a half-built store, since sqlite3_finalize and sqlite3_close do nothing
        // with a null pointer.
        Close();
        throw;
    }
}

SqliteStore::~SqliteStore() { Close(); }

void SqliteStore::MigrateSchema() {
    // BEGIN IMMEDIATE takes the write lock before the version is read. A second process starting
    // at the same time waits, up to the busy time-out, and then finds the database already
    // migrated.
    Execute(writer_, "BEGIN IMMEDIATE");
    try {
        Schema schema(*this);
        Migrate(schema, Dialect::Sqlite);
        Execute(writer_, "COMMIT");
    } catch (...) {
        // Goes through sqlite3_exec rather than Execute, so a failing rollback cannot throw over
        // the original exception.
        sqlite3_exec(writer_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteStore::Close() {
    sqlite3_finalize(insert_);
    sqlite3_finalize(nameOfCode_);
    sqlite3_close(writer_);
    sqlite3_close(reader_);
    insert_ = nameOfCode_ = nullptr;
    writer_ = reader_ = nullptr;
}

sqlite3* SqliteStore::Open(const std::string& path) {
    sqlite3* db = nullptr;
    // NOMUTEX leaves each connection without SQLite's own locking, so the store serializes the
    // writer through committing_ and the reader through readMutex_. A failed open can still return
    // a handle that holds the message and must be closed.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw StoreUnavailable("SQLite: cannot open " + path + ": " + message);
    }
    // Several server processes may share the file: a writer waits for another instead of failing.
    sqlite3_busy_timeout(db, 5000);
    return db;
}

void SqliteStore::Fail(sqlite3* db, const std::string& what) {
    throw StoreUnavailable("SQLite: " + what + ": " + sqlite3_errmsg(db));
}

void SqliteStore::Execute(sqlite3* db, const char* statement) {
    if (sqlite3_exec(db, statement, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, statement);
}

sqlite3_stmt* SqliteStore::Prepare(sqlite3* db, const std::string& statement) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, statement.c_str(), -1, &s, nullptr) != SQLITE_OK) Fail(db, statement);
    return s;
}

RecordOutcome SqliteStore::Record(const Entry& entry) {
    Pending pending{&entry, RecordOutcome::Stored, nullptr, false};
    std::unique_lock lock(writeMutex_);
    queue_.push_back(&pending);
    // Trace: A queues, finds no commit running, takes [A] and writes it with the lock released. B
    // and C queue meanwhile and wait. A's commit marks A done and wakes everyone. A leaves, and
    // whichever of B and C locks first commits [B, C] for both. pending stays valid because this
    // thread does not leave before done is set.
    while (!pending.done) {
        if (committing_) {
            written_.wait(lock);
            continue;
        }
        committing_ = true;
        std::vector<Pending*> batch;
        batch.swap(queue_);
        lock.unlock();
        WriteBatch(batch);
        lock.lock();
        committing_ = false;
        written_.notify_all();
    }
    if (pending.failure) std::rethrow_exception(pending.failure);
    return pending.outcome;
}

// One transaction for the whole group: every registration in it is acknowledged only after the
// commit, and a failed commit fails them all, so nothing is ever reported stored that is not.
void SqliteStore::WriteBatch(const std::vector<Pending*>& batch) {
    std::exception_ptr failure;
    try {
        Execute(writer_, "BEGIN IMMEDIATE");
        try {
            // A WriteOne that throws stops the loop, and the whole group is rolled back with that
            // one exception.
            for (Pending* p : batch) p->outcome = WriteOne(*p->entry);
            Execute(writer_, "COMMIT");
        } catch (...) {
            sqlite3_exec(writer_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    for (Pending* p : batch) {
        p->failure = failure;
        p->done = true;
    }
}

RecordOutcome SqliteStore::WriteOne(const Entry& entry) {
    {
        Statement insert(insert_);
        BindText(*insert, 1, entry.code);
        BindText(*insert, 2, entry.name);
        // Stored as Money's raw integer, so Top gets the exact amount back through Money::FromRaw.
        sqlite3_bind_int64(*insert, 3, entry.fortune.Raw());
        sqlite3_bind_int64(*insert, 4, entry.acceptedAt);
        // With ON CONFLICT DO NOTHING RETURNING id, a new row answers SQLITE_ROW and a code
        // already present answers SQLITE_DONE with no row. The block resets the insert before the
        // lookup runs.
        const int step = sqlite3_step(*insert);
        if (step == SQLITE_ROW) return RecordOutcome::Stored;  // the new row's number came back
        if (step != SQLITE_DONE) Fail(writer_, "cannot store a result");
    }
    // Entries are never removed, so the row that stopped the insert is still there.
    Statement find(nameOfCode_);
    BindText(*find, 1, entry.code);
    if (sqlite3_step(*find) != SQLITE_ROW) Fail(writer_, "cannot read a stored result");
    // Compared byte for byte: the same code under the same name is AlreadyStored, and under any
    // other name it is CodeTaken.
    return ColumnText(*find, 0) == entry.name ? RecordOutcome::AlreadyStored : RecordOutcome::CodeTaken;
}

std::vector<Entry> SqliteStore::Top(int count) {
    std::lock_guard lock(readMutex_);
    OwnedStatement query(Prepare(reader_, sql::kRanking), sqlite3_finalize);
    sqlite3_bind_int(query.get(), 1, count);
    std::vector<Entry> entries;
    int step;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW)
        entries.push_back({ColumnText(query.get(), 0), Money::FromRaw(sqlite3_column_int64(query.get(), 1)),
                           ColumnText(query.get(), 2), sqlite3_column_int64(query.get(), 3)});
    // A step that neither yields a row nor finishes throws, and the rows read so far are dropped.
    if (step != SQLITE_DONE) Fail(reader_, "cannot read the ranking");
    return entries;
}

std::int64_t SqliteStore::Count() {
    std::lock_guard lock(readMutex_);
    OwnedStatement query(Prepare(reader_, sql::kCount), sqlite3_finalize);
    if (sqlite3_step(query.get()) != SQLITE_ROW) Fail(reader_, "cannot count the entries");
    return sqlite3_column_int64(query.get(), 0);
}

}  // namespace tycorra::server
