#pragma once
// The table of a hosted game: the host's own display shows everything as before, but an event screen that
// waits for a player over the network is sent to that player and answered by their requests, and a
// computer player's turn is left to the host session, which plays it at once.

#include "game/core/table.h"

namespace tycorra::net {

class HostSession;

class HostTable final : public Table {
public:
    HostTable(Table& inner, HostSession& session) : inner_(inner), session_(session) {}

    void LogAdded(const Play& play, const LogLine& line) override;
    bool ShowMessage(const Play& play, const MessageRequest& request) override;
    int ShowEventScreen(const Play& play, const EventScreen& screen) override;
    void RunEventSession(const Play& play, EventSession& session) override;
    WinnerChoice ShowWinnerScreen(const Play& play, const WinnerScreen& screen, const std::function<void()>& whileShown) override {
        return inner_.ShowWinnerScreen(play, screen, whileShown);
    }
    void ShowFortuneReport(const Play& play) override { inner_.ShowFortuneReport(play); }
    void ShowHallOfFame(const Play& play) override { inner_.ShowHallOfFame(play); }
    KeyValueStore* HallOfFameStore() override { return inner_.HallOfFameStore(); }
    bool SaveGameAs(Play& play) override { return inner_.SaveGameAs(play); }
    void ShowTitles(const Play& play, const std::string& caption, const std::string& label) override {
        inner_.ShowTitles(play, caption, label);
    }
    const SubmissionSettings* Submission() const override { return inner_.Submission(); }
    bool PostForm(const Play& play, const std::string& host, const std::string& path, const std::string& body) override {
        return inner_.PostForm(play, host, path, body);
    }
    void GameEnded(Play& play, GameEnding ending) override;
    void PlaySound(const Play& play, Sound sound) override { inner_.PlaySound(play, sound); }
    void Wait(const Play& play, int milliseconds) override { inner_.Wait(play, milliseconds); }
    void Redraw(const Play& play, tycorra::Redraw what) override { inner_.Redraw(play, what); }
    void AnimateDice(Play& play) override { inner_.AnimateDice(play); }
    void WalkToken(Play& play, int intervalMs) override { inner_.WalkToken(play, intervalMs); }
    void CloseBusinessScreens(const Play& play) override { inner_.CloseBusinessScreens(play); }
    void TradeOnInsiderInformation(const Play& play) override { inner_.TradeOnInsiderInformation(play); }
    void SetBoardEnabled(const Play& play, bool enabled) override { inner_.SetBoardEnabled(play, enabled); }
    void ArmComputerDriver(const Play& play) override;

private:
    Table& inner_;
    HostSession& session_;
};

}  // namespace tycorra::net
