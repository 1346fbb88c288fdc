#pragma once
// Where accepted results are kept: SQLite in one file by default, PostgreSQL for several server
// processes sharing one hall of fame.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/money.h"

namespace tycorra::server {

struct Entry {
    std::string name;  // UTF-8, as the player sent it
    Money fortune;
    std::string code;
    std::int64_t acceptedAt = 0;  // seconds since 1970, UTC
};

// A result is identified by its code. The code covers the installation and the fortune but not the
// name, so the same code again is either the same registration sent twice (the reply was lost, or it
// was replayed) or someone reusing a code they have seen under another name.
enum class RecordOutcome {
    Stored,          // new: now in the hall of fame
    AlreadyStored,   // the same code with the same name: kept once, answered as a success
    CodeTaken,       // the same code with another name: refused
};

class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Store {
public:
    virtual ~Store() = default;
    // Stores the entry once, durably, before returning Stored. Safe to call from several threads.
    virtual RecordOutcome Record(const Entry& entry) = 0;
    // The richest entries: highest fortune first, the earlier of equal fortunes first.
    virtual std::vector<Entry> Top(int count) = 0;
    // How many entries are stored.
    virtual std::int64_t Count() = 0;
};

}  // namespace tycorra::server
