/*
 * Decides who won, builds the winner screen's texts and buttons, and records whether play
 * continues or ends. DetermineWinner checks the ways a game can end in a fixed order and keeps the
 * first that holds. Richest then picks the seat for that way, and the way sets the sentence and
 * which buttons appear. ChooseContinue and ChooseEnd set ContinueAfterWin on the game record.
 * ChooseEnd also hands the screen's winner to EnterHallOfFame, unless the screen found no seat.
 */
#include "game/endgame/winner.h"

#include "game/core/format.h"
#include "game/core/play.h"
#include "game/core/setup.h"
#include "game/endgame/game_end.h"

namespace tycorra {

namespace {

constexpr char kEndlessGame[] = "Play until all competitors are bankrupt";

// Settles equal fortunes. LowerSeat keeps the seat found first in AllSeats order; HigherSeat lets
// each later equal seat replace it.
enum class Tie { LowerSeat, HigherSeat };

// The seat still in the game with the greatest fortune of those that pass the test, 0 when none passes.
template <class Test>
Seat Richest(const State& state, Tie tie, Test passes) {
    Seat best = kNoSeat;
    for (Seat seat : AllSeats()) {
        const PlayerRecord& p = state.Player(seat);
        if (p.Status == PlayerStatus::Out || !passes(p.Fortune)) continue;
        // bestFortune is only compared once best is set; the Money() default is never used in a
        // comparison that decides anything.
        Money bestFortune = best == kNoSeat ? Money() : state.Player(best).Fortune;
        // If seats 1 and 3 both pass with $5 and AllSeats yields them in that order, LowerSeat
        // ends on 1 and HigherSeat on 3.
        if (best == kNoSeat || p.Fortune > bestFortune || (p.Fortune == bestFortune && tie == Tie::HigherSeat)) best = seat;
    }
    return best;
}

// The tie rule does not change the answer here; only whether any seat passes matters.
bool AnyReaches(const State& state, Money target) {
    return Richest(state, Tie::HigherSeat, [&](Money f) { return f >= target; }) != kNoSeat;
}

}  // namespace

WinnerScreen DetermineWinner(const State& state) {
    const GameRecord& g = state.game;
    const bool hallOfFame = IsHallOfFameGame(state);
    auto anyone = [](Money) { return true; };
    WinnerScreen w;
    enum { TimeUp, Tycorra, Target, Ultimate, LastStanding } how;
    // A stopped clock counts as time up only for a RichestAfterTime game. Any case that no branch
    // matches falls through to LastStanding.
    if (g.GameType == GameType::RichestAfterTime && g.ClockMinutes == 0 && g.ClockSeconds == 0) {
        how = TimeUp;
        // Fortunes above 0 are preferred. Where none exists, the retry with anyone picks the
        // richest seat still in the game.
        w.seat = Richest(state, Tie::LowerSeat, [](Money f) { return f > Money(); });
        if (w.seat == kNoSeat) w.seat = Richest(state, Tie::LowerSeat, anyone);
    } else if (g.GameType == GameType::FirstToTycorra && AnyReaches(state, kTycorraFortune)) {
        how = Tycorra;
        // Among the seats at or above the fortune, the richest wins, not the first to reach it;
        // ties go to the later seat.
        w.seat = Richest(state, Tie::HigherSeat, [](Money f) { return f >= kTycorraFortune; });
    } else if (g.GameType == GameType::FirstToAmount && AnyReaches(state, g.TargetAmount)) {
        how = Target;
        w.seat = Richest(state, Tie::HigherSeat, [&](Money f) { return f >= g.TargetAmount; });
    } else if (g.GameType == GameType::UntilAllBankrupt && AnyReaches(state, kUltimateFortune)) {
        how = Ultimate;
        w.seat = Richest(state, Tie::HigherSeat, [](Money f) { return f >= kUltimateFortune; });
    } else {
        how = LastStanding;
        // This pass requires a fortune of at least 0. The retry covers a last player left below 0.
        w.seat = Richest(state, Tie::HigherSeat, [](Money f) { return f >= Money(); });
        if (w.seat == kNoSeat) w.seat = Richest(state, Tie::HigherSeat, anyone);
    }
    if (w.seat != kNoSeat) {
        w.WinnerName = state.Player(w.seat).Name;
        w.WinnerFortune = state.Player(w.seat).Fortune;
    }
    // When no seat was found, the name is empty, so every text starts with an empty name.
    const std::string& name = w.WinnerName;
    const std::string wonAgainstOthers = " and has won against the other players.";
    switch (how) {
        case TimeUp:
            // GameMinutes is the configured game length; the clock itself reads zero here.
            w.sentence = name + " is the one who became richest after " + std::to_string(g.GameMinutes) + " minutes" + wonAgainstOthers;
            break;
        case Tycorra: w.sentence = name + " became Tycorra first" + wonAgainstOthers; break;
        case Target: w.sentence = name + " was the first to own " + FormatDollars(g.TargetAmount) + wonAgainstOthers; break;
        case Ultimate: w.sentence = name + " was the first to own " + FormatDollars(kUltimateFortune) + wonAgainstOthers; break;
        case LastStanding: w.sentence = name + " is the only one who hasn't bankrupt and has won the game."; break;
    }
    // A hall-of-fame game that ended by time or by last standing offers only End.
    const bool onlyEnd = hallOfFame && (how == TimeUp || how == LastStanding);
    // Ultimate and LastStanding never offer Continue. A Tycorra win outside the hall of fame shows
    // all three buttons.
    w.continueButton = !onlyEnd && how != Ultimate && how != LastStanding;
    w.saveButton = !onlyEnd;
    w.endButton = true;
    w.headline = name + " has won!";
    w.fortuneLine = name + " has won with a\ntotal fortune of " + FormatDollars(w.WinnerFortune) + "!";
    return w;
}

Titles ContinueTitles(const GameRecord& game) {
    // Both '/' and '\\' count as separators. A path without either gives the endless-game titles
    // with no file name.
    std::size_t slash = game.FilePath.find_last_of("/\\");
    if (slash == std::string::npos) return {std::string("Tycorra II - ") + kEndlessGame, kEndlessGame};
    std::string name = game.FilePath.substr(slash + 1);
    // Drops the last four characters of the file name. A name of four characters or fewer becomes
    // empty and falls back below.
    name = name.substr(0, name.size() - std::min<std::size_t>(4, name.size()));
    if (name.empty() || name == kUntitled) return {std::string("Tycorra II - ") + kEndlessGame, kEndlessGame};
    return {"Tycorra II - " + name, name + " - " + kEndlessGame};
}

Titles ChooseContinue(Play& play) {
    play.Game().ContinueAfterWin = true;
    return ContinueTitles(play.Game());
}

HallOfFameEntry ChooseEnd(Play& play, const WinnerScreen& screen, KeyValueStore& store) {
    play.Game().ContinueAfterWin = false;
    // With no winner seat, an empty entry is returned and nothing is entered into the store.
    if (screen.seat == kNoSeat) return {};
    return EnterHallOfFame(store, screen.WinnerName, screen.WinnerFortune);
}

}  // namespace tycorra
