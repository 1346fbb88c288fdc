/*
 * Turns a request from a seat into the same operation a local click runs. Apply first checks the
 * sender's seat. Screen presses and texts then go to the open screen, and renames go through the
 * owner check. Every other request must pass CheckMayAct before Business dispatches on the
 * request's alternative. Each operation runs inside RunGuardedAction, or RunGuarded for the throw,
 * so one that raises is undone. Its booked result is reduced to Done, which keeps a notice only
 * for take-overs and company sales.
 */
#include "game/network/requests.h"

#include <type_traits>

#include "game/board/board_view.h"
#include "game/board/turn.h"
#include "game/board/turn_phase.h"
#include "game/core/guarded_action.h"
#include "game/finance/bonds.h"
#include "game/finance/buildings.h"
#include "game/finance/business_checks.h"
#include "game/finance/companies.h"
#include "game/finance/loans.h"
#include "game/market/stock_trading.h"
#include "game/network/open_screen.h"

namespace tycorra::net {

namespace {

// Merges the lambdas into one visitor, so std::visit calls the lambda whose parameter matches the
// alternative the request holds.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// An operation's own answer, with nothing for the sender to read.
template <class Booked>
Outcome<Done> Plain(const Outcome<Booked>& outcome) {
    // Whatever the operation booked is dropped; only its refusal text, or a bare Done, reaches the
    // sender.
    if (outcome.Refused()) return Refusal{outcome.RefusalText()};
    return Done{};
}

// Business and the throw belong to the player whose turn it is, between throws; the operations check the
// rest (prison, cash, holdings) themselves.
std::optional<Refusal> CheckMayAct(const Play& play, Seat sender) {
    const GameRecord& g = play.Game();
    // The checks run in this order, so a seat that is not played by a human hears kNotAtTheTable
    // even on its own turn or while a throw is under way.
    if (play.Player(sender).Status != PlayerStatus::Human) return Refusal{kNotAtTheTable};
    if (Busy(g)) return Refusal{kThrowUnderWay};
    if (sender != g.CurrentPlayer) return Refusal{kNotYourTurnNow};
    return std::nullopt;
}

Outcome<Done> Throw(Play& play) {
    // The key check comes before anything runs. When RunGuarded returns a text, the throw was
    // undone, and that text becomes the refusal.
    if (!ThrowKeyAllowed(play)) return Refusal{kThrowUnderWay};
    if (auto undone = RunGuarded(play, [&] { PressThrow(play); })) return Refusal{*undone};
    return Done{};
}

Outcome<Done> Business(Play& play, Seat seat, const Request& request) {
    // Apply handles ScreenPress, ScreenText and CompanyRename before calling here, so the
    // catch-all lambda refuses only alternatives that no other lambda takes.
    return std::visit(
        Overloaded{
            [&](const ThrowRequest&) { return Throw(play); },
            [&](const ShareOrder& o) {
                // Each order's flag chooses between the two paired operations of its screen, such
                // as buy and sell, build and sell, or borrow and amortize.
                return Plain(RunGuardedAction(play, [&] {
                    return o.buy ? BuyShares(play, seat, o.company, o.quantity) : SellShares(play, seat, o.company, o.quantity);
                }));
            },
            [&](const BuildingOrder& o) {
                return Plain(RunGuardedAction(play, [&] {
                    return o.build ? Build(play, seat, o.company, o.item) : SellBuilding(play, seat, o.company, o.item);
                }));
            },
            [&](const BondOrder& o) {
                return Plain(RunGuardedAction(play, [&] {
                    return o.buy ? BuyBondSeries(play, seat, o.loan, o.series) : SellBondSeries(play, seat, o.loan, o.series);
                }));
            },
            [&](const LoanOrder& o) {
                return Plain(RunGuardedAction(play, [&] {
                    return o.borrow ? Borrow(play, seat, o.amount) : Amortize(play, seat, o.amount);
                }));
            },
            [&](const TakeOverBid& o) -> Outcome<Done> {
                // A take-over keeps the answer's text as the notice, which the sender then reads
                // as the board's reply.
                const auto answer = RunGuardedAction(play, [&] { return ApplyForTakeOver(play, seat, o.company, o.bid); });
                if (answer.Refused()) return Refusal{answer.RefusalText()};
                return Done{answer->text};
            },
            [&](const CompanySaleOrder& o) -> Outcome<Done> {
                const auto sale = RunGuardedAction(play, [&] { return SellCompany(play, seat, o.company); });
                if (sale.Refused()) return Refusal{sale.RefusalText()};
                return Done{sale->text};
            },
            [&](const auto&) -> Outcome<Done> { return Refusal{kNoScreenOpen}; },
        },
        request);
}

// A rename may come at any time, but only from the company's owner: on one computer the owner is whoever
// sits there, over the network it is the seat that asks.
Outcome<Done> Rename(Play& play, Seat sender, const CompanyRename& rename) {
    // The company number is checked before Company() is looked up, so kNoCompany, which comes from
    // an out-of-range number, is refused without a lookup.
    if (auto refusal = CheckCompany(rename.company)) return *refusal;
    // Ownership is compared with the sender, not the current player. A rename skips CheckMayAct,
    // so it is accepted on any turn and during a throw.
    if (play.Company(rename.company).Owner != sender) return Refusal{kOnlyOwnerRenames};
    return Plain(RunGuardedAction(play, [&] { return RenameCompany(play, sender, rename.company, rename.name); }));
}

}  // namespace

Outcome<Done> Apply(Play& play, Seat sender, const Request& request, OpenScreen* screen) {
    // The seat check comes first, so every kind of request, screen answers included, is refused
    // for a seat that fails it.
    if (auto refusal = CheckSeat(play.state, sender)) return *refusal;
    if (const auto* press = std::get_if<ScreenPress>(&request)) {
        if (!screen) return Refusal{kNoScreenOpen};
        // The press runs under RunGuardedAction too, so a session that raises while taking the
        // press is undone.
        return RunGuardedAction(play, [&] { return screen->Press(sender, press->button); });
    }
    if (const auto* text = std::get_if<ScreenText>(&request)) {
        if (!screen) return Refusal{kNoScreenOpen};
        return RunGuardedAction(play, [&] { return screen->Text(sender, text->field, text->text, text->entered); });
    }
    // A rename is routed here before the turn checks, which is what lets it skip them.
    if (const auto* rename = std::get_if<CompanyRename>(&request)) return Rename(play, sender, *rename);
    if (auto refusal = CheckMayAct(play, sender)) return *refusal;
    return Business(play, sender, request);
}

std::string RequestName(const Request& request) {
    // The names must follow the order of Request's alternatives. The static_assert checks only the
    // count, not the order.
    static constexpr const char* kNames[] = {"throw",         "share order",  "building order", "bond order",
                                             "loan order",    "take-over bid", "company sale",  "company rename",
                                             "screen button", "screen text"};
    static_assert(std::size(kNames) == std::variant_size_v<Request>);
    // index() is the position of the held alternative, which picks its name from the table.
    return kNames[request.index()];
}

}  // namespace tycorra::net
