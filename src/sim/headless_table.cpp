#include "sim/headless_table.h"

#include "board/dice_cup.h"
#include "board/turn.h"
#include "core/play.h"

namespace tycorra {

bool HeadlessTable::ShowMessage(const Play&, const MessageRequest& request) {
    ++messagesShown;
    lastMessage = request.text;
    if (request.yesNo && answerQuestion) return answerQuestion(request);
    return true;
}

int HeadlessTable::ShowEventScreen(const Play&, const EventScreen& screen) {
    ++eventScreensShown;
    lastEventScreen = screen;
    virtualMs += screen.computerDelayMs;
    return screen.computerAnswer;
}

int HeadlessTable::ShowInputScreen(const Play& play, EventScreen& screen) {
    if (answerInputs) answerInputs(screen);
    return ShowEventScreen(play, screen);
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
