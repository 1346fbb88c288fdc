#pragma once
// The verification code: the game computes it from its installation identifier and the fortune under
// the secret both sides share; the server computes it again and compares.

#include <string>

#include "submission_form.h"

namespace tycorra::server {

// True when the code is the one the game would give for this fortune under this secret. The
// installation identifier is the part of the code before its last dash (none for a code without one).
bool CodeMatches(const Submission& submission, const std::string& secret);

}  // namespace tycorra::server
