/*
 * Keeps the three-place local hall of fame in a KeyValueStore, with one name key and one fortune
 * key per place and built-in defaults for places never written. EnterHallOfFame reads the list,
 * inserts a winning result and writes every place back. HallOfFameRows formats any list for the
 * screen. MemoryStore is the map-backed store.
 */
#include "game/endgame/hall_of_fame.h"

#include "game/core/format.h"

namespace tycorra {

namespace {

struct PlaceKeys {
    const char* name;
    const char* fortune;
    const char* defaultName;
    std::int64_t defaultFortune;
    const char* ordinal;
};

// Index 0 is first place. Each default fortune is in whole dollars and is used when its key is
// missing or will not parse.
constexpr std::array<PlaceKeys, 3> kPlaces = {{
    {"First place", "First place fortune", "Barry Broker", 100'000'000, "first"},
    {"Second place", "Second place fortune", "Mr Clubs", 80'000'000, "second"},
    {"Third place", "Third place fortune", "Mr Tycorra", 50'000'000, "third"},
}};

}  // namespace

std::optional<std::string> MemoryStore::Value(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

HallOfFameList ReadHallOfFame(const KeyValueStore& store) {
    HallOfFameList list;
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const PlaceKeys& keys = kPlaces[i];
        list[i].name = store.Value(keys.name).value_or(keys.defaultName);
        Money fortune;
        std::optional<std::string> text = store.Value(keys.fortune);
        // The fortune falls back on its own, so a stored name paired with a broken fortune keeps
        // the stored name.
        list[i].fortune = text && Money::Parse(*text, fortune) ? fortune : Money::FromWhole(keys.defaultFortune);
    }
    return list;
}

void WriteHallOfFame(KeyValueStore& store, const HallOfFameList& list) {
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        store.SetValue(kPlaces[i].name, list[i].name);
        // Integer division drops the fraction, so a fortune read back after a write is whole
        // dollars.
        store.SetValue(kPlaces[i].fortune, std::to_string(list[i].fortune.Raw() / Money::kScale));
    }
}

HallOfFameEntry EnterHallOfFame(KeyValueStore& store, const std::string& name, Money fortune) {
    HallOfFameList list = ReadHallOfFame(store);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The comparison is strict: a tie leaves the earlier holder in place and the newcomer
        // tries the next place down.
        if (fortune <= list[i].fortune) continue;
        // Places are shifted from the bottom up. With the default fortunes 100M, 80M and 50M and a
        // fortune of 90M, i=0 is skipped; at i=1 the 80M entry moves to third, 50M drops out, and
        // the winner takes second, returning place 2.
        for (std::size_t j = list.size() - 1; j > i; --j) list[j] = list[j - 1];
        list[i] = {name, fortune};
        WriteHallOfFame(store, list);
        return {static_cast<int>(i) + 1, "\nWith a total fortune of " + FormatDollars(fortune) + ", " + name +
                                             " has taken " + kPlaces[i].ordinal + " place in the Hall of Fame!\n\n" +
                                             "(Hall of Fame on this computer.)"};
    }
    // When the fortune is below all three places, nothing is written, and the empty entry tells
    // the caller to show nothing.
    return {};
}

std::array<HallOfFameRow, 3> HallOfFameRows(const HallOfFameList& list) {
    std::array<HallOfFameRow, 3> rows;
    for (std::size_t i = 0; i < list.size(); ++i)
        rows[i] = {std::to_string(i + 1) + ". " + list[i].name, FormatDollars(list[i].fortune)};
    return rows;
}

}  // namespace tycorra
