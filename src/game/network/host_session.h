#pragma once
// The host of a network game: it alone runs the rules. Players join over the network with the game's
// join code and a name and take the seats marked for them; their messages become requests for the same
// operations a click makes, and after every change each of them receives what changed of the game. A seat
// whose player is gone is played by the computer until the player comes back with the seat's own code.
// No sockets here: a transport hands in the bytes that arrived, and sends the frames it is given.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/play.h"
#include "game/network/host_table.h"
#include "game/network/messages.h"
#include "game/network/open_screen.h"
#include "game/network/state_patch.h"

namespace tycorra::net {

enum class SeatKind { AtThisComputer, OverNetwork, Computer };

struct HostSettings {
    int mostConnections = 8;                 // players connected at once, seated or still saying hello
    int messagesPerSecond = 50;              // from one player; more is refused
    std::size_t largestMessage = 16 * 1024;  // body of a frame from a player; the kind's own limit may be lower
    int faultLimit = 10;                     // refused or malformed messages in a row before a player is dropped
};

using PeerId = int;

// Who plays the computer players' turns: the session at once, after each request (a host without a
// display), or the host's display, paced by its own timer as in a game at one computer (the desktop
// program's board).
enum class ComputerTurns { PlayedAtOnce, PacedByDisplay };

// Why a player is dropped after the refusals in a row the host bears; the lobby of a host that runs many
// games says the same.
constexpr char kTooManyFaults[] = "Too many messages were refused.";

// What the host has sent and refused, for the reports and the tests.
struct HostCounts {
    std::map<Kind, std::uint64_t> bytesSent;
    std::map<Kind, std::uint64_t> messagesSent;
    std::uint64_t stateUpdates = 0;
    std::vector<std::string> refusals;  // "seat 2: a request of 9000 bytes is over its limit of 8192"
};

class HostSession {
public:
    using Sender = std::function<void(const std::string& frame)>;

    // `seats` marks seats 1..4 (index 0 unused); `inner` is the table of the host's own display.
    HostSession(Table& inner, std::array<SeatKind, kSeats + 1> seats, HostSettings settings, std::string joinCode,
                ComputerTurns computerTurns = ComputerTurns::PlayedAtOnce);

    // The table the hosted game is built on: new Play(session.GameTable(), ...), set up, then Attach.
    Table& GameTable() { return table_; }
    // The game is set up and ready to play. Network seats with nobody on them are played by the computer
    // until their players join.
    void Attach(Play& play);

    // A connection opened; `send` delivers frames to it. Over the connection limit it is told so and
    // closed at once (nothing is returned).
    std::optional<PeerId> Connect(Sender send);
    // Bytes arrived from a player at `nowMs` (any clock in milliseconds; it paces the message rate).
    void Receive(PeerId peer, std::string_view bytes, std::int64_t nowMs);
    // The connection was lost: the player's seat is played by the computer until the player rejoins.
    void Disconnect(PeerId peer);
    // The host hangs up on a player: a goodbye with the reason, then as a lost connection.
    void Close(PeerId id, const std::string& reason);
    bool IsOpen(PeerId peer) const;
    // The seat a connected player holds; nothing while they have not joined.
    std::optional<Seat> SeatOf(PeerId peer) const;
    // Network seats that no player has taken yet.
    int OpenSeats() const;

    // A player at this computer clicked.
    Outcome<Done> ApplyLocal(Seat seat, const Request& request);
    // Play begins: the computer players move until a player present is to move.
    void Start();
    // The host's display changed the game itself (its own player's click, a computer player's move it
    // paces, the clock): once no throw is under way, the players receive what changed, and a seat whose
    // player left or came back meanwhile changes hands.
    void SendChanges();
    // A second of the host's clock has passed (a host without a display; a display's board keeps the clock
    // itself): the game clock of "Richest after time" is the host's, and counts it (inside a throw too, as
    // on the board; the players receive the time after the throw). It stands still before play, after the
    // end, and while nobody is at the table to play.
    void ClockSecondPassed();

    // Called when the game changed on the display (the rules asked for a redraw), so that a display that
    // plays turns of its own can call SendChanges once they have settled.
    std::function<void()> gameChanged;

    // While a screen waits for a player over the network, the host calls this to let the transport deliver
    // what arrived (it may block until something does); false when nothing more can come, and then the
    // computer answers for the player.
    std::function<bool()> awaitMessages;

    const std::string& JoinCode() const { return joinCode_; }
    SeatKind KindAt(Seat seat) const { return seats_[SeatIndex(seat)].kind; }
    // A network seat whose player is connected now, and that player's name.
    bool Present(Seat seat) const;
    const std::string& NameAt(Seat seat) const { return seats_[SeatIndex(seat)].name; }
    // The code that takes a network seat's player back to it.
    const std::string& RejoinCodeAt(Seat seat) const { return seats_[SeatIndex(seat)].rejoinCode; }
    bool Started() const { return started_; }
    bool Ended() const { return ended_; }
    const HostCounts& Counts() const { return counts_; }
    // The refusals logged since the last call, taken out of the counts: a host that runs for weeks writes
    // them to its log rather than keep them.
    std::vector<std::string> TakeRefusals() { return std::exchange(counts_.refusals, {}); }

private:
    friend class HostTable;

    struct SeatPlace {
        SeatKind kind = SeatKind::Computer;
        std::optional<PeerId> peer;
        std::string rejoinCode;  // given to the seat's player when it is first filled
        std::string name;
    };
    struct Peer {
        Sender send;
        FrameReader reader;
        std::deque<FrameReader::Event> pending;
        std::optional<Seat> seat;
        int faults = 0;
        std::int64_t windowStartMs = 0;
        int messagesInWindow = 0;
    };

    // The host table's questions and hand-offs. A network player's turn is answered from afar; should the
    // player leave in the middle of it, their screens are answered for them until the turn ends.
    bool AnswersRemotely(Seat seat) const;
    // A throw or a computer player's business is under way: seats change hands only after it.
    bool MidTurn() const;
    bool AnyoneAtTheTable() const;
    // Plays the turns of the computer players, and of network seats whose players are away, until a
    // player present is to move or the game has ended; the players receive the game after each. With
    // nobody at the table (no seat at this computer, every network player away) the game waits for them.
    void PlayComputers();
    void WaitForAnswer(OpenScreen& screen);
    void Notice(const std::string& title, const std::string& text);

    void Handle(PeerId id, Peer& peer, FrameReader::Event event, std::int64_t nowMs);
    void Join(PeerId id, Peer& peer, const Hello& hello);
    std::optional<Seat> SeatForCode(const std::string& code) const;
    void Answer(PeerId id, Peer& peer, const Request& request);
    Outcome<Done> Run(Seat seat, const Request& request);
    void Fault(PeerId id, Peer& peer, const std::string& reason);
    // Brings the game's seats in line with who is present: a seat whose player left is handed to the
    // computer, one whose player came back to its player. Only between throws.
    void SettleSeats();
    void SendTo(Peer& peer, const Message& message);
    void Broadcast(const Message& message);
    // Sends every seated player what changed of the game since the last update.
    void PublishState();
    void PublishScreen(const OpenScreen& screen);
    // The last lines of the game's log, for a player who joins.
    LogMessage RecentLog() const;

    HostTable table_;
    Play* play_ = nullptr;
    std::array<SeatPlace, kSeats + 1> seats_;
    HostSettings settings_;
    std::string joinCode_;
    std::map<PeerId, std::unique_ptr<Peer>> peers_;
    PeerId nextPeer_ = 1;
    SavedGameText sent_;  // the game as the players hold it
    OpenScreen* openScreen_ = nullptr;
    int depth_ = 0;  // requests under way: a throw's screens take answers inside the throw
    bool started_ = false;
    bool driverArmed_ = false;
    ComputerTurns computerTurns_;
    bool ended_ = false;
    HostCounts counts_;
};

}  // namespace tycorra::net
