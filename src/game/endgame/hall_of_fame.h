#pragma once
// The local hall of fame: three places, each a name and a fortune, kept in a small key-value store (the
// desktop program's settings, section "Hall of Fame"; a map in tests and the simulator).

#include <array>
#include <map>
#include <optional>
#include <string>

#include "game/core/money.h"

namespace tycorra {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
    virtual void SetValue(const std::string& key, const std::string& value) = 0;
};

class MemoryStore final : public KeyValueStore {
public:
    std::optional<std::string> Value(const std::string& key) const override;
    void SetValue(const std::string& key, const std::string& value) override { values[key] = value; }
    std::map<std::string, std::string> values;
};

struct HallOfFamePlace {
    std::string name;
    Money fortune;
};
using HallOfFameList = std::array<HallOfFamePlace, 3>;

// The three places, each missing or unreadable key taking its default.
HallOfFameList ReadHallOfFame(const KeyValueStore& store);
// Writes all six keys; fortunes as whole dollars with the fraction cut off.
void WriteHallOfFame(KeyValueStore& store, const HallOfFameList& list);

struct HallOfFameEntry {
    int place = 0;        // 1..3, or 0 when the fortune reached no place and nothing changed
    std::string message;  // the announcement, empty when nothing changed
};

// A winner enters the list at the first place whose fortune he strictly exceeds; the places below move
// down and the old third drops out.
HallOfFameEntry EnterHallOfFame(KeyValueStore& store, const std::string& name, Money fortune);

// The hall-of-fame screen's lines: "1. " + name, and the fortune as "$###,###,###,###,##0".
struct HallOfFameRow {
    std::string name;
    std::string fortune;
};
std::array<HallOfFameRow, 3> HallOfFameRows(const HallOfFameList& list);

}  // namespace tycorra
