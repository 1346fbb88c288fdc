#pragma once
// Reading the game's registration form: "name=...&fortune=...&code=..." as the game encodes it, checked
// field by field before anything reaches the store.

#include <string>
#include <variant>

#include "game/core/money.h"

namespace tycorra::server {

// A result as the player sent it. The name is UTF-8 (the game sends it in its 8-bit code page).
struct Submission {
    std::string name;
    Money fortune;
    std::string code;
};

// Why a request is turned away: the HTTP status and a sentence for the reply.
struct Refusal {
    int status = 400;
    std::string reason;
};

constexpr std::size_t kLongestCode = 80;

// Exactly the three fields, each once, with a name, a fortune and a code the game could have sent: a
// trimmed name of 1 to 14 characters the players screen can produce, a fortune above the threshold and
// within the largest amount a game holds. The verification code is checked separately, against the
// secret.
std::variant<Submission, Refusal> ReadSubmission(const std::string& body);

}  // namespace tycorra::server
