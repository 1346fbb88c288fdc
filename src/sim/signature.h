#pragma once
// The signature of the rules: one hash over a fixed set of seeded games of every game type, their logs and
// their final states. A change that leaves every game as it was leaves the signature as it was, so the hash
// guards refactors; a change that moves it changed how the game plays.

#include <string>

namespace tycorra {

// Plays the fixed set of games with the company data of dataFolder and returns the hash as 16 hex digits,
// or an error text beginning with "error: " when a game cannot be set up.
std::string RulesSignature(const std::string& dataFolder);

}  // namespace tycorra
