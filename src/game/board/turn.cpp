/*
 * Runs a throw from the button press to the hand-over. It records the fortune, advances the rate
 * slot, share prices and economy by one period, and checks for the end of the game. It then either
 * serves a prison turn, or throws the dice, walks the token and dispatches the landing square,
 * checking for the end again after each step. HandOver sets CurrentPlayer and the TurnPhase that
 * the other modules ask; that phase decides whether the board is enabled or the computer driver is
 * armed. MoveTarget links the throw to the token walk that StepToken drives.
 */
#include "game/board/turn.h"

#include <cmath>

#include "game/board/landing.h"
#include "game/board/turn_phase.h"
#include "game/endgame/game_end.h"
#include "game/finance/fortune.h"
#include "game/market/bank_pass.h"
#include "game/market/economy.h"
#include "game/market/share_prices.h"

namespace tycorra {

namespace {

// The square a prisoner's token is put on when his last prison turn is served.
constexpr Square kPrisonSquare = static_cast<Square>(10);

// The short pauses of the throw only happen with the sound on and no exit pending.
void ShortWait(Play& play, int ms) {
    if (play.options.Sound && !play.Game().ExitRequested) play.table.Wait(play, ms);
}

void RecordFortune(Play& play, Seat seat) {
    PlayerRecord& p = play.Player(seat);
    // Seats start at 1, so seat n's history is stored at Fortune[n - 1].
    auto& history = play.state.history.Fortune[static_cast<std::size_t>(seat - 1)];
    auto index = static_cast<std::size_t>(p.HistoryLength);
    // Grows the history on demand. ThrowAction writes at HistoryLength, increments it, and writes
    // again at the end of the throw: with HistoryLength 4, the two writes land at index 4 and
    // index 5.
    if (history.size() <= index) history.resize(index + 1);
    history[index] = p.Fortune;
}

void PrisonNotice(Play& play) {
    const PlayerRecord& p = play.Current();
    ShowMessage(play, PrisonNoticeText(p.PrisonTurns), "Prison");
    PressThrow(play);
}

// Only humans get the prison notice; a computer player's prison turn passes without one.
bool HumanInPrison(const Play& play, Seat seat) {
    return play.Player(seat).Status == kHuman && play.Player(seat).PrisonTurns >= 1;
}

void ThrowAndMove(Play& play) {
    GameRecord& g = play.Game();
    PlayerRecord& p = play.Current();
    ShortWait(play, 200);
    if (play.options.DiceAnimation && play.options.Sound && !g.ExitRequested)
        play.table.PlaySound(play, Variant(Sound::DiceThrow, static_cast<int>(play.looks.Draw() * kDiceThrowSounds)));
    // A draw of 0.5 gives floor(4.0) = 4, so each die shows 1 to 6 as long as the draw stays below
    // 1.
    g.Die1 = static_cast<std::int16_t>(std::floor(play.Draw() * 6.0 + 1));
    g.Die2 = static_cast<std::int16_t>(std::floor(play.Draw() * 6.0 + 1));
    g.DiceShown = false;
    play.table.AnimateDice(play);
    g.MoveTarget = static_cast<std::int16_t>(p.Position + g.Die1 + g.Die2);
    bool salaryPaid = false;
    // From square 40 with 3 + 4 the target is 47, which exceeds 45 and wraps to 2; SettleBankPass
    // then runs instead of AccrueInterest.
    if (g.MoveTarget <= kSquares) {
        AccrueInterest(play, g.Die1 + g.Die2);
    } else {
        g.MoveTarget = static_cast<std::int16_t>(g.MoveTarget - kSquares);
        salaryPaid = SettleBankPass(play);
    }
    ShortWait(play, 150);
    int interval = StepIntervalMs(play.options.TokenAnimation);
    // With the animation off or an exit pending, the token is put one square short and walked a
    // single step at the fastest interval. For example, a target of 12 puts the token on 11.
    if (play.options.TokenAnimation == 0 || g.ExitRequested) {
        interval = StepIntervalMs(0);
        p.Position = ToSquare(g.MoveTarget - 1);
    }
    play.table.WalkToken(play, interval);
    ShortWait(play, 200);
    // The bank pass is logged only after the walk, once the token has passed the start.
    if (salaryPaid) LogBankPass(play);
}

}  // namespace

void HandOver(Play& play, Seat next) {
    GameRecord& g = play.Game();
    // The clock may end the game before a computer player's turn when a computer has just thrown or play
    // starts; after a human's throw or a bankruptcy the computer player's turn comes first.
    const bool afterComputersThrow =
        g.Phase == TurnPhase::NoGame || (g.Phase == TurnPhase::Throwing && play.IsComputer(g.CurrentPlayer));
    // The new player first: the panels and the pointer token are drawn for him.
    g.CurrentPlayer = next;
    play.table.Redraw(play, Redraw::Panels);
    play.table.Redraw(play, Redraw::Cursor);
    if (play.IsComputer(next)) {
        play.table.SetBoardEnabled(play, false);
        // Once the time of a timed game is up nobody moves: the clock ends the game.
        if (g.GameType == GameType::RichestAfterTime && g.TimeUp) {
            // No driver is armed, so the computer does not move and the clock's TurnIdle check can
            // end the game.
            g.Phase = TurnPhase::WaitingForClock;
        } else {
            g.Phase = afterComputersThrow ? TurnPhase::ComputerToMove : TurnPhase::ComputerAfterHuman;
            play.table.ArmComputerDriver(play);
        }
    } else {
        play.table.SetBoardEnabled(play, true);
        g.Phase = TurnPhase::HumanToMove;
    }
}

int StepIntervalMs(int tokenAnimation) {
    switch (tokenAnimation) {
        case 1: return 500;
        case 2: return 260;
        case 3: return 190;
        default: return 100;
    }
}

std::string PrisonNoticeText(int prisonTurns) {
    std::string text = "You are in prison and must skip\nthis turn.\n\n";
    if (prisonTurns == 1) return text + "You will be free the next turn!";
    const int left = prisonTurns - 1;
    return text + "You have " + std::to_string(left) + (left == 1 ? " more turn" : " more turns") + " in prison.";
}

Seat NextPlayer(const State& state) {
    Seat seat = state.game.CurrentPlayer;
    // Tries at most PlayerCount seats. With PlayerCount 3, current seat 2 and seat 3 out, it
    // checks seat 3, wraps to seat 1 and returns 1. If no seat is active, the current player is
    // returned.
    for (int i = 0; i < state.game.PlayerCount; ++i) {
        // A bankrupt highest seat may lie above PlayerCount: the order then starts again at seat 1.
        seat = seat >= state.game.PlayerCount ? kFirstSeat : ToSeat(seat + 1);
        if (state.IsActive(seat)) return seat;
    }
    return state.game.CurrentPlayer;
}

void PressThrow(Play& play) {
    auto& armed = play.armed[static_cast<std::size_t>(Button::Throw)];
    // The button is armed only for this call, so ThrowAction's guard lets exactly this press
    // through.
    armed = true;
    ThrowAction(play);
    armed = false;
}

void ThrowAction(Play& play) {
    if (!play.armed[static_cast<std::size_t>(Button::Throw)]) return;
    GameRecord& g = play.Game();
    play.table.CloseBusinessScreens(play);
    // Phase becomes Throwing first, so Busy and ChartsMayOpen refuse menus and charts for the
    // whole throw.
    g.Phase = TurnPhase::Throwing;
    play.table.SetBoardEnabled(play, false);
    play.table.Redraw(play, Redraw::Cursor);

    const Seat seat = g.CurrentPlayer;
    PlayerRecord& p = play.Player(seat);
    RecordFortune(play, seat);
    p.HistoryLength += 1;

    EconomyRecord& e = play.state.economy;
    // The rate slot wraps around, so slot kRateSlots - 1 is followed by slot 0.
    e.RateIndex = static_cast<std::int16_t>(e.RateIndex >= kRateSlots - 1 ? 0 : e.RateIndex + 1);
    const PeriodEvents period = UpdateSharePrices(play);
    play.marketTally.crashes += period.crash ? 1 : 0;
    play.marketTally.splits += period.splits + period.reverseSplits;
    play.marketTally.dividends += period.dividends;
    UpdateEconomy(play);
    play.table.Redraw(play, Redraw::MarketFigures);
    RecomputeFortune(play);
    // Each check may end the throw: the game has ended, or the player went bankrupt and the turn has
    // been handed on.
    if (!Check_game_end(play)) return;

    // In prison the market has still moved, but no dice are thrown. After ServePrisonTurn hands
    // over, CurrentPlayer is the next seat. If that seat is a human in prison too, PrisonNotice
    // presses the throw for him at once.
    if (p.PrisonTurns >= 1) {
        ServePrisonTurn(play);
        if (HumanInPrison(play, g.CurrentPlayer)) PrisonNotice(play);
        return;
    }

    play.table.Redraw(play, Redraw::Tokens);
    ThrowAndMove(play);
    RecomputeFortune(play);
    play.table.Redraw(play, Redraw::Panels);
    if (!Check_game_end(play)) return;

    LandingDispatch(play);
    RecomputeFortune(play);
    if (!Check_game_end(play)) return;

    play.table.Redraw(play, Redraw::Movers);
    const Seat next = NextPlayer(play.state);
    // Written after HistoryLength was increased at the start of the throw, so this fortune takes
    // the next slot.
    RecordFortune(play, seat);
    play.table.Redraw(play, Redraw::FortuneChart);
    HandOver(play, next);
    if (HumanInPrison(play, next)) PrisonNotice(play);
}

bool StepToken(Play& play) {
    GameRecord& g = play.Game();
    PlayerRecord& p = play.Current();
    // The token steps forward and wraps from the last square back to square 1.
    p.Position = ToSquare(p.Position % kSquares + 1);
    bool arrived = p.Position == g.MoveTarget;
    if (play.options.Sound && play.options.TokenSound) play.table.PlaySound(play, arrived ? Sound::TokenArrives : Sound::TokenStep);
    play.table.Redraw(play, Redraw::Tokens);
    return arrived;
}

void ServePrisonTurn(Play& play) {
    GameRecord& g = play.Game();
    const Seat seat = g.CurrentPlayer;
    PlayerRecord& p = play.Player(seat);
    // The token is set on the prison square only when the count reaches 0.
    p.PrisonTurns -= 1;
    if (p.PrisonTurns == 0) {
        p.Position = kPrisonSquare;
        play.table.Redraw(play, Redraw::Tokens);
    }
    const Seat next = NextPlayer(play.state);
    play.table.Redraw(play, Redraw::Movers);
    HandOver(play, next);
    // Uses the saved seat, because HandOver has already changed CurrentPlayer.
    RecordFortune(play, seat);
    play.table.Redraw(play, Redraw::FortuneChart);
}

void StartPlay(Play& play) {
    GameRecord& g = play.Game();
    play.table.CloseBusinessScreens(play);
    // The log is cleared and restarted only for an untitled game or a path of five characters or
    // fewer; otherwise the existing log is kept.
    if (g.FilePath == kUntitled || g.FilePath.size() <= 5) {
        play.log.Clear();
        LogEntry(play, "Welcome to the Tycorra game!");
    }
    g.TimeUp = false;
    play.table.Redraw(play, Redraw::Clock);
    play.table.Redraw(play, Redraw::Sites);
    play.table.Redraw(play, Redraw::Tokens);
    // Hands over to the player already current, which sets the phase and enables the board or arms
    // the driver.
    HandOver(play, g.CurrentPlayer);
}

}  // namespace tycorra
