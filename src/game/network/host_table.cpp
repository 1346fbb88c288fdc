#include "game/network/host_table.h"

#include "game/core/play.h"
#include "game/network/host_session.h"
#include "game/network/open_screen.h"

namespace tycorra::net {

bool HostTable::ShowMessage(const Play& play, const MessageRequest& request) {
    session_.Notice(request.title, request.text);
    return inner_.ShowMessage(play, request);
}

int HostTable::ShowEventScreen(const Play& play, const EventScreen& screen) {
    const Seat seat = play.Game().CurrentPlayer;
    if (!session_.AnswersRemotely(seat)) return inner_.ShowEventScreen(play, screen);
    OpenScreen open(screen, seat);
    session_.WaitForAnswer(open);
    return open.Pressed();
}

void HostTable::RunEventSession(const Play& play, EventSession& session) {
    const Seat seat = play.Game().CurrentPlayer;
    if (!session_.AnswersRemotely(seat)) return inner_.RunEventSession(play, session);
    OpenScreen open(session, seat);
    session_.WaitForAnswer(open);
}

void HostTable::LogAdded(const Play& play, const LogLine& line) {
    inner_.LogAdded(play, line);
    session_.Broadcast(LogMessage{{line}});
}

void HostTable::GameEnded(Play& play, GameEnding ending) {
    session_.ended_ = true;
    inner_.GameEnded(play, ending);
}

void HostTable::ArmComputerDriver(const Play&) { session_.driverArmed_ = true; }

}  // namespace tycorra::net
