#pragma once
// A table that shows nothing: the preparation of a game being opened runs on it, so that none of its log
// entries, sounds or redraws reach the screens of the game in progress. Nothing in the preparation opens
// an event screen; one that did would be a fault and is reported as such.

#include <stdexcept>

#include "game/core/table.h"

namespace tycorra {

class SilentTable final : public Table {
public:
    bool ShowMessage(const Play&, const MessageRequest&) override { return true; }
    int ShowEventScreen(const Play&, const EventScreen& screen) override { Unexpected(screen.name); }
    void RunEventSession(const Play&, EventSession& session) override { Unexpected(session.View().name); }
    void PlaySound(const Play&, Sound) override {}
    void Wait(const Play&, int) override {}
    void Redraw(const Play&, tycorra::Redraw) override {}
    void AnimateDice(Play&) override {}
    void WalkToken(Play&, int) override {}
    void SetBoardEnabled(const Play&, bool) override {}
    void ArmComputerDriver(const Play&) override {}

private:
    [[noreturn]] static void Unexpected(const std::string& form) {
        throw std::logic_error("the event screen " + form + " opened while a game was being prepared");
    }
};

}  // namespace tycorra
