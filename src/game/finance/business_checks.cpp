/*
 * Checks a seat, a company or a typed quantity before an action changes anything, giving the
 * refusal text or nothing. CheckBusinessSeat runs CheckSeat first, so its refusals come in the
 * order: no such player, not your turn, in prison.
 */
#include "game/finance/business_checks.h"

namespace tycorra {

// A seat needs a valid number no higher than PlayerCount, must be active, and must have a status
// other than None.
std::optional<Refusal> CheckSeat(const State& state, Seat seat) {
    if (!IsSeat(seat) || Number(seat) > state.game.PlayerCount || !state.IsActive(seat) ||
        state.Player(seat).Status == PlayerStatus::None)
        return Refusal{kNoSuchPlayer};
    return std::nullopt;
}

std::optional<Refusal> CheckBusinessSeat(const State& state, Seat seat) {
    if (auto refusal = CheckSeat(state, seat)) return refusal;
    if (seat != state.game.CurrentPlayer) return Refusal{kNotYourTurn};
    if (state.Player(seat).PrisonTurns >= 1) return Refusal{kNoBusinessInPrison};
    return std::nullopt;
}

std::optional<Refusal> CheckCompany(CompanyId company) {
    if (!IsCompany(company)) return Refusal{kNoSuchCompany};
    return std::nullopt;
}

// Negativity is tested first, so -1.5 shares gets the negative-amount refusal.
std::optional<Refusal> CheckShareQuantity(Quantity quantity) {
    if (quantity < Quantity()) return Refusal{kNegativeAmount};
    if (!quantity.IsWhole()) return Refusal{kWholeSharesOnly};
    return std::nullopt;
}

std::optional<Refusal> CheckAmount(Money amount) {
    if (amount < Money()) return Refusal{kNegativeAmount};
    return std::nullopt;
}

}  // namespace tycorra
