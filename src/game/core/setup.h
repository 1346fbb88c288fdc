#pragma once
// Setting up a game: the reset, the players screen and the game type screen as plain rules. The screens
// draw these rows and forward clicks; every check and every default lives here.

#include <array>
#include <optional>
#include <string>

#include "game/core/play.h"
#include "game/core/player_name.h"

namespace tycorra {

// Clears the whole state and sets the start values of the market.
void ResetGame(Play& play);
// ResetGame, then the company data file, then the market warm-up. Returns the company data error, if any.
std::optional<std::string> PrepareGame(Play& play);
std::string CompanyDataPath(const Play& play);

// One row of the players screen, as typed.
struct PlayerRow {
    bool participate = false;
    bool computer = false;
    std::string name;
    std::string capital;  // as typed, with or without grouping commas
    int token = 0;        // 1..5, 0 none
    bool enabled = true;  // the row's name and token pictures can be changed (the boxes follow the hall-of-fame box)
    bool capitalLocked = false;
};

struct PlayersForm {
    std::array<PlayerRow, kSeats + 1> rows{};  // seats 1..4
    bool hallOfFame = false;
};

constexpr std::array<const char*, 6> kTokenNames = {"", "Hat", "Gold ring", "Cuff link", "Gold bar", "Stock portfolio"};

// The screen's defaults (also after unticking the hall-of-fame box); draws one number for the names.
PlayersForm DefaultPlayersForm(RandomSource& rnd);
// Ticking the hall-of-fame box; draws one number for the computer's name.
void SetHallOfFame(PlayersForm& form, bool on, RandomSource& rnd);
void SetParticipate(PlayersForm& form, Seat seat, bool on);
void SetComputer(PlayersForm& form, Seat seat, bool on);
void ChooseToken(PlayersForm& form, Seat seat, int token);

enum class PlayersField { Name, Capital, Token, None };

struct SetupRefusal {
    std::string message;
    Seat seat = kNoSeat;  // the row whose field gets the focus, 0 for none
    PlayersField field = PlayersField::None;
};

// The OK checks in their order. On success fills the state as a new game starts and returns nothing.
std::optional<SetupRefusal> ValidatePlayers(const PlayersForm& form);
void ApplyPlayers(Play& play, const PlayersForm& form);

struct GameTypeForm {
    GameType type = GameType::FirstToTycorra;
    std::string amount = "10000000000";
    std::string minutes = "60";
};

enum class GameTypeField { Amount, Minutes, None };
struct GameTypeRefusal {
    std::string message;
    GameTypeField field = GameTypeField::None;
};

std::optional<GameTypeRefusal> ValidateGameType(const GameTypeForm& form);
void ApplyGameType(Play& play, const GameTypeForm& form);
// A hall-of-fame game skips the game type screen: "Richest after time" of 60 minutes.
void ApplyHallOfFameGameType(Play& play);

// A typed amount without its grouping; "" and anything that is not digits read as 0 (Money) or fail.
std::optional<Money> ReadTypedAmount(const std::string& text);
// Reformats an amount field while typing with "###,###,###,###,##0"; the caret keeps its distance from
// the end. Returns the new text and caret.
std::pair<std::string, int> ReformatWhileTyping(const std::string& text, int caret);

// Window caption and game name label by game type.
std::string GameName(const GameRecord& game);

}  // namespace tycorra

namespace tycorra {
// A name as it may be stored: control characters and line breaks removed (a name is one line of a saved
// game), surrounding spaces trimmed, at most maxChars characters.
std::string CleanName(const std::string& typed, std::size_t maxChars = kLongestPlayerName);
}  // namespace tycorra

namespace tycorra {
// A game played for the Internet hall of fame: "Richest after time" of 60 minutes, seat 1 a human against
// seat 2 a computer player, ticked at setup. Such a game cannot be saved and ignores the hidden keys.
bool IsHallOfFameGame(const State& state);
}  // namespace tycorra
