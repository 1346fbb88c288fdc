#pragma once
// An event screen open at the host's table, as a session the event screen draws: its view is the one the
// host last sent, and each press or typed text goes to the host as a request. The host's next view (or
// its word that the screen closed) arrives later and is laid in with Follow. A screen that waits for
// another seat is only watched: every button and box of its view is disabled here.

#include <functional>

#include "game/core/table.h"
#include "game/network/messages.h"

namespace tycorra::app {

class JoinedEventScreen final : public EventSession {
public:
    using Send = std::function<void(const net::Request& request)>;

    JoinedEventScreen(const net::ScreenMessage& screen, Seat mySeat, Send send);

    const EventScreen& View() const override { return view_; }
    bool Closed() const override { return closed_; }
    void Press(int button) override;
    // A computer player's screen at the host answers there; the watcher's timer has nothing to do.
    void TimerFired() override {}
    std::optional<std::string> Enter(int field, const std::string& text) override;
    void Edit(int field, const std::string& text) override;

    // The host's new view of the screen, or its closing.
    void Follow(const net::ScreenMessage& screen);
    void Close() { closed_ = true; }
    // The host refused the last answer: the screen may be answered again.
    void AnswerRefused();
    bool WaitsForMe() const { return waitsForMe_; }
    const std::string& Name() const { return hostView_.name; }

private:
    // The view as this seat may use it: the host's, with nothing pressable while it waits for another
    // seat or for the host's answer to a press.
    void Rebuild();

    EventScreen hostView_;
    EventScreen view_;
    Seat mySeat_;
    Send send_;
    bool waitsForMe_ = false;
    bool answered_ = false;
    bool closed_ = false;
};

}  // namespace tycorra::app
