#include "game/network/host_table.h"

#include "game/core/play.h"
#include "game/network/host_session.h"
#include "game/network/open_screen.h"

namespace tycorra::net {

bool HostTable::ShowMessage(const Play& play, const MessageRequest& request) {
    session_.Notice(request.title, request.text);
    // A message of a network player's turn is theirs, and the display keeps the game moving; a pause the
    // host's own player asked for still waits for them.
    if (!PlaysHere(play, play.Game().CurrentPlayer) && !play.Game().WaitForHuman) return true;
    return Target().ShowMessage(play, request);
}

int HostTable::ShowEventScreen(const Play& play, const EventScreen& screen) {
    const Seat seat = play.Game().CurrentPlayer;
    if (!session_.AnswersRemotely(seat)) return Target().ShowEventScreen(play, screen);
    OpenScreen open(screen, seat);
    session_.WaitForAnswer(open);
    return open.Pressed();
}

void HostTable::RunEventSession(const Play& play, EventSession& session) {
    const Seat seat = play.Game().CurrentPlayer;
    if (!session_.AnswersRemotely(seat)) return Target().RunEventSession(play, session);
    OpenScreen open(session, seat);
    session_.WaitForAnswer(open);
}

void HostTable::LogAdded(const Play& play, const LogLine& line) {
    Target().LogAdded(play, line);
    session_.Broadcast(LogMessage{{line}});
}

void HostTable::GameEnded(Play& play, GameEnding ending) {
    session_.ended_ = true;
    Target().GameEnded(play, ending);
}

void HostTable::Redraw(const Play& play, tycorra::Redraw what) {
    Target().Redraw(play, what);
    if (session_.gameChanged) session_.gameChanged();
}

void HostTable::TradeOnInsiderInformation(const Play& play) {
    // The stock exchange would open on the host's display; a network player has none to trade on.
    if (PlaysHere(play, play.Game().CurrentPlayer)) Target().TradeOnInsiderInformation(play);
}

void HostTable::SetBoardEnabled(const Play& play, bool enabled) {
    Target().SetBoardEnabled(play, enabled && PlaysHere(play, play.Game().CurrentPlayer));
}

void HostTable::ArmComputerDriver(const Play& play) {
    if (session_.computerTurns_ == ComputerTurns::PacedByDisplay) return Target().ArmComputerDriver(play);
    session_.driverArmed_ = true;
}

bool HostTable::PlaysHere(const Play& play, Seat seat) const {
    return !session_.AnswersRemotely(seat) && Target().PlaysHere(play, seat);
}

}  // namespace tycorra::net
