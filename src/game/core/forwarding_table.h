#pragma once
// A table that hands everything to another. A table that changes only a few of the calls derives from it
// (a hosted game's table sends some screens to players elsewhere); a program that lets its game go through
// another table for a while points it there and back (the desktop program while it hosts a network game).

#include "game/core/table.h"

namespace tycorra {

class ForwardingTable : public Table {
public:
    explicit ForwardingTable(Table& to) : to_(&to) {}

    Table& Target() const { return *to_; }
    // Only between throws: a call under way returns to the table it started on.
    void Retarget(Table& to) { to_ = &to; }

    void LogAdded(const Play& play, const LogLine& line) override { to_->LogAdded(play, line); }
    bool ShowMessage(const Play& play, const MessageRequest& request) override { return to_->ShowMessage(play, request); }
    int ShowEventScreen(const Play& play, const EventScreen& screen) override { return to_->ShowEventScreen(play, screen); }
    void RunEventSession(const Play& play, EventSession& session) override { to_->RunEventSession(play, session); }
    WinnerChoice ShowWinnerScreen(const Play& play, const WinnerScreen& screen, const std::function<void()>& whileShown) override {
        return to_->ShowWinnerScreen(play, screen, whileShown);
    }
    void ShowFortuneReport(const Play& play) override { to_->ShowFortuneReport(play); }
    void ShowHallOfFame(const Play& play) override { to_->ShowHallOfFame(play); }
    KeyValueStore* HallOfFameStore() override { return to_->HallOfFameStore(); }
    bool SaveGameAs(Play& play) override { return to_->SaveGameAs(play); }
    void ShowTitles(const Play& play, const std::string& caption, const std::string& label) override {
        to_->ShowTitles(play, caption, label);
    }
    const SubmissionSettings* Submission() const override { return to_->Submission(); }
    bool PostForm(const Play& play, const std::string& host, const std::string& path, const std::string& body) override {
        return to_->PostForm(play, host, path, body);
    }
    void GameEnded(Play& play, GameEnding ending) override { to_->GameEnded(play, ending); }
    void PlaySound(const Play& play, Sound sound) override { to_->PlaySound(play, sound); }
    void Wait(const Play& play, int milliseconds) override { to_->Wait(play, milliseconds); }
    void Redraw(const Play& play, tycorra::Redraw what) override { to_->Redraw(play, what); }
    void AnimateDice(Play& play) override { to_->AnimateDice(play); }
    void WalkToken(Play& play, int intervalMs) override { to_->WalkToken(play, intervalMs); }
    void CloseBusinessScreens(const Play& play) override { to_->CloseBusinessScreens(play); }
    void TradeOnInsiderInformation(const Play& play) override { to_->TradeOnInsiderInformation(play); }
    void SetBoardEnabled(const Play& play, bool enabled) override { to_->SetBoardEnabled(play, enabled); }
    void ArmComputerDriver(const Play& play) override { to_->ArmComputerDriver(play); }
    bool PlaysHere(const Play& play, Seat seat) const override { return to_->PlaysHere(play, seat); }

private:
    Table* to_;
};

}  // namespace tycorra
