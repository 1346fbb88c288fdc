/*
 * Builds the hall-of-fame submission for seat one and sends it. RunSubmission first checks
 * OffersSubmission and greets the player. Where the settings carry a host and a secret,
 * OfferAndSend computes the verification code and shows the details; on Send, it posts a body
 * built by FormBody through the caller's post function. VerificationCode derives two SipHash keys
 * from the secret and hashes the installation identifier together with the fortune's plain string,
 * so the same secret, identifier and fortune always give the same code. Encode does the work for
 * both FormEncode and FormEncodeValue; the two differ only in whether '&', '=' and '/' pass
 * through unescaped.
 */
#include "game/endgame/submission.h"

#include "game/core/code_page.h"
#include "game/core/format.h"
#include "game/core/setup.h"

namespace tycorra {

namespace {

// Removes only the space character, not tabs or newlines, and an all-space or empty text gives "".
// For "  Ann ", b is 2 and the last non-space is 4, so substr(2, 3) gives "Ann".
std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Compares ASCII ranges directly, so the result never depends on the C locale; every byte above
// 127 fails the test and is therefore escaped.
bool IsAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The text is trimmed and converted to the code page before any escaping, and bytes are read as
// unsigned so that high code-page bytes index kHex correctly. For example, "A b!" becomes
// "A+b%21".
std::string Encode(const std::string& text, bool keepSeparators) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : ToCodePage(Trim(text))) {
        auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            out += '+';
        } else if (IsAlnum(c) || (keepSeparators && (c == '&' || c == '=' || c == '/'))) {
            out += ch;
        } else {
            out += '%';
            // The high nibble is written first, then the low one, so the byte 0x21 becomes "%21".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

constexpr char kNotConfigured[] =
    "The Hall of Fame on the Internet is not configured in this copy of Tycorra II, so your result cannot be sent.";

// Every call passes b between 13 and 32, so neither shift reaches 64.
std::uint64_t Rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

// The confirmation and the e-mail fallback both use this text, so the player sees the same three
// lines in each.
std::string DetailsText(const std::string& name, Money fortune, const std::string& code) {
    return "* Your player name: " + name + "\n* Your fortune: " + FormatDollars(fortune) + "\n* Your code: " + code;
}

// The details with "Send" and "Cancel"; on "Send", the POST and its outcome.
void OfferAndSend(Play& play, const SubmissionSettings& settings, const PostFormFn& post, const std::string& name) {
    // The fortune is read once and used for both the code and the posted field, so the code always
    // matches the value that is sent.
    const Money fortune = play.Player(kFirstSeat).Fortune;
    const std::string code = VerificationCode(fortune, settings);
    MessageRequest details;
    details.text = "To register your result the following information will be sent to us:\n\n" + DetailsText(name, fortune, code);
    details.yesNo = true;
    details.yesCaption = "Send";
    details.noCaption = "Cancel";
    // A false result (Cancel) ends the submission with nothing posted.
    if (!play.table.ShowMessage(play, details)) return;
    // Names and values each pass FormEncodeValue, so a player name containing '&' or '=' cannot
    // split the body into extra fields.
    const std::string body = FormBody({{kNameField, name}, {kFortuneField, fortune.ToPlainString()}, {kCodeField, code}});
    // The path uses FormEncode, which keeps '/', so the path's separators survive. A false result
    // from post leads to the fallback text, which shows the settings' e-mail.
    if (post(settings.host, FormEncode(kSubmissionPath), body))
        ShowMessage(play, "The registration succeeded.\n\nYour result will soon be added on the official Hall of Fame on our website.");
    else
        ShowMessage(play, "The registration failed. To register your result, please send the following information by e-mail to us:\n" +
                              DetailsText(name, fortune, code) + "\nSend to:  " + settings.email);
}

}  // namespace

std::string FormEncode(const std::string& text) { return Encode(text, true); }

std::string FormEncodeValue(const std::string& text) { return Encode(text, false); }

// Pairs are joined in the given order, and an empty vector gives "". For example, {{"n","A
// B"},{"f","5"}} gives "n=A+B&f=5".
std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += FormEncodeValue(name) + "=" + FormEncodeValue(value);
    }
    return body;
}

std::uint64_t SipHash24(std::uint64_t k0, std::uint64_t k1, const std::string& message) {
    std::uint64_t v0 = 0x736f6d6570736575ULL ^ k0, v1 = 0x646f72616e646f6dULL ^ k1;
    std::uint64_t v2 = 0x6c7967656e657261ULL ^ k0, v3 = 0x7465646279746573ULL ^ k1;
    auto rounds = [&](int n) {
        for (int i = 0; i < n; ++i) {
            v0 += v1, v1 = Rotl(v1, 13), v1 ^= v0, v0 = Rotl(v0, 32);
            v2 += v3, v3 = Rotl(v3, 16), v3 ^= v2;
            v0 += v3, v3 = Rotl(v3, 21), v3 ^= v0;
            v2 += v1, v1 = Rotl(v1, 17), v1 ^= v2, v2 = Rotl(v2, 32);
        }
    };
    auto word = [&](std::size_t at, std::size_t count) {
        std::uint64_t m = 0;
        // Byte i lands in bits 8i to 8i+7, so the word is little-endian; a count of 0 gives 0.
        for (std::size_t i = 0; i < count; ++i) m |= std::uint64_t{static_cast<unsigned char>(message[at + i])} << (8 * i);
        return m;
    };
    // whole is the size rounded down to a multiple of 8. A 13-byte message has one full word, and
    // its 5 leftover bytes go to the last word.
    const std::size_t whole = message.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        std::uint64_t m = word(at, 8);
        v3 ^= m;
        rounds(2);
        v0 ^= m;
    }
    // The shift keeps only the low 8 bits of the length, in the top byte. For 13 bytes the top
    // byte is 13 and the low five bytes hold the tail.
    std::uint64_t last = (std::uint64_t{message.size()} << 56) | word(whole, message.size() - whole);
    v3 ^= last;
    rounds(2);
    v0 ^= last;
    // Marks the start of the four finalisation rounds that follow.
    v2 ^= 0xff;
    rounds(4);
    return v0 ^ v1 ^ v2 ^ v3;
}

// Takes ten 5-bit groups, low bits first, so 50 of the hash's 64 bits are used. The 32-letter
// alphabet leaves out I, L, O and U.
std::string VerificationCode(Money fortune, const SubmissionSettings& settings) {
    static const char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // The two keys hash the same secret under different prefixes, so k0 and k1 differ.
    const std::uint64_t k0 = SipHash24(0, 0, "key 0 " + settings.secret);
    const std::uint64_t k1 = SipHash24(0, 0, "key 1 " + settings.secret);
    // The "|" keeps the identifier and the fortune apart in the hashed text.
    std::uint64_t hash = SipHash24(k0, k1, settings.installationId + "|" + fortune.ToPlainString());
    std::string code;
    for (int i = 0; i < 10; ++i, hash >>= 5) code += kAlphabet[hash & 31];
    // With no identifier, the code is the ten characters alone, without a dash.
    return settings.installationId.empty() ? code : settings.installationId + "-" + code;
}

bool OffersSubmission(const State& state) {
    // The comparison is strict, so a fortune exactly at the threshold offers nothing.
    return IsHallOfFameGame(state) && state.Player(kFirstSeat).Fortune > kSubmissionThreshold;
}

void RunSubmission(Play& play, const SubmissionSettings& settings, const PostFormFn& post) {
    if (!OffersSubmission(play.state)) return;
    const std::string name = Trim(play.Player(kFirstSeat).Name);
    // The flag is set before the first message and cleared after the last, so every box in between
    // waits for the player. The Cancel return inside OfferAndSend is a normal return, so the reset
    // is still reached.
    play.Game().WaitForHuman = true;
    ShowMessage(play, name + ", congratulations for an outstanding result in Tycorra!\n\n"
                             "You may now enter the Hall of Fame on the Internet and compare your vast fortune with others!  Continue...");
    if (settings.Configured())
        OfferAndSend(play, settings, post, name);
    else
        ShowMessage(play, kNotConfigured);
    play.Game().WaitForHuman = false;
}

}  // namespace tycorra
