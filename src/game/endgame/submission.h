#pragma once
// The hall-of-fame submission: a game played for the Internet hall of fame sends player 1's name, fortune
// and a verification code to the hall-of-fame server. The rules build the form and the texts; the HTTP
// POST itself is passed in (the desktop program passes PostForm of src/net), so the rules stay free of
// any network library.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/play.h"
#include "game/endgame/hall_of_fame_protocol.h"

namespace tycorra {

// Where results go and how they are signed. A game built without a server and a key (a developer's
// build) has neither until the settings give them, and then offers nothing to send.
struct SubmissionSettings {
    std::string scheme = "http";  // or "https"
    std::string host;
    int port = 80;
    std::string email = "halloffame@tycorra.example";
    // This installation's identifier, made once and kept in the program's settings.
    std::string installationId;
    // The key agreed with the server for the verification code.
    std::string secret;

    bool Configured() const { return !host.empty() && !secret.empty(); }
};

// Trims the blanks around the text, then: a blank becomes "+"; "&", "=", "/", digits and the letters A-Z
// and a-z stay; every other character becomes "%" and its code in the game's code page as two upper-case
// hexadecimal digits.
std::string FormEncode(const std::string& text);
// A field's value: as FormEncode, and "&", "=" and "/" escaped too, so that a value can never end its
// field or start another one.
std::string FormEncodeValue(const std::string& text);
// "name=value&name=value" with every value encoded on its own.
std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields);

// The code that lets the server check a result: the installation identifier, a dash, and ten characters
// of a keyed hash (SipHash-2-4 under a key drawn from the secret) of the identifier and the fortune.
std::string VerificationCode(Money fortune, const SubmissionSettings& settings);
std::uint64_t SipHash24(std::uint64_t k0, std::uint64_t k1, const std::string& message);

// A hall-of-fame game whose player 1 has a fortune above kSubmissionThreshold offers the submission.
bool OffersSubmission(const State& state);

using PostFormFn = std::function<bool(const std::string& host, const std::string& path, const std::string& body)>;

// The submission after the winner screen: congratulations, the details with "Send" and "Cancel", then
// the POST and its outcome; or, where no server or key is set, that the Internet hall of fame is not
// configured, before anything could be sent. The message boxes wait for the player throughout.
void RunSubmission(Play& play, const SubmissionSettings& settings, const PostFormFn& post);

}  // namespace tycorra
