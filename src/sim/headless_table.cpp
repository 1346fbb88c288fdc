#include "sim/headless_table.h"

#include <stdexcept>
#include <utility>

#include "game/board/dice_cup.h"
#include "game/board/turn.h"
#include "game/core/play.h"
#include "game/endgame/winner.h"

namespace tycorra {

bool HeadlessTable::ShowMessage(const Play& play, const MessageRequest& request) {
    ++messagesShown;
    // In a computer player's turn the box closes itself after its timer, unless the game is paused.
    const GameRecord& g = play.Game();
    if (IsSeat(g.CurrentPlayer) && play.IsComputer(g.CurrentPlayer) && !g.WaitForHuman)
        virtualMs += kMessageSelfCloseMs;
    if (showScreens) lastMessage = request.text;
    if (request.yesNo && answerQuestion) return answerQuestion(request);
    return true;
}

int HeadlessTable::ShowEventScreen(const Play&, const EventScreen& screen) {
    ++eventScreensShown;
    lastEventName = screen.name;
    if (showScreens) lastEventScreen = screen;
    if (keepScreens) screensShown.push_back(screen);
    virtualMs += screen.computerDelayMs;
    return screen.computerAnswer;
}

void HeadlessTable::RunEventSession(const Play&, EventSession& session) {
    ++eventScreensShown;
    lastEventName = session.View().name;
    // Every session closes in a few dozen steps; a screen that never closes is a fault in its rules.
    constexpr int kMostSteps = 10'000;
    for (int step = 0; !session.Closed(); ++step) {
        if (step == kMostSteps) throw std::logic_error("the event screen " + lastEventName + " never closed");
        const EventScreen& view = session.View();
        if (keepScreens) screensShown.push_back(view);
        for (const AnimationFrame& frame : view.animation) virtualMs += frame.durationMs;
        if (view.computerDelayMs > 0) {
            virtualMs += view.computerDelayMs;
            session.TimerFired();
        } else {
            session.Press(view.computerAnswer);
        }
    }
    if (showScreens) lastEventScreen = session.View();
}

WinnerChoice HeadlessTable::ShowWinnerScreen(const Play&, const WinnerScreen& screen,
                                            const std::function<void()>& whileShown) {
    ++gameOverCalls;
    lastWinner = screen;
    winnerScreenOpen = true;
    whileShown();
    winnerScreenOpen = false;
    if (winnerAnswer) return *std::exchange(winnerAnswer, std::nullopt);
    return continueAfterWin && screen.continueButton ? WinnerChoice::Continue : WinnerChoice::End;
}

bool HeadlessTable::PostForm(const Play&, const std::string& host, const std::string& path, const std::string& body) {
    return post && post(host, path, body);
}

void HeadlessTable::GameEnded(Play&, GameEnding ending) {
    lastEnding = ending;
    gameOver = true;
}

void HeadlessTable::AnimateDice(Play& play) {
    // The cup's length is drawn from the looks stream, exactly as on screen, so the virtual clock of a
    // timed game runs as it would on screen with the dice animation on.
    if (play.options.DiceAnimation && !play.Game().ExitRequested) virtualMs += MakeDiceCupAnimation(play.looks).TotalMs();
    play.Game().DiceShown = true;
}

void HeadlessTable::WalkToken(Play& play, int intervalMs) {
    do {
        virtualMs += intervalMs;
    } while (!StepToken(play));
}

}  // namespace tycorra
