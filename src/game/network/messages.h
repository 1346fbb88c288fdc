#pragma once
// The messages between a host and the players who join it. Each travels as a frame: one byte naming its
// kind, four bytes of body length (most significant first), and the body. Every kind has a size limit; a
// reader skips a frame of an unknown kind or over its limit without keeping it, and refuses a body that
// does not read exactly as its kind says. Nothing here throws: every fault is a reason in words.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/game_log.h"
#include "game/core/table.h"
#include "game/network/requests.h"

namespace tycorra::net {

// The four bytes that open every hello, and the version of this format: a host and a player of different
// versions do not play together.
constexpr char kMagic[] = "TYC2";
constexpr int kProtocolVersion = 1;
constexpr std::size_t kFrameHeader = 5;

enum class Kind : std::uint8_t {
    Hello = 1,        // player to host: version, name and join code
    SeatGranted = 2,  // host to player: the seat the player now holds
    SeatRefused = 3,  // host to player: why not, before the host hangs up
    Request = 4,      // player to host: one action
    Outcome = 5,      // host to player: the answer to the player's last request
    State = 6,        // host to players: the whole saved game, or the lines that changed
    Screen = 7,       // host to players: the event screen that is open, and whose answer it waits for
    Notice = 8,       // host to players: a message box's text
    Goodbye = 9,      // either way: the sender leaves, and why
    // The lobby of a host that runs many games: before joining one, a player may ask for the games open to
    // anyone, or open a game of their own.
    ListGames = 10,   // player to host
    GameList = 11,    // host to player: the open games
    OpenGame = 12,    // player to host: the kind of game and its seats
    GameOpened = 13,  // host to player: the new game's join code
    Log = 14,         // host to players: lines of the game's log, as the host's board shows them
};

struct Hello {
    int version = kProtocolVersion;
    std::string name;
    std::string joinCode;
};
struct SeatGranted {
    Seat seat = kNoSeat;
    std::string rejoinCode;  // the seat's own code: it takes its player back to it after a lost connection
};
struct SeatRefused {
    std::string reason;
};
struct RequestMessage {
    Request request;
};
struct OutcomeMessage {
    bool accepted = false;
    std::string text;  // the refusal, or what the player is shown after the action
};
// The game as the host holds it: either the whole saved game, or the lines that changed since the last
// update (by their place in the file) and the new number of lines.
struct StateMessage {
    bool whole = true;
    std::string text;  // the whole saved game
    std::size_t lineCount = 0;
    std::vector<std::pair<std::size_t, std::string>> changedLines;
};
struct ScreenMessage {
    Seat waitsFor = kNoSeat;
    bool closed = false;
    EventScreen view;  // what it shows: texts, buttons, fields and figures (no animation)
};
struct NoticeMessage {
    std::string title;
    std::string text;
};
struct Goodbye {
    std::string reason;
};

struct ListGames {};
struct OpenGameEntry {
    int number = 0;            // the host's own number of the game
    std::string title;         // as its opener named it
    int gameType = 4;          // 1..4, as the new-game screen numbers them
    int openSeats = 0;         // network seats nobody has taken yet
    int networkSeats = 0;
    std::string joinCode;      // an open game is open to anyone who lists it
};
struct GameList {
    std::vector<OpenGameEntry> games;
};
// A game for network players: seats 1..networkSeats join over the network, the next computerSeats are
// computer players. The target is the fortune of game type 2, in whole dollars.
struct OpenGame {
    std::string title;
    int gameType = 4;
    std::string target = "10000000000";
    int networkSeats = 2;
    int computerSeats = 0;
};
struct GameOpened {
    std::string joinCode;
};
// The log is not part of the saved game: its lines go to the players as they are written, and a player who
// joins receives the last of them.
struct LogMessage {
    std::vector<LogLine> lines;
    bool recent = false;  // the last lines of the log, sent on joining: they replace what the player held
};
constexpr std::size_t kMostLogLinesSent = 200;

using Message = std::variant<Hello, SeatGranted, SeatRefused, RequestMessage, OutcomeMessage, StateMessage,
                             ScreenMessage, NoticeMessage, Goodbye, ListGames, GameList, OpenGame, GameOpened, LogMessage>;

Kind KindOf(const Message& message);
const char* KindName(Kind kind);
// The largest body a frame of the kind may carry.
std::size_t BodyLimit(Kind kind);
// Whether a player sends the kind (hello, request, goodbye) or the host does (the rest; goodbye both ways).
bool SentByPlayer(Kind kind);
bool SentByHost(Kind kind);

// The frame of a message. A message over its kind's limit gives nothing (the host never builds one from
// a game in play; a name or a text too long for its field is cut by the game before it gets here).
std::optional<std::string> Encode(const Message& message);

// The body of a frame of a known kind, checked whole: nothing missing, nothing left over, every number in
// its range, every text within its length.
struct DecodeResult {
    std::optional<Message> message;
    std::string reason;  // why not, when there is no message
};
DecodeResult DecodeBody(Kind kind, std::string_view body);

// Cuts a stream of bytes into messages for one side: frames of kinds that side does not receive, of an
// unknown kind or over their limit are skipped as they arrive, without being kept, and reported; so are
// bodies that do not decode. At most one frame's body is kept at a time.
class FrameReader {
public:
    enum class Side { Host, Player };
    // largestBody caps every kind's own limit (a host takes less from its players than the format allows).
    explicit FrameReader(Side receiver, std::size_t largestBody = SIZE_MAX) : receiver_(receiver), largestBody_(largestBody) {}

    struct Event {
        std::optional<Message> message;  // a whole message, or
        std::string refusal;             // what was wrong with the frame that was skipped
    };
    // Takes the bytes that arrived and returns every frame they complete, in order.
    std::vector<Event> Feed(std::string_view bytes);

private:
    bool Accepts(Kind kind) const;
    void StartFrame(std::vector<Event>& events);

    Side receiver_;
    std::size_t largestBody_;
    std::string header_;
    std::string body_;
    std::optional<Kind> kind_;
    std::uint64_t bodyLength_ = 0;
    std::uint64_t skipping_ = 0;  // bytes of a refused frame still to pass over
};

}  // namespace tycorra::net
