#pragma once
// What the game and the hall-of-fame server agree on: where a result goes, the fields it travels in, the
// word that confirms it, and which results can come from the game at all. The game's submission, its
// HTTP client and the server all take these from here, so neither side can drift from the other.
// Header only: the HTTP client uses it without linking the rules.

#include <cstddef>

#include "game/core/money.h"
#include "game/core/player_name.h"

namespace tycorra {

// The path of the registration form. The game sends it with its dot escaped as %2E.
inline constexpr char kSubmissionPath[] = "/tycorra2/reghof.asp";

// The form's fields, in the order the game sends them: "name=...&fortune=...&code=...".
inline constexpr char kNameField[] = "name";
inline constexpr char kFortuneField[] = "fortune";
inline constexpr char kCodeField[] = "code";
inline constexpr const char* kSubmissionFields[] = {kNameField, kFortuneField, kCodeField};

// The game counts a registration as done when the reply holds this word, in any case. Spelt so: the
// servers the game has always talked to answer with it, and no refusal may ever contain it.
inline constexpr char kSuccessWord[] = "Succeded";

// Only a result above this fortune is offered for the hall of fame.
inline constexpr Money kSubmissionThreshold = Money::FromRaw(100'000'000 * Money::kScale);

// The name sent is player 1's name, trimmed: one to this many characters, one byte each in the game's
// code page.
inline constexpr std::size_t kLongestSubmittedName = kLongestPlayerName;

}  // namespace tycorra
