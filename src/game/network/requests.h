#pragma once
// What a player at the table may ask for, as one value: every click of the board, the business screens and
// the event screens that changes the game. Apply checks that the sender may act now and then calls the very
// operation the local click calls, so a request from afar books exactly what the click would.

#include <string>
#include <variant>
#include <vector>

#include "game/core/money.h"
#include "game/core/outcome.h"
#include "game/core/play.h"
#include "game/core/quantity.h"
#include "game/finance/buildings.h"

namespace tycorra::net {

class OpenScreen;

// The throw button.
struct ThrowRequest {};
// The stock exchange's buy and sell orders.
struct ShareOrder {
    bool buy = true;
    CompanyId company = kNoCompany;
    Quantity quantity;
};
// The buildings screen: one item of construction built or sold on a company's site.
struct BuildingOrder {
    bool build = true;
    CompanyId company = kNoCompany;
    BuildingItem item;
};
// The bonds screen: chosen series of one loan, by index (loan 0..99, series 0..999).
struct BondOrder {
    bool buy = true;
    BondLoan loan = kFirstBondLoan;
    std::vector<int> series;
};
// The bank: a loan taken or paid back.
struct LoanOrder {
    bool borrow = true;
    Money amount;
};
// The companies screen: a take-over application at a bid step, or a sale back to the market.
struct TakeOverBid {
    CompanyId company = kNoCompany;
    int bid = 0;
};
struct CompanySaleOrder {
    CompanyId company = kNoCompany;
};
// The company information screen's new name.
struct CompanyRename {
    CompanyId company = kNoCompany;
    std::string name;
};
// A button (or the key bound to it) of the event screen that is open.
struct ScreenPress {
    int button = 0;
};
// The text of an input field of the open event screen: as typed (the buttons follow it), or entered
// when its box loses the focus (a stake, a salary claim).
struct ScreenText {
    int field = 0;
    std::string text;
    bool entered = true;
};

using Request = std::variant<ThrowRequest, ShareOrder, BuildingOrder, BondOrder, LoanOrder, TakeOverBid,
                             CompanySaleOrder, CompanyRename, ScreenPress, ScreenText>;

// What an accepted request leaves the sender to read: the message the screen shows after it (the board's
// answer to a take-over, a sale's confirmation), empty for none.
struct Done {
    std::string notice;
};

constexpr char kNotYourTurnNow[] = "It is not your turn.";
constexpr char kThrowUnderWay[] = "Wait until the throw has ended.";
constexpr char kNoScreenOpen[] = "No screen is waiting for an answer.";
constexpr char kNotYourScreen[] = "This screen is waiting for another player.";
constexpr char kButtonNotOffered[] = "That button can't be pressed now.";
constexpr char kFieldNotOffered[] = "That box can't be typed in now.";
constexpr char kOnlyOwnerRenames[] = "Only the company's owner can rename it.";
constexpr char kNotAtTheTable[] = "You are not a player at this table.";

// Runs the request for the sender. A screen's answer goes to the open screen (none when nothing waits);
// everything else must come from the current player, human, at rest between throws. A refusal changes
// nothing; an operation that raises is undone as a local click's would be.
Outcome<Done> Apply(Play& play, Seat sender, const Request& request, OpenScreen* screen = nullptr);

// The request's name for the log of refused messages: "throw", "share order", ...
std::string RequestName(const Request& request);

}  // namespace tycorra::net
