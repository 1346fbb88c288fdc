#pragma once
// The answer to an action a player asks for (buy, sell, build, borrow, take over, ...): either a refusal
// with the text the player is shown, and then the game is exactly as it was, or the figures the action
// booked. The screens, the computer players and the special events all receive the same answer.

#include <string>
#include <utility>
#include <variant>

namespace tycorra {

struct Refusal {
    std::string text;
};

template <class Booked>
class [[nodiscard]] Outcome {
public:
    Outcome(Booked booked) : value_(std::move(booked)) {}
    Outcome(Refusal refusal) : value_(std::move(refusal)) {}

    bool Accepted() const { return std::holds_alternative<Booked>(value_); }
    bool Refused() const { return !Accepted(); }
    // What was booked; only for an accepted action.
    const Booked& Figures() const { return std::get<Booked>(value_); }
    const Booked* operator->() const { return &Figures(); }
    // The text the player is shown; only for a refused action.
    const std::string& RefusalText() const { return std::get<Refusal>(value_).text; }

private:
    std::variant<Booked, Refusal> value_;
};

// What an action books when its figures are all in the request itself (a rename, a loan of a typed amount).
struct Booked {};

}  // namespace tycorra
