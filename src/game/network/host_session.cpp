/*
 * Runs the host's side of a network game: bytes from each connection become framed events, which
 * are rate-limited and dispatched to joining, leaving or running a request on the hosted Play.
 * Every change reaches the seated players as a diff between the last game text sent (sent_) and
 * the current one. depth_ counts requests, clock ticks and computer moves under way, so that seat
 * hand-overs, computer turns and full updates wait for the outermost call. An event screen for a
 * network player nests a wait for that player's answers inside the running request, through
 * awaitMessages and Receive.
 */
#include "game/network/host_session.h"

#include <utility>

#include "game/board/game_clock.h"
#include "game/board/turn.h"
#include "game/board/turn_phase.h"
#include "game/computer/driver.h"
#include "game/core/guarded_action.h"
#include "game/core/saved_game.h"
#include "game/core/setup.h"
#include "game/network/join_code.h"
#include "game/network/numbers.h"

namespace tycorra::net {

namespace {

constexpr char kTooManyConnections[] = "The table is full.";
constexpr char kWrongCode[] = "That code does not open a seat at this table.";
constexpr char kNameNeeded[] = "Please enter a name of 1 to 14 characters.";
constexpr char kTooFast[] = "Messages came faster than the table takes them.";
constexpr char kJoinFirst[] = "Join the table before asking for anything.";
constexpr char kJoinedAlready[] = "You have joined the table already.";
constexpr char kNotStarted[] = "The game begins when every seat is taken.";
constexpr char kLobbyAtTable[] = "The lobby's messages are for before joining a table.";

// A refusal as one line of the host's log: the rules' texts are laid out for a message box, some of them
// opening with a line break.
std::string OneLine(const std::string& text) {
    // Line breaks become a single space and are dropped at the start: "\nAbc\r\ndef" gives "Abc
    // def", since the '\n' after '\r' sees a trailing space.
    std::string line;
    for (char c : text) {
        const bool lineBreak = c == '\n' || c == '\r';
        if (lineBreak && (line.empty() || line.back() == ' ')) continue;
        line += lineBreak ? ' ' : c;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::string VersionRefusal(int version) {
    return "This table plays version " + std::to_string(kProtocolVersion) + " of the network game; yours is version " +
           std::to_string(version) + ".";
}

}  // namespace

HostSession::HostSession(Table& inner, std::array<SeatKind, kSeats + 1> seats, HostSettings settings, std::string joinCode,
                         ComputerTurns computerTurns)
    : table_(inner, *this), settings_(settings), joinCode_(std::move(joinCode)), computerTurns_(computerTurns) {
    // Only network seats get a rejoin code; seats at this computer and computer seats keep an
    // empty one.
    for (Seat s : AllSeats()) {
        SeatPlace& place = seats_[SeatIndex(s)];
        place.kind = seats[SeatIndex(s)];
        if (place.kind == SeatKind::OverNetwork) place.rejoinCode = NewJoinCode();
    }
}

void HostSession::Attach(Play& play) {
    play_ = &play;
    // The players' copy starts as the whole game, so every later PublishState sends only a diff
    // against it.
    sent_ = SavedGameText(WriteGame(play.state));
    // No one has joined yet, so every active network seat is handed to the computer here.
    SettleSeats();
}

bool HostSession::Present(Seat seat) const { return seats_[SeatIndex(seat)].peer.has_value(); }

bool HostSession::IsOpen(PeerId peer) const { return peers_.count(peer) > 0; }

std::optional<Seat> HostSession::SeatOf(PeerId peer) const {
    auto found = peers_.find(peer);
    return found == peers_.end() ? std::nullopt : found->second->seat;
}

int HostSession::OpenSeats() const {
    int open = 0;
    for (Seat s : AllSeats())
        if (KindAt(s) == SeatKind::OverNetwork && NameAt(s).empty()) ++open;
    return open;
}

// --- Connections -----------------------------------------------------------------------------------

std::optional<PeerId> HostSession::Connect(Sender send) {
    // The peer is built before the limit check so that a refusal can go out through its own
    // sender; a refused connection takes no id.
    auto peer = std::make_unique<Peer>(
        Peer{std::move(send), FrameReader(FrameReader::Side::Host, settings_.largestMessage), {}, std::nullopt});
    if (static_cast<int>(peers_.size()) >= settings_.mostConnections) {
        SendTo(*peer, SeatRefused{kTooManyConnections});
        return std::nullopt;
    }
    const PeerId id = nextPeer_++;
    peers_.emplace(id, std::move(peer));
    return id;
}

void HostSession::Receive(PeerId id, std::string_view bytes, std::int64_t nowMs) {
    auto found = peers_.find(id);
    if (found == peers_.end()) return;
    Peer& peer = *found->second;
    // Events are queued first because a handled request can run a throw that waits for this same
    // player's next messages.
    for (FrameReader::Event& event : peer.reader.Feed(bytes)) peer.pending.push_back(std::move(event));
    // A request may run a throw whose screens take this player's next messages inside it; each message is
    // taken off the queue before it is handled, so they are handled once and in order either way.
    while (IsOpen(id) && !peer.pending.empty()) {
        FrameReader::Event event = std::move(peer.pending.front());
        peer.pending.pop_front();
        Handle(id, peer, std::move(event), nowMs);
    }
}

void HostSession::Disconnect(PeerId id) {
    auto found = peers_.find(id);
    if (found == peers_.end()) return;
    const bool seated = found->second->seat.has_value();
    if (seated) seats_[SeatIndex(*found->second->seat)].peer.reset();
    peers_.erase(found);
    // Inside a request or computer move the seats settle when the outer call finishes, not here.
    if (seated && depth_ == 0 && play_) {
        SettleSeats();
        PlayComputers();
    }
}

void HostSession::Close(PeerId id, const std::string& reason) {
    auto found = peers_.find(id);
    if (found == peers_.end()) return;
    SendTo(*found->second, Goodbye{reason});
    Disconnect(id);
}

void HostSession::Handle(PeerId id, Peer& peer, FrameReader::Event event, std::int64_t nowMs) {
    // The window restarts after a second or if the clock runs backwards; with 50 allowed, a 51st
    // message within the same second is refused and counts as a fault.
    if (nowMs - peer.windowStartMs >= 1000 || nowMs < peer.windowStartMs) {
        peer.windowStartMs = nowMs;
        peer.messagesInWindow = 0;
    }
    if (++peer.messagesInWindow > settings_.messagesPerSecond) {
        // A request is answered all the same: its player waits for the outcome before asking anything more.
        if (event.message && std::holds_alternative<RequestMessage>(*event.message)) SendTo(peer, OutcomeMessage{false, kTooFast});
        // An over-rate message is dropped however valid it is, and each one adds a fault toward
        // the drop limit.
        return Fault(id, peer, kTooFast);
    }
    if (!event.message) return Fault(id, peer, event.refusal);
    Message& message = *event.message;
    if (const auto* hello = std::get_if<Hello>(&message)) return Join(id, peer, *hello);
    if (std::holds_alternative<Goodbye>(message)) return Disconnect(id);
    if (const auto* request = std::get_if<RequestMessage>(&message)) return Answer(id, peer, request->request);
    Fault(id, peer, kLobbyAtTable);
}

// --- Joining -------------------------------------------------------------------------------------

std::optional<Seat> HostSession::SeatForCode(const std::string& code) const {
    // A seat's own code takes its player back to it; the game's code fills the first seat never filled.
    for (Seat s : AllSeats()) {
        const SeatPlace& place = seats_[SeatIndex(s)];
        // The rejoin code matches only a seat that was filled before and has nobody on it now, so
        // a present player cannot be displaced.
        if (place.kind == SeatKind::OverNetwork && !place.peer && !place.name.empty() && JoinCodeMatches(code, place.rejoinCode))
            return s;
    }
    if (!JoinCodeMatches(code, joinCode_)) return std::nullopt;
    for (Seat s : AllSeats()) {
        const SeatPlace& place = seats_[SeatIndex(s)];
        if (place.kind == SeatKind::OverNetwork && place.name.empty()) return s;
    }
    return std::nullopt;
}

void HostSession::Join(PeerId id, Peer& peer, const Hello& hello) {
    if (peer.seat) return Fault(id, peer, kJoinedAlready);
    auto refuse = [&](const std::string& reason) {
        counts_.refusals.push_back("join: " + reason);
        SendTo(peer, SeatRefused{reason});
        // A refused hello closes the connection at once rather than adding a fault.
        Disconnect(id);
    };
    if (hello.version != kProtocolVersion) return refuse(VersionRefusal(hello.version));
    const std::string name = CleanName(hello.name);
    if (name.empty()) return refuse(kNameNeeded);
    const std::optional<Seat> seat = SeatForCode(hello.joinCode);
    if (!seat) return refuse(kWrongCode);
    SeatPlace& place = seats_[SeatIndex(*seat)];
    // A player who comes back keeps the name the game knows them by.
    if (place.name.empty()) {
        place.name = name;
        // The game's own name is set only for a player without history, so a seat taken after play
        // began keeps the name the game already shows.
        if (play_ && play_->Player(*seat).HistoryLength == 0) play_->Player(*seat).Name = name;
    }
    place.peer = id;
    peer.faults = 0;
    // Before the seat is set on the peer, PublishState's broadcast skips the newcomer, who gets
    // the whole game just below instead of a diff they could not apply.
    if (depth_ == 0) SettleSeats();
    // The others receive what changed first; then the newcomer the whole game, which their updates follow.
    PublishState();
    peer.seat = *seat;
    SendTo(peer, SeatGranted{*seat, place.rejoinCode});
    if (play_) {
        SendTo(peer, StateMessage{true, sent_.Text(), 0, {}});
        SendTo(peer, RecentLog());
    }
    // A screen already waiting is sent again so the newcomer sees it too.
    if (openScreen_) PublishScreen(*openScreen_);
    if (depth_ == 0) PlayComputers();
}

// --- Requests ------------------------------------------------------------------------------------

void HostSession::Answer(PeerId id, Peer& peer, const Request& request) {
    if (!peer.seat || !play_) return Fault(id, peer, kJoinFirst);
    if (!started_) {
        SendTo(peer, OutcomeMessage{false, kNotStarted});
        return Fault(id, peer, kNotStarted);
    }
    const Seat seat = *peer.seat;
    const Outcome<Done> outcome = Run(seat, request);
    // Running the request can close this player's connection and free `peer`, so nothing more is
    // sent to a closed connection.
    if (!IsOpen(id)) return;
    if (outcome.Refused()) {
        SendTo(peer, OutcomeMessage{false, outcome.RefusalText()});
        return Fault(id, peer, RequestName(request) + ": " + outcome.RefusalText());
    }
    // A request that succeeds resets the fault count, so the limit counts refusals in a row.
    peer.faults = 0;
    SendTo(peer, OutcomeMessage{true, outcome->notice});
}

Outcome<Done> HostSession::ApplyLocal(Seat seat, const Request& request) {
    // Only seats at this computer may act through this call; network players go through Answer.
    if (!play_ || KindAt(seat) != SeatKind::AtThisComputer) return Refusal{kNotAtTheTable};
    return Run(seat, request);
}

Outcome<Done> HostSession::Run(Seat seat, const Request& request) {
    ++depth_;
    // Apply answers an open screen when there is one; a request can also open a new screen inside
    // it, which raises depth_ again.
    Outcome<Done> outcome = Apply(*play_, seat, request, openScreen_);
    --depth_;
    if (outcome.Refused()) return outcome;
    // Answering inside a screen shows the others the screen's new state; seats settle and
    // computers move only once the outermost call returns.
    if (openScreen_) {
        PublishState();
        PublishScreen(*openScreen_);
    } else if (depth_ == 0) {
        PublishState();
        SettleSeats();
        PlayComputers();
    }
    return outcome;
}

void HostSession::Fault(PeerId id, Peer& peer, const std::string& reason) {
    counts_.refusals.push_back((peer.seat ? "seat " + std::to_string(SeatNumber(*peer.seat)) : "a player joining") + ": " +
                               OneLine(reason));
    // Close sends a goodbye and then disconnects, so the peer must not be used afterwards.
    if (++peer.faults >= settings_.faultLimit) Close(id, kTooManyFaults);
}

// --- Seats and turns -----------------------------------------------------------------------------

bool HostSession::AnswersRemotely(Seat seat) const {
    // The range check lets a CurrentPlayer outside seats 1..4 be answered here rather than
    // remotely.
    return play_ && seat >= kFirstSeat && seat <= kLastSeat && KindAt(seat) == SeatKind::OverNetwork &&
           play_->Player(seat).Status == PlayerStatus::Human;
}

bool HostSession::MidTurn() const {
    // Callers check play_ first; this dereferences it without a check.
    const TurnPhase phase = play_->Game().Phase;
    return phase == TurnPhase::Throwing || phase == TurnPhase::ComputerDealing;
}

void HostSession::SendChanges() {
    if (!play_ || depth_ > 0 || MidTurn()) return;
    PublishState();
    SettleSeats();
}

void HostSession::SettleSeats() {
    if (!play_ || MidTurn()) return;
    Play& play = *play_;
    for (Seat s : AllSeats()) {
        if (KindAt(s) != SeatKind::OverNetwork || !play.IsActive(s)) continue;
        PlayerRecord& p = play.Player(s);
        const PlayerStatus wanted = Present(s) ? PlayerStatus::Human : PlayerStatus::Computer;
        // A player who is out of the game stays out, whatever the connection does.
        if (p.Status == wanted || p.Status == PlayerStatus::Out) continue;
        p.Status = wanted;
        // Before Start the change is silent: no log line or redraw while seats are still filling.
        if (started_) {
            const std::string& name = NameAt(s);
            LogEntry(play, wanted == PlayerStatus::Computer ? name + " has left the table: the computer plays for " + name + " until they come back."
                                                            : name + " is back at the table.");
            play.table.Redraw(play, Redraw::Panels);
        }
        // The seat whose turn it is changes hands at once: its board, or its computer player's driver.
        const GameRecord& g = play.Game();
        if (s == g.CurrentPlayer && (g.Phase == TurnPhase::HumanToMove || ComputerMayAct(g))) HandOver(play, s);
    }
}

bool HostSession::AnyoneAtTheTable() const {
    for (Seat s : AllSeats())
        if (KindAt(s) == SeatKind::AtThisComputer || (KindAt(s) == SeatKind::OverNetwork && Present(s))) return true;
    return false;
}

void HostSession::Start() {
    started_ = true;
    PlayComputers();
}

void HostSession::ClockSecondPassed() {
    if (!play_ || !started_ || ended_ || !AnyoneAtTheTable() || play_->Game().GameType != GameType::RichestAfterTime) return;
    ++depth_;
    // The game is ticked with depth_ raised, so a disconnect during the tick does not settle seats
    // or move computers inside it.
    const auto undone = RunGuarded(*play_, [&] { ClockSecond(*play_); });
    --depth_;
    if (undone) counts_.refusals.push_back("game clock: " + *undone);
    // Inside a throw the game is half booked: the time goes out with the throw's own update.
    if (depth_ > 0) return;
    PublishState();
    SettleSeats();
    PlayComputers();
}

void HostSession::PlayComputers() {
    if (!play_ || !started_) return;
    Play& play = *play_;
    // driverArmed_ is set again only when the rules arm the driver through
    // HostTable::ArmComputerDriver, so each pass plays one armed step and the loop stops when
    // nothing re-arms it.
    while (!ended_ && driverArmed_ && ComputerMayAct(play.Game()) && AnyoneAtTheTable()) {
        driverArmed_ = false;
        ++depth_;
        const auto undone = RunGuarded(play, [&] { RunComputerDriver(play); });
        --depth_;
        PublishState();
        if (undone) {
            counts_.refusals.push_back("computer player: " + *undone);
            // A failed computer step stops the loop, so a failing driver is not rerun on the same
            // game.
            break;
        }
        SettleSeats();
    }
}

void HostSession::WaitForAnswer(OpenScreen& screen) {
    // Screens can nest; the outer one is restored when this one closes.
    OpenScreen* outer = std::exchange(openScreen_, &screen);
    PublishState();
    PublishScreen(screen);
    while (!screen.Closed()) {
        // Each pass lets the transport deliver messages, whose requests answer this screen through
        // Run; if the player is gone or nothing more can arrive, the computer answers for them.
        if (!Present(screen.WaitsFor()) || !awaitMessages || !awaitMessages()) {
            screen.AnswerForAbsent();
            break;
        }
    }
    // Sent again once closed, so every player sees the screen end.
    PublishScreen(screen);
    openScreen_ = outer;
}

// --- Sending -------------------------------------------------------------------------------------

void HostSession::SendTo(Peer& peer, const Message& message) {
    const std::optional<std::string> frame = Encode(message);
    if (!frame) {
        // A message that cannot be framed is dropped and only logged; the peer receives nothing.
        counts_.refusals.push_back(std::string("host: a ") + KindName(KindOf(message)) + " too large to send");
        return;
    }
    counts_.bytesSent[KindOf(message)] += frame->size();
    counts_.messagesSent[KindOf(message)] += 1;
    peer.send(*frame);
}

void HostSession::Broadcast(const Message& message) {
    for (auto& [id, peer] : peers_)
        if (peer->seat) SendTo(*peer, message);
}

void HostSession::PublishState() {
    if (!play_) return;
    std::string text = WriteGame(play_->state);
    // An unchanged game sends nothing and does not count as an update.
    if (text == sent_.Text()) return;
    SavedGameText game(std::move(text));
    ++counts_.stateUpdates;
    Broadcast(MakeStateUpdate(sent_, game));
    sent_ = std::move(game);
}

LogMessage HostSession::RecentLog() const {
    const std::vector<LogLine>& lines = play_->log.Lines();
    // If the log held 250 lines and the limit were 100, first would be 150 and the last 100 lines
    // would be sent.
    const std::size_t first = lines.size() > kMostLogLinesSent ? lines.size() - kMostLogLinesSent : 0;
    return LogMessage{std::vector<LogLine>(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end()), true};
}

void HostSession::PublishScreen(const OpenScreen& screen) {
    ScreenMessage message{screen.WaitsFor(), screen.Closed(), screen.View()};
    // Animation is cleared before the screen is broadcast, so players receive the screen without
    // its animation frames.
    message.view.animation.clear();
    Broadcast(message);
}

void HostSession::Notice(const std::string& title, const std::string& text) { Broadcast(NoticeMessage{title, text}); }

}  // namespace tycorra::net
