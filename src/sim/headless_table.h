#pragma once
// The Table without a display: waits cost nothing but are added to a virtual clock, screens are answered
// at once with the answer a computer player would give, and the token walks by calling StepToken.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/table.h"

namespace tycorra {

// The message box closes itself this long after it opened in a computer player's turn.
constexpr int kMessageSelfCloseMs = 5000;

class HeadlessTable : public Table {
public:
    void LogAdded(const Play&, const LogLine&) override {}
    bool ShowMessage(const Play&, const MessageRequest& request) override;
    int ShowEventScreen(const Play&, const EventScreen& screen) override;
    void RunEventSession(const Play&, EventSession& session) override;
    void GameOver(Play& play, GameEnding ending) override;
    void PlaySound(const Play&, int) override {}
    void Wait(const Play&, int milliseconds) override { virtualMs += milliseconds; }
    void Redraw(const Play&, tycorra::Redraw) override {}
    void AnimateDice(Play& play) override;
    void WalkToken(Play& play, int intervalMs) override;
    void SetBoardEnabled(const Play&, bool) override {}
    void ArmComputerDriver(const Play&) override { computerDriverArmed = true; }

    // How long the game would have taken on screen: every wait, animation and step.
    std::int64_t virtualMs = 0;
    bool computerDriverArmed = false;
    int messagesShown = 0;
    int eventScreensShown = 0;  // one-step screens and sessions
    std::string lastEventForm;
    std::string lastMessage;
    EventScreen lastEventScreen;  // the last one-step screen, or the last view of a session
    // A test may answer yes/no questions; by default every question is answered with the first button.
    std::function<bool(const MessageRequest&)> answerQuestion;
    // With keepScreens on, every view of every event screen in order, for tests to read.
    bool keepScreens = false;
    std::vector<EventScreen> screensShown;
    // The end of the game: whether it has ended, how, and whether the players play on after a win.
    bool gameOver = false;
    int gameOverCalls = 0;
    GameEnding lastEnding = GameEnding::Won;
    bool continueAfterWin = false;
};

}  // namespace tycorra
