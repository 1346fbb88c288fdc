#pragma once
// The Table without a display: waits cost nothing but are added to a virtual clock, screens are answered
// at once with the answer a computer player would give, and the token walks by calling StepToken.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/board/turn_schedule.h"
#include "game/core/table.h"
#include "game/endgame/hall_of_fame.h"
#include "game/endgame/submission.h"
#include "game/endgame/winner.h"

namespace tycorra {

// The message box closes itself this long after it opened in a computer player's turn.
constexpr int kMessageSelfCloseMs = 5000;

class HeadlessTable : public Table {
public:
    bool ShowsScreens() const override { return showScreens; }
    void LogAdded(const Play&, const LogLine&) override {}
    bool ShowMessage(const Play&, const MessageRequest& request) override;
    int ShowEventScreen(const Play&, const EventScreen& screen) override;
    void RunEventSession(const Play&, EventSession& session) override;
    // A test's winnerAnswer the first time, then the continue button where the screen shows one and
    // continueAfterWin is set, else its end button.
    WinnerChoice ShowWinnerScreen(const Play&, const WinnerScreen& screen,
                                  const std::function<void()>& whileShown) override;
    void ShowFortuneReport(const Play&) override {
        ++reportsShown;
        ++gameOverCalls;
    }
    void ShowHallOfFame(const Play&) override { ++hallOfFameShown; }
    KeyValueStore* HallOfFameStore() override { return &hallOfFame; }
    const SubmissionSettings* Submission() const override { return &submission; }
    // No network without a display: a submission fails unless a test posts it somewhere.
    bool PostForm(const Play&, const std::string& host, const std::string& path, const std::string& body) override;
    bool SaveGameAs(Play&) override {
        ++saveDialogs;
        return false;
    }
    void GameEnded(Play&, GameEnding ending) override;
    void PlaySound(const Play&, Sound) override {}
    void Wait(const Play&, int milliseconds) override { virtualMs += milliseconds; }
    void Redraw(const Play&, tycorra::Redraw) override {}
    void AnimateDice(Play& play) override;
    void WalkToken(Play& play, int intervalMs) override;
    void SetBoardEnabled(const Play&, bool) override {}
    void ArmComputerDriver(const Play&) override { schedule.ArmComputer(virtualMs); }

    // How long the game would have taken on screen: every wait, animation and step.
    std::int64_t virtualMs = 0;
    // What falls due next on the virtual clock: a computer player's move, the game clock's seconds.
    TurnSchedule schedule;
    // Tests read the screens the rules drew; the simulator turns them off (see Table::ShowsScreens), and
    // then keeps no last screen or message either.
    bool showScreens = true;
    int messagesShown = 0;
    int eventScreensShown = 0;  // one-step screens and sessions
    std::string lastEventName;
    std::string lastMessage;
    EventScreen lastEventScreen;  // the last one-step screen, or the last view of a session
    // A test may answer yes/no questions; by default every question is answered with the first button.
    std::function<bool(const MessageRequest&)> answerQuestion;
    // With keepScreens on, every view of every event screen in order, for tests to read.
    bool keepScreens = false;
    std::vector<EventScreen> screensShown;
    // The end of the game: whether it has ended, how, and whether the players play on after a win.
    bool gameOver = false;
    int gameOverCalls = 0;  // winner screens and reports shown
    GameEnding lastEnding = GameEnding::Won;
    bool continueAfterWin = false;
    std::optional<WinnerChoice> winnerAnswer;  // a test's answer to the winner screen, before continueAfterWin
    bool winnerScreenOpen = false;             // while the winner screen's whileShown runs
    int saveDialogs = 0;
    std::optional<WinnerScreen> lastWinner;  // the last winner screen, as the rules chose it
    int reportsShown = 0;
    int hallOfFameShown = 0;
    MemoryStore hallOfFame;
    SubmissionSettings submission;
    std::function<bool(const std::string& host, const std::string& path, const std::string& body)> post;
};

}  // namespace tycorra
