#pragma once
// One throw or one business action run so that nothing it raises can end the program or leave the game
// half-changed: the game is copied before it starts, and restored when it raises; the player is told.

#include <exception>
#include <optional>
#include <string>

#include "game/core/outcome.h"
#include "game/core/play.h"

namespace tycorra {

// Everything an action may change, except the random streams, which go on (so that trying again is a
// different throw, not the same failure). Also what keeps a game in progress aside while a new one is set
// up over it.
struct PlaySnapshot {
    explicit PlaySnapshot(const Play& play);
    void RestoreTo(Play& play) const;

    State state;
    GameLog log;
    UiRecord ui;
    RateMemory rateMemory;
    BankPassRecord bankPass;
    std::array<bool, 6> armed;
    ComputerModes computer;
    MarketTally marketTally;
};

// What the player is told when an action was undone.
std::string UndoneActionText(const std::exception* cause);

// Runs the action. When it raises, the game is put back as it was before, and the text for the player
// is returned.
template <class Action>
std::optional<std::string> RunGuarded(Play& play, Action&& action) {
    const PlaySnapshot before(play);
    try {
        action();
        return std::nullopt;
    } catch (const std::exception& e) {
        before.RestoreTo(play);
        return UndoneActionText(&e);
    } catch (...) {
        before.RestoreTo(play);
        return UndoneActionText(nullptr);
    }
}

// A player's action run guarded: its own answer, or a refusal with the text of its undoing.
template <class Action>
auto RunGuardedAction(Play& play, Action&& action) -> decltype(action()) {
    std::optional<decltype(action())> answer;
    if (auto undone = RunGuarded(play, [&] { answer.emplace(action()); })) return Refusal{*undone};
    return *answer;
}

}  // namespace tycorra
