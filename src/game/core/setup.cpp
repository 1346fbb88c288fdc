/*
 * Prepares a new game and runs the players and game-type setup forms. PrepareGame resets the
 * state, loads the company data and then warms up the market. DefaultPlayersForm, SetHallOfFame,
 * SetParticipate, SetComputer and ChooseToken keep the form's rows consistent as the user edits
 * them. ValidatePlayers and ValidateGameType return the first refusal together with the seat and
 * field to point at. ApplyPlayers and ApplyGameType copy an accepted form into the game record;
 * they read typed amounts without checking them again, so they belong after a validation that
 * passed.
 */
#include "game/core/setup.h"

#include <algorithm>

#include "game/core/company_data.h"
#include "game/core/format.h"
#include "game/finance/fortune.h"
#include "game/market/share_prices.h"

namespace tycorra {

namespace {

// Sized kSeats + 1 and indexed by SeatIndex like the form's rows, where rows[2] is seat 2; entry 0
// belongs to no seat.
constexpr std::array<std::int32_t, kSeats + 1> kSeatColours = {0, 16711680, 65535, 255, 16777215};
constexpr char kDefaultCapital[] = "20000000";
constexpr char kHallOfFameCapital[] = "30000000";
const Money kMaxCapitalVersusComputer = Money::FromWhole(100'000'000);
const Money kMinTargetAmount = Money::FromWhole(100'000'000);
constexpr std::array<const char*, 3> kComputerNames = {"Barry Broker", "Uncle Bill", "Mr Tycorra"};

// Only spaces are removed, from both ends: " ab " gives "ab", and a text of spaces only gives "".
std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// exceptSeat lets a seat keep or retake its own token without counting it as taken.
bool TokenTaken(const PlayersForm& form, int token, Seat exceptSeat) {
    for (Seat s : AllSeats())
        if (s != exceptSeat && form.rows[SeatIndex(s)].token == token) return true;
    return false;
}

// Returns 0 when all five tokens are taken; 0 means no token, which ValidatePlayers refuses for a
// participant.
int LowestFreeToken(const PlayersForm& form, Seat seat) {
    for (int t = 1; t <= 5; ++t)
        if (!TokenTaken(form, t, seat)) return t;
    return 0;
}

// An unreadable capital counts as zero, and so does a blank one, because ReadTypedAmount reads no
// digits as zero.
bool CapitalIsZero(const std::string& capital) {
    auto v = ReadTypedAmount(capital);
    return !v || *v <= Money();
}

}  // namespace

std::string CompanyDataPath(const Play& play) { return play.dataFolder + "/company.txt"; }

void ResetGame(Play& play) {
    play.state = State{};
    play.state.game.FilePath = kUntitled;
    play.state.game.GameType = GameType::None;
    play.state.economy.LastPriceChange = 0;
    InitMarket(play);
}

std::optional<std::string> PrepareGame(Play& play) {
    ResetGame(play);
    CompanyDataResult read = LoadCompanyData(play.state, CompanyDataPath(play), play.ui.LargeLayout);
    // On a load error the state stays reset and the market is not warmed up.
    if (!read.ok) return read.error;
    WarmUpMarket(play);
    return std::nullopt;
}

// Commas and spaces are skipped as separators and any other character refuses the text:
// "20,000,000" reads as 20000000, while "20.5" and "-5" read as nothing. A text without digits
// reads as zero.
std::optional<Money> ReadTypedAmount(const std::string& text) {
    std::string digits;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') digits += ch;
        else if (ch != ',' && ch != ' ') return std::nullopt;
    }
    if (digits.empty()) return Money();
    Money m;
    if (!Money::Parse(digits, m)) return std::nullopt;
    return m;
}

std::pair<std::string, int> ReformatWhileTyping(const std::string& text, int caret) {
    // The caret keeps its distance from the end of the text, so separators inserted before it do
    // not move it relative to the digits after it.
    int fromEnd = static_cast<int>(text.size()) - caret;
    std::string digits;
    for (char ch : text)
        if (ch >= '0' && ch <= '9') digits += ch;
    // Leading zeros are removed but one digit always stays: "007" becomes "7" and "000" becomes
    // "0"; with no digits nothing is erased.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() > 0 ? digits.size() - 1 : 0));
    // Eighteen digits always fit in a 64-bit integer, so std::stoll cannot overflow here.
    if (digits.size() > 18) digits.resize(18);  // more than any amount field holds
    std::string out = digits.empty() ? "" : FormatAmount(std::stoll(digits));
    // Example: text "12345" with caret 4 has fromEnd 1; if the formatted text is 6 characters
    // long, the caret goes to 5. The clamp keeps it inside the new text.
    int newCaret = std::clamp(static_cast<int>(out.size()) - fromEnd, 0, static_cast<int>(out.size()));
    return {out, newCaret};
}

// Bytes below 0x20 and 0x7F are dropped, and bytes from 0x80 up are kept so UTF-8 passes. The
// result is trimmed, cut and trimmed again, because a cut can end on a space: " Ann  Lee" with
// maxChars 4 gives "Ann".
std::string CleanName(const std::string& typed, std::size_t maxChars) {
    std::string kept;
    for (unsigned char ch : typed)
        if (ch >= 0x20 && ch != 0x7F) kept += static_cast<char>(ch);
    kept = Trim(kept);
    // Cut after maxChars characters, counting a UTF-8 sequence as one.
    std::size_t chars = 0, i = 0;
    for (; i < kept.size(); ++i) {
        if ((static_cast<unsigned char>(kept[i]) & 0xC0) != 0x80) {
            // Stops at the lead byte of the character after the limit, so a UTF-8 sequence is
            // never split.
            if (chars == maxChars) break;
            ++chars;
        }
    }
    return Trim(kept.substr(0, i));
}

PlayersForm DefaultPlayersForm(RandomSource& rnd) {
    PlayersForm f;
    // Seats 1 to 3 take part, a human and two computer players, each with the token of his seat's number.
    for (Seat s : SeatsUpTo(3)) {
        PlayerRow& r = f.rows[SeatIndex(s)];
        r.participate = true;
        r.computer = s != kFirstSeat;
        r.capital = kDefaultCapital;
        r.token = Number(s);
    }
    // The draw picks one of five ordered pairs of computer names for seats 2 and 3; seat 1's name
    // stays blank for the human to type.
    float u = rnd.Draw();
    std::string& second = f.rows[2].name;
    std::string& third = f.rows[3].name;
    if (Above(u, 0.8)) {
        second = "Barry Broker", third = "Uncle Bill";
    } else if (Above(u, 0.6)) {
        second = "Uncle Bill", third = "Mr Tycorra";
    } else if (Above(u, 0.4)) {
        second = "Barry Broker", third = "Mr Tycorra";
    } else {
        third = "Barry Broker";
        second = Above(u, 0.2) ? "Uncle Bill" : "Mr Tycorra";
    }
    return f;
}

void SetHallOfFame(PlayersForm& form, bool on, RandomSource& rnd) {
    // Turning the mode off rebuilds the default form, which drops every edit made so far.
    if (!on) {
        form = DefaultPlayersForm(rnd);
        return;
    }
    form.hallOfFame = true;
    float u = rnd.Draw();
    for (Seat s : AllSeats()) {
        PlayerRow& r = form.rows[SeatIndex(s)];
        r.participate = s <= Seat{2};
        r.computer = s == Seat{2};
        // Seat 1's and seat 2's names and tokens stay open; seats 3 and 4 are closed.
        r.enabled = s <= Seat{2};
        r.capitalLocked = true;
        r.capital = s <= Seat{2} ? kHallOfFameCapital : "";
        if (s >= Seat{3}) {
            r.name.clear();
            r.token = 0;
        }
    }
    // Seat 2 always plays with token 2. If seat 1 held it, seat 1 moves to the lowest free token,
    // which is 1 because seats 3 and 4 hold none.
    form.rows[2].name = Above(u, 0.75) ? "Barry Broker" : Above(u, 0.5) ? "Uncle Bill" : Above(u, 0.25) ? "Mr Clubs" : "Mr Tycorra";
    form.rows[2].token = 2;
    if (form.rows[1].token == 2) form.rows[1].token = LowestFreeToken(form, kFirstSeat);
}

void SetParticipate(PlayersForm& form, Seat seat, bool on) {
    PlayerRow& r = form.rows[SeatIndex(seat)];
    r.participate = on;
    // Leaving a seat clears its name, capital, token and computer flag, so a seat that joins again
    // starts blank; joining changes nothing else.
    if (on) return;
    r.name.clear();
    r.capital.clear();
    r.token = 0;
    r.computer = false;
}

void SetComputer(PlayersForm& form, Seat seat, bool on) {
    PlayerRow& r = form.rows[SeatIndex(seat)];
    r.computer = on;
    // Turning the computer flag off changes only the flag.
    if (!on) return;
    r.participate = true;
    // A blank name takes the first computer name that no seat uses yet, or "Mr Clubs" when all
    // three are used.
    if (Trim(r.name).empty()) {
        r.name = "Mr Clubs";
        for (const char* candidate : kComputerNames) {
            bool used = std::any_of(form.rows.begin() + 1, form.rows.end(),
                                    [&](const PlayerRow& other) { return Trim(other.name) == candidate; });
            if (!used) {
                r.name = candidate;
                break;
            }
        }
    }
    if (CapitalIsZero(r.capital)) r.capital = kDefaultCapital;
    if (r.token == 0) r.token = LowestFreeToken(form, seat);
}

void ChooseToken(PlayersForm& form, Seat seat, int token) {
    // Only one seat may hold a token. Example from the default form: seat 1 chooses 3, computer
    // seat 3 loses it and gets the lowest free token, 1; a human who loses a token must choose
    // again.
    form.rows[SeatIndex(seat)].token = token;
    for (Seat s : AllSeats()) {
        PlayerRow& other = form.rows[SeatIndex(s)];
        if (s == seat || other.token != token) continue;
        other.token = 0;
        if (other.participate && other.computer) other.token = LowestFreeToken(form, s);
    }
}

std::optional<SetupRefusal> ValidatePlayers(const PlayersForm& form) {
    int participants = 0;
    bool anyComputer = false;
    for (Seat s : AllSeats()) {
        const PlayerRow& r = form.rows[SeatIndex(s)];
        if (!r.participate) continue;
        ++participants;
        anyComputer = anyComputer || r.computer;
        // Checks run in seat order: a name and then a capital for each participant, then the
        // player count, the capital cap and finally the tokens.
        if (CleanName(r.name).empty()) return SetupRefusal{"Please enter name of player.\n", s, PlayersField::Name};
        if (CapitalIsZero(r.capital))
            return SetupRefusal{"Please enter starting capital for player.\n", s, PlayersField::Capital};
    }
    if (participants < 2)
        return SetupRefusal{"At least 2 players must participate in the game.\n", kNoSeat, PlayersField::None};
    // Runs only when a computer takes part, and then the cap applies to human seats too.
    for (Seat s = kFirstSeat; s <= kLastSeat && anyComputer; ++s) {
        const PlayerRow& r = form.rows[SeatIndex(s)];
        // The dereference holds because CapitalIsZero already passed for this seat, so the capital
        // was readable.
        if (r.participate && *ReadTypedAmount(r.capital) > kMaxCapitalVersusComputer)
            return SetupRefusal{"When playing against one or more computer players, the starting capital must not exceed " +
                                    FormatDollars(kMaxCapitalVersusComputer) + ".",
                                s, PlayersField::Capital};
    }
    for (Seat s : AllSeats()) {
        const PlayerRow& r = form.rows[SeatIndex(s)];
        if (r.participate && r.token == 0)
            return SetupRefusal{"Please choose token for " + CleanName(r.name) + ".", s, PlayersField::Token};
    }
    return std::nullopt;
}

void ApplyPlayers(Play& play, const PlayersForm& form) {
    GameRecord& g = play.Game();
    g.CurrentPlayer = kNoSeat;
    g.ActivePlayerCount = 0;
    g.VersusComputer = false;
    for (Seat s : AllSeats()) {
        const PlayerRow& r = form.rows[SeatIndex(s)];
        PlayerRecord& p = play.Player(s);
        // Seats that do not take part still get Status Out, a colour and a credit ratio of 5.
        p.Status = r.participate ? (r.computer ? PlayerStatus::Computer : PlayerStatus::Human) : PlayerStatus::Out;
        p.StatusAtStart = p.Status;
        p.Colour = kSeatColours[SeatIndex(s)];
        p.CreditRatio = 5;
        if (!r.participate) continue;
        p.Token = static_cast<std::int16_t>(r.token);
        p.Name = CleanName(r.name);
        OpenAccount(p, ReadTypedAmount(r.capital).value_or(Money()));
        p.Salary = Money::FromWhole(2'000'000);
        p.Position = kFirstSquare;
        if (g.CurrentPlayer == kNoSeat) g.CurrentPlayer = s;
        // PlayerCount becomes the highest participating seat number, not a count: with seats 1 and
        // 3 it is 3, while ActivePlayerCount is 2.
        g.PlayerCount = static_cast<std::int16_t>(Number(s));
        g.ActivePlayerCount += 1;
        g.VersusComputer = g.VersusComputer || r.computer;
    }
    g.StartPlayerCount = g.PlayerCount;
    g.Mayor = kNoSeat;
    g.FilePath = kUntitled;
    g.HallOfFameGame = form.hallOfFame ? 2 : 0;
    RecomputeFortune(play);
    for (Seat s : AllSeats())
        play.state.history.Fortune(s) = {play.IsActive(s) ? play.Player(s).Fortune : Money()};
}

std::optional<GameTypeRefusal> ValidateGameType(const GameTypeForm& form) {
    if (form.type == GameType::FirstToAmount) {
        auto amount = ReadTypedAmount(form.amount);
        if (!amount || *amount < kMinTargetAmount)
            return GameTypeRefusal{"Amount for game type 'First to reach an amount' must at least be " +
                                       FormatDollars(kMinTargetAmount) + ".",
                                   GameTypeField::Amount};
    }
    if (form.type == GameType::RichestAfterTime) {
        // Minutes are read like an amount, so "1,0" reads as 10; the accepted range is 10 to 600
        // inclusive.
        auto minutes = ReadTypedAmount(form.minutes);
        if (!minutes || *minutes < Money::FromWhole(10) || *minutes > Money::FromWhole(600))
            return GameTypeRefusal{"The time for game type 'Richest after time' must be between 10 and 600 minutes.",
                                   GameTypeField::Minutes};
    }
    return std::nullopt;
}

void ApplyGameType(Play& play, const GameTypeForm& form) {
    GameRecord& g = play.Game();
    // The dereferences assume ValidateGameType accepted the form. Other game types leave
    // TargetAmount and the clocks as they were, though ClockSeconds is always reset to 0.
    if (form.type == GameType::FirstToAmount) g.TargetAmount = ReadTypedAmount(form.amount)->Floored();
    if (form.type == GameType::RichestAfterTime) {
        g.ClockMinutes = static_cast<std::int16_t>(ReadTypedAmount(form.minutes)->FloorWhole());
        g.GameMinutes = g.ClockMinutes;
    }
    g.GameType = form.type;
    g.ClockSeconds = 0;
    g.FilePath = kUntitled;
}

void ApplyHallOfFameGameType(Play& play) {
    GameTypeForm form;
    form.type = GameType::RichestAfterTime;
    // Sixty minutes is the value IsHallOfFameGame checks for in GameMinutes.
    form.minutes = "60";
    ApplyGameType(play, form);
}

std::string GameName(const GameRecord& game) {
    switch (game.GameType) {
        case GameType::FirstToTycorra: return "First to be a Tycorra";
        case GameType::FirstToAmount: return "First to " + FormatDollars(game.TargetAmount);
        case GameType::RichestAfterTime: return "Richest after time";
        // Also covers GameType::None and any value not named above.
        default: return "Play until all competitors are bankrupt";
    }
}

}  // namespace tycorra

namespace tycorra {

bool IsHallOfFameGame(const State& state) {
    const GameRecord& g = state.game;
    // The conditions match what the hall-of-fame form and ApplyHallOfFameGameType produce: a
    // 60-minute richest-after-time game, a HallOfFameGame of 2 from ApplyPlayers, a human in seat
    // 1 and a computer in seat 2, which makes VersusComputer true.
    return g.GameType == GameType::RichestAfterTime && g.GameMinutes == 60 && g.VersusComputer && g.HallOfFameGame == 2 &&
           state.Player(kFirstSeat).Status == PlayerStatus::Human && state.Player(Seat{2}).Status == PlayerStatus::Computer;
}

}  // namespace tycorra
