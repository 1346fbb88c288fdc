/*
 * Builds the reader's wording of what a line of an item should hold from the item's table row, and
 * counts and cleans texts the way the file's length limits count them.
 */
#include "game/core/saved_game_items.h"

#include "game/core/setup.h"

namespace tycorra {

namespace {

std::string Range(const ItemBounds& b, const char* what) {
    return std::string(what) + " from " + std::to_string(b.lowest) + " to " + std::to_string(b.highest);
}

}  // namespace

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    // A byte whose top two bits are 10 continues a UTF-8 sequence and is not counted, so "é"
    // stored in two bytes adds 1.
    for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// With npos as the limit nothing is cut, so only control characters and outer spaces are dropped.
std::string CleanedName(const std::string& name) { return CleanName(name, std::string::npos); }

std::string ExpectedText(const ItemBounds& b) {
    switch (b.kind) {
        case ItemKind::Whole:
        case ItemKind::Rounded: return Range(b, "a whole number");
        case ItemKind::Flag: return "-1 or 0";
        case ItemKind::Amount:
            return "an amount from " + Money::FromRaw(b.lowest).ToPlainString() + " to " +
                   Money::FromRaw(b.highest).ToPlainString();
        case ItemKind::Text:
        case ItemKind::Name:
            return std::string(b.kind == ItemKind::Name ? "a name" : "a text") + " of " + std::to_string(b.lowest) +
                   " to " + std::to_string(b.highest) + " characters";
    }
    return {};
}

}  // namespace tycorra
