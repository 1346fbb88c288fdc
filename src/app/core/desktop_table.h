#pragma once
// The Table on the desktop: real modal screens, the sound bank, and waits that let timers and repaints
// run. A wait or a screen during the end of the program returns at once.

#include "core/table.h"

namespace tycorra::app {

class Program;

class DesktopTable : public Table {
public:
    explicit DesktopTable(Program& program) : program_(program) {}

    void LogAdded(const Play&, const LogLine& line) override;
    bool ShowMessage(const Play&, const MessageRequest& request) override;
    int ShowEventScreen(const Play&, const EventScreen& screen) override;
    void RunEventSession(const Play&, EventSession& session) override;
    // The winner screen; when the players do not play on, the game ends and the main menu returns.
    void GameOver(Play& play, GameEnding ending) override;
    void PlaySound(const Play&, int sound) override;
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
};

}  // namespace tycorra::app
