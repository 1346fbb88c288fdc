#pragma once
// The table of a hosted game: the host's own display shows everything as before, but an event screen that
// waits for a player over the network is sent to that player and answered by their requests, and what
// happens in that player's turn is theirs (their messages go to them, the display's board stays shut). A
// computer player's turn is left to the host session, which plays it at once, unless the host's display
// paces computer players itself (the desktop program's board).

#include "game/core/forwarding_table.h"

namespace tycorra::net {

class HostSession;

class HostTable final : public ForwardingTable {
public:
    HostTable(Table& inner, HostSession& session) : ForwardingTable(inner), session_(session) {}

    void LogAdded(const Play& play, const LogLine& line) override;
    bool ShowMessage(const Play& play, const MessageRequest& request) override;
    int ShowEventScreen(const Play& play, const EventScreen& screen) override;
    void RunEventSession(const Play& play, EventSession& session) override;
    void GameEnded(Play& play, GameEnding ending) override;
    void Redraw(const Play& play, tycorra::Redraw what) override;
    void TradeOnInsiderInformation(const Play& play) override;
    void SetBoardEnabled(const Play& play, bool enabled) override;
    void ArmComputerDriver(const Play& play) override;
    bool PlaysHere(const Play& play, Seat seat) const override;

private:
    HostSession& session_;
};

}  // namespace tycorra::net
