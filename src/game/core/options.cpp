/*
 * Defines the table of the fourteen message switches, one entry per enum value, in the enum's
 * order. Each entry gives the key stored in the settings, the menu text and whether the switch
 * starts on. The default switch array is derived from this table.
 */
#include "game/core/options.h"

namespace tycorra {

// Exactly five entries start on: share purchases, share sales, take-overs, company sales and share
// dividends.
const std::array<MessageSwitchInfo, kMessageSwitchCount> kMessageSwitches = {{
    {MessageSwitch::Build, "Meddelande - Bygga", "<has constructed", false},
    {MessageSwitch::BuyShares, "Meddelande - K\xC3\xB6pa aktier", "<invested in shares", true},
    {MessageSwitch::SellShares, "Meddelande - S\xC3\xA5lt aktier", "<sold shares", true},
    {MessageSwitch::BuyBonds, "Meddelande - K\xC3\xB6pa obligationer", "<invested in bonds", false},
    {MessageSwitch::SellBonds, "Meddelande - S\xC3\xA5lt obligationer", "<sold bonds", false},
    {MessageSwitch::TakeOver, "Meddelande - \xC3\x96vertagit f\xC3\xB6retag", "<taken over company", true},
    {MessageSwitch::Loans, "Meddelande - L\xC3\xA5nat och betalat av l\xC3\xA5n", "<loaned/amortized", false},
    {MessageSwitch::SellBuildings, "Meddelande - S\xC3\xA5lt byggnader", "<sold buildings", false},
    {MessageSwitch::SellCompany, "Meddelande - S\xC3\xA5lt tomt", "<sold a company", true},
    {MessageSwitch::ShareDividend, "Meddelande - Aktieutdelning", "<share dividend", true},
    {MessageSwitch::ShareSplit, "Meddelande - Aktiesplit", "<share split / reversed split", false},
    {MessageSwitch::ConstructionPrices, "Meddelande - F\xC3\xB6r\xC3\xA4ndring av byggpriser",
     "<changes in construction prices", false},
    {MessageSwitch::SitePrices, "Meddelande - F\xC3\xB6r\xC3\xA4ndring av tomtpriser", "<changes in site prices",
     false},
    {MessageSwitch::ConsumerPrices, "Meddelande - Hyresf\xC3\xB6r\xC3\xA4ndring", "<changes in consumer prices",
     false},
}};

// Starts from an all-false array and sets each slot through the entry's id, not its position in
// the table. Options' default member initializer calls this function, so every new Options starts
// with the table's defaults.
std::array<bool, kMessageSwitchCount> Options::DefaultMessages() {
    std::array<bool, kMessageSwitchCount> on{};
    for (const auto& s : kMessageSwitches) on[static_cast<std::size_t>(s.id)] = s.defaultOn;
    return on;
}

}  // namespace tycorra
