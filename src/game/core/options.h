#pragma once
// The program's options: sound, animation and the fourteen message switches. They belong to the
// program, not to a game, and are stored in the user's settings under the names below.

#include <array>
#include <cstdint>

namespace tycorra {

enum class MessageSwitch : std::uint8_t {
    Build,
    BuyShares,
    SellShares,
    BuyBonds,
    SellBonds,
    TakeOver,
    Loans,
    SellBuildings,
    SellCompany,
    ShareDividend,
    ShareSplit,
    ConstructionPrices,
    SitePrices,
    ConsumerPrices,
};
constexpr int kMessageSwitchCount = 14;

struct MessageSwitchInfo {
    MessageSwitch id;
    const char* storedName;  // key in the "Options" section of the settings
    const char* menuItem;    // "<" marks an item with a check mark
    bool defaultOn;
};

// In the order of the enum; the menus list them in their own orders (see the board window).
extern const std::array<MessageSwitchInfo, kMessageSwitchCount> kMessageSwitches;

struct Options {
    bool Sound = true;
    bool TokenSound = true;
    std::int16_t TokenAnimation = 2;  // 0 off, 1 slow, 2 medium, 3 fast
    bool DiceAnimation = true;
    bool TokenCursor = true;
    bool Fullscreen = false;
    std::array<bool, kMessageSwitchCount> Messages = DefaultMessages();

    bool Message(MessageSwitch s) const { return Messages[static_cast<std::size_t>(s)]; }
    void SetMessage(MessageSwitch s, bool on) { Messages[static_cast<std::size_t>(s)] = on; }

    static std::array<bool, kMessageSwitchCount> DefaultMessages();
    bool operator==(const Options&) const = default;
};

// Stored names of the other options.
namespace option_names {
constexpr char kSound[] = "Ljud";
constexpr char kTokenSound[] = "Ljud vid f\xC3\xB6rflyttning av spelpj\xC3\xA4s";
constexpr char kTokenAnimation[] = "Animering av spelpj\xC3\xA4s";
constexpr char kDiceAnimation[] = "Animering av t\xC3\xA4rningskast";
constexpr char kTokenCursor[] = "Spelpj\xC3\xA4s som musmark\xC3\xB6r";
constexpr char kFullscreen[] = "Fullscreen";
}  // namespace option_names

}  // namespace tycorra
