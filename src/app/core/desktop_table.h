#pragma once
// The Table on the desktop: real modal screens, the sound bank, and waits that let timers and repaints
// run. A wait or a screen during the end of the program returns at once.

#include <memory>

#include "game/core/table.h"
#include "game/endgame/hall_of_fame.h"
#include "game/endgame/submission.h"

namespace tycorra::app {

class Program;

class DesktopTable : public Table {
public:
    explicit DesktopTable(Program& program) : program_(program) {}

    void LogAdded(const Play&, const LogLine& line) override;
    bool ShowMessage(const Play&, const MessageRequest& request) override;
    int ShowEventScreen(const Play&, const EventScreen& screen) override;
    void RunEventSession(const Play&, EventSession& session) override;
    // The winner screen: save, continue and end from left to right, as many as the rules show.
    WinnerChoice ShowWinnerScreen(const Play&, const WinnerScreen& screen,
                                  const std::function<void()>& whileShown) override;
    void ShowFortuneReport(const Play&) override;
    void ShowHallOfFame(const Play&) override;
    KeyValueStore* HallOfFameStore() override;
    bool SaveGameAs(Play&) override;
    void ShowTitles(const Play&, const std::string& caption, const std::string& label) override;
    const SubmissionSettings* Submission() const override;
    // The POST runs beside the window thread with a notice on the screen, so that the board keeps
    // drawing; it gives up after the time the settings allow.
    bool PostForm(const Play&, const std::string& host, const std::string& path, const std::string& body) override;
    // Once the throw under way has returned the board closes and the main menu returns.
    void GameEnded(Play&, GameEnding) override;
    void PlaySound(const Play&, Sound sound) override;
    void Wait(const Play&, int milliseconds) override;
    void Redraw(const Play&, tycorra::Redraw what) override;
    void AnimateDice(Play& play) override;
    void WalkToken(Play& play, int intervalMs) override;
    void SetBoardEnabled(const Play&, bool enabled) override;
    void ArmComputerDriver(const Play&) override;
    void CloseBusinessScreens(const Play&) override;
    void TradeOnInsiderInformation(const Play&) override;

private:
    Program& program_;
    std::unique_ptr<KeyValueStore> hallOfFame_;
    mutable SubmissionSettings submission_;
};

}  // namespace tycorra::app
