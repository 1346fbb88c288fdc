#pragma once
// The winner screen: who has won, how, and what the players may do next.

#include <string>

#include "game/core/state.h"
#include "game/endgame/hall_of_fame.h"

namespace tycorra {

struct Play;

struct WinnerScreen {
    Seat seat = kNoSeat;  // 0 only when no seat is in the game at all
    std::string WinnerName;
    Money WinnerFortune;
    std::string headline;     // "<name> has won!"
    std::string sentence;     // how the game was won
    std::string fortuneLine;  // "<name> has won with a\ntotal fortune of $...!"
    // The buttons shown; with all three they stand save, continue, end from left to right, and a lone end
    // button is centred.
    bool continueButton = false;
    bool saveButton = false;
    bool endButton = true;
};

// Chooses the winner when the screen opens. Where the rules leave nobody (a time-out with no fortune above
// 0, or a last player standing whose fortune is below 0 because two went bankrupt in one turn), the
// richest player still in the game wins whatever his fortune.
WinnerScreen DetermineWinner(const State& state);

// The titles after "continue": the game goes on as "Play until all competitors are bankrupt".
struct Titles {
    std::string caption;
    std::string label;
};
Titles ContinueTitles(const GameRecord& game);

// The three buttons. Continue marks the game to go on (the end-of-game check then makes it type 4).
Titles ChooseContinue(Play& play);
// End (also after "save", once the save screen has returned): enters the winner into the local hall of
// fame. The board's caption becomes kPlainCaption.
constexpr char kPlainCaption[] = "Tycorra II";
HallOfFameEntry ChooseEnd(Play& play, const WinnerScreen& screen, KeyValueStore& store);

}  // namespace tycorra
