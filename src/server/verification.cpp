#include "verification.h"

#include "game/endgame/submission.h"

namespace tycorra::server {

namespace {

// Compares every byte whatever the first difference, so the reply time tells nothing about how much of
// a forged code was right.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

bool CodeMatches(const Submission& submission, const std::string& secret) {
    SubmissionSettings settings;
    settings.secret = secret;
    const std::size_t dash = submission.code.rfind('-');
    if (dash != std::string::npos) settings.installationId = submission.code.substr(0, dash);
    return SameText(VerificationCode(submission.fortune, settings), submission.code);
}

}  // namespace tycorra::server
