/*
 * Picks moves from a Mersenne Twister seeded in the constructor. Given the same seed, games and
 * screens, it draws the same numbers and so makes the same choices.
 */
#include "netplay/scripted_play.h"

#include <vector>

#include "game/events/event_basics.h"
#include "game/network/numbers.h"

namespace tycorra::net {

std::optional<Request> ScriptedPlay::Business(const State& game, Seat me) {
    // Pick gives 0 to kCompanies-1, so company numbers start at 1.
    const CompanyId company = CompanyFromNumber(1 + Pick(kCompanies));
    // Six outcomes for five kinds of business: a draw of 5 asks for nothing, and the others ask
    // for nothing when their condition fails.
    switch (Pick(6)) {
        case 0: {
            const std::int64_t price = game.Company(company).SharePrice.FloorWhole();
            // Spends a twentieth of the cash: 200,000 cash at a price of 1,000 buys 10 shares, and
            // a price of zero or less buys none.
            const std::int64_t affordable = price > 0 ? game.Player(me).Cash.FloorWhole() / 20 / price : 0;
            if (affordable > 0) return ShareOrder{true, company, Quantity::Whole(affordable)};
            return std::nullopt;
        }
        case 1:
            if (game.holdings.Shares(me, company) > Quantity()) return ShareOrder{false, company, game.holdings.Shares(me, company)};
            return std::nullopt;
        case 2:
            if (game.Company(company).Owner == me) return BuildingOrder{true, company, BuildingItemFromNumber(Pick(11))};
            return std::nullopt;
        case 3: return LoanOrder{Pick(2) == 0, Money::FromWhole(100'000)};
        case 4: {
            const Seat owner = game.Company(company).Owner;
            if (owner != kNoSeat && owner != me) return TakeOverBid{company, 75};
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

int ScriptedPlay::Press(const EventScreen& screen) {
    // presses_ counts every call, so the 40th, 80th and later screens take the computer's answer
    // whenever it can be pressed.
    ++presses_;
    std::vector<int> offered;
    for (std::size_t i = 0; i < screen.buttons.size(); ++i)
        if (screen.buttons[i].visible && screen.buttons[i].enabled) offered.push_back(static_cast<int>(i));
    // With no button offered, the computer's answer is returned even when it cannot be pressed.
    const bool answerOffered = CanPress(screen, screen.computerAnswer);
    // Every fortieth screen, and two in three of the rest, the computer's own answer; the others a button
    // picked among those offered.
    if (offered.empty() || (answerOffered && (presses_ % 40 == 0 || Pick(3) != 0))) return screen.computerAnswer;
    // Reached only with at least one offered button, so the index is in range.
    return offered[static_cast<std::size_t>(Pick(static_cast<int>(offered.size())))];
}

}  // namespace tycorra::net
