#pragma once
// The checks every player action makes before anything changes: who may act, on which company, and what a
// typed quantity must be. Each gives the refusal the player sees, or nothing when the request may go on.

#include <optional>

#include "game/core/outcome.h"
#include "game/core/play.h"

namespace tycorra {

constexpr char kNoSuchPlayer[] = "There is no such player in the game.";
constexpr char kNotYourTurn[] = "Only the player whose turn it is can do business now.";
constexpr char kNoBusinessInPrison[] = "You can't do any business while in prison!";
constexpr char kNoSuchCompany[] = "There is no such company.";
constexpr char kWholeSharesOnly[] = "Shares are traded in whole numbers only.";
constexpr char kNegativeAmount[] = "The amount can't be negative.";

// The seat is in the game, it is its turn, and it is not in prison.
std::optional<Refusal> CheckBusinessSeat(const State& state, Seat seat);
// The seat is a player of the game at all (for actions outside one's own turn, such as renaming).
std::optional<Refusal> CheckSeat(const State& state, Seat seat);
std::optional<Refusal> CheckCompany(CompanyId company);
// A number of shares: whole and not negative.
std::optional<Refusal> CheckShareQuantity(Quantity quantity);
// An amount of money typed by a player: not negative.
std::optional<Refusal> CheckAmount(Money amount);

}  // namespace tycorra
