/*
 * Turns each Message into a framed byte string and back. Encode writes a kind's fields through
 * ByteWriter in a fixed order, puts the magic before a hello, and prefixes a kind byte and a
 * four-byte length. DecodeBody reads the same fields in the same order through ByteReader, bounds
 * every number and text, and refuses a body that fails or leaves bytes over. The kKinds table
 * gives each kind its name, size limit and sending sides. FrameReader::Feed gathers headers and
 * bodies across calls; StartFrame refuses frames before their bodies are kept, and complete bodies
 * go to DecodeBody.
 */
#include "game/network/messages.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/core/game_file.h"
#include "game/network/numbers.h"
#include "game/network/wire.h"

namespace tycorra::net {

namespace {

// Bounds of the fields: generous for what the game produces, small enough that no message is large.
constexpr std::size_t kLongestTypedText = 64;   // a name, a company name, a typed amount
constexpr std::size_t kLongestJoinCode = 32;
constexpr std::size_t kLongestReason = 1024;
constexpr std::size_t kLongestText = 4096;      // a message box, a line of a screen, a refusal
constexpr std::size_t kLongestLabel = 256;      // a screen's name, picture, caption, button
constexpr std::size_t kMostSeries = 1000;       // series of one bond loan
constexpr std::size_t kMostScreenItems = 256;   // lines, buttons, fields, figures of a screen
// The longest single line of the saved game in a state update: 65,536 bytes.
constexpr std::size_t kLongestSavedLine = 64 * 1024;
constexpr std::size_t kLongestLogLine = 1024;
// 32,767, the largest int16_t. It bounds company numbers, buttons, fields, bids and other small
// signed values read by ReadSmall and ReadCompany.
constexpr std::int64_t kSmallNumber = std::numeric_limits<std::int16_t>::max();
// Bounds a changed line's index and count, a line count, a listed game's number and a screen
// figure.
constexpr std::int64_t kLargestIndex = 1'000'000;

// One row of kKinds: the kind's name for refusals, the largest body it may carry, and whether a
// player, the host or both send it.
struct KindInfo {
    Kind kind;
    const char* name;
    std::size_t limit;
    bool fromPlayer;
    bool fromHost;
};

constexpr std::size_t kMostListedGames = 1000;

// KindOf indexes this table by Message::index(), so the rows must stay in the order of the Message
// variant's alternatives. Some limits worked out: a log is 200 × (1024 + 16) = 208,000 bytes, a
// game list is 1000 × 128 = 128,000, and a state is the largest saved game plus 1,048,576.
constexpr std::array<KindInfo, 14> kKinds = {{
    {Kind::Hello, "hello", 256, true, false},
    {Kind::SeatGranted, "seat granted", 64, false, true},
    {Kind::SeatRefused, "seat refused", 2 * kLongestReason, false, true},
    {Kind::Request, "request", 8 * 1024, true, false},
    {Kind::Outcome, "outcome", 2 * kLongestText, false, true},
    {Kind::State, "state", kLargestSavedGame + (1u << 20), false, true},
    {Kind::Screen, "screen", 256 * 1024, false, true},
    {Kind::Notice, "notice", 2 * kLongestText, false, true},
    {Kind::Goodbye, "goodbye", 2 * kLongestReason, true, true},
    {Kind::ListGames, "list of games asked for", 0, true, false},
    {Kind::GameList, "list of games", kMostListedGames * 128, false, true},
    {Kind::OpenGame, "game to open", 256, true, false},
    {Kind::GameOpened, "game opened", 64, false, true},
    {Kind::Log, "log", kMostLogLinesSent * (kLongestLogLine + 16), false, true},
}};

// Gives nullptr for a Kind value outside the table, such as a kind byte of 0 or 15 off the wire.
// Each caller then turns that into a refusal or a default.
const KindInfo* Info(Kind kind) {
    for (const KindInfo& info : kKinds)
        if (info.kind == kind) return &info;
    return nullptr;
}

// --- Requests ------------------------------------------------------------------------------------

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// Writes the alternative's index first, then its fields in exactly the order ReadRequest reads
// them. A field added or moved here must move there too.
void WriteRequest(ByteWriter& w, const Request& request) {
    w.Unsigned(request.index());
    std::visit(Overloaded{
                   [&](const ThrowRequest&) {},
                   [&](const ShareOrder& o) {
                       w.Flag(o.buy);
                       w.Signed(CompanyNumber(o.company));
                       // The quantity travels as the raw integer of its fixed-point value, and
                       // ReadRequest rebuilds it through Money::FromRaw and Quantity::FromFixed.
                       w.Signed(o.quantity.Fixed().Raw());
                   },
                   [&](const BuildingOrder& o) {
                       w.Flag(o.build);
                       w.Signed(CompanyNumber(o.company));
                       w.Signed(BuildingItemNumber(o.item));
                   },
                   [&](const BondOrder& o) {
                       w.Flag(o.buy);
                       w.Signed(BondLoanNumber(o.loan));
                       // The count comes before the series so the reader knows how many follow.
                       // The reader bounds that count by kMostSeries.
                       w.Unsigned(o.series.size());
                       for (int s : o.series) w.Signed(s);
                   },
                   [&](const LoanOrder& o) {
                       w.Flag(o.borrow);
                       w.Signed(o.amount.Raw());
                   },
                   [&](const TakeOverBid& o) {
                       w.Signed(CompanyNumber(o.company));
                       w.Signed(o.bid);
                   },
                   [&](const CompanySaleOrder& o) { w.Signed(CompanyNumber(o.company)); },
                   [&](const CompanyRename& o) {
                       w.Signed(CompanyNumber(o.company));
                       w.Text(o.name);
                   },
                   [&](const ScreenPress& o) { w.Signed(o.button); },
                   [&](const ScreenText& o) {
                       w.Signed(o.field);
                       w.Text(o.text);
                       w.Flag(o.entered);
                   },
               },
               request);
}

// Every number is read within ±32,767 before the cast, so the cast to int cannot overflow.
CompanyId ReadCompany(ByteReader& r) { return CompanyFromNumber(static_cast<int>(r.Ranged(-kSmallNumber, kSmallNumber))); }
int ReadSmall(ByteReader& r) { return static_cast<int>(r.Ranged(-kSmallNumber, kSmallNumber)); }

std::optional<Request> ReadRequest(ByteReader& r) {
    // The case numbers are the Request alternative indexes that WriteRequest wrote, 0 for
    // ThrowRequest through 9 for ScreenText. This ties the Request variant's order to these cases.
    switch (r.Unsigned()) {
        case 0: return ThrowRequest{};
        case 1: {
            ShareOrder o;
            o.buy = r.Flag();
            o.company = ReadCompany(r);
            o.quantity = Quantity::FromFixed(Money::FromRaw(r.Signed()));
            return o;
        }
        case 2: {
            BuildingOrder o;
            o.build = r.Flag();
            o.company = ReadCompany(r);
            o.item = BuildingItemFromNumber(ReadSmall(r));
            return o;
        }
        case 3: {
            BondOrder o;
            o.buy = r.Flag();
            o.loan = BondLoanFromNumber(ReadSmall(r));
            o.series.resize(r.Count(kMostSeries));
            for (int& s : o.series) s = ReadSmall(r);
            return o;
        }
        case 4: {
            LoanOrder o;
            o.borrow = r.Flag();
            o.amount = Money::FromRaw(r.Signed());
            return o;
        }
        case 5: {
            TakeOverBid o;
            o.company = ReadCompany(r);
            o.bid = ReadSmall(r);
            return o;
        }
        case 6: return CompanySaleOrder{ReadCompany(r)};
        case 7: {
            CompanyRename o;
            o.company = ReadCompany(r);
            o.name = r.Text(kLongestTypedText);
            return o;
        }
        case 8: return ScreenPress{ReadSmall(r)};
        case 9: {
            ScreenText o;
            o.field = ReadSmall(r);
            o.text = r.Text(kLongestTypedText);
            o.entered = r.Flag();
            return o;
        }
        // Any other index fails the reader, so DecodeBody reports this reason rather than
        // "unreadable".
        default: r.Fail("unknown request"); return std::nullopt;
    }
}

// --- Screens -------------------------------------------------------------------------------------

void WriteScreen(ByteWriter& w, const ScreenMessage& s) {
    w.Signed(SeatNumber(s.waitsFor));
    w.Flag(s.closed);
    const EventScreen& v = s.view;
    w.Text(v.name);
    w.Text(v.picture);
    w.Text(v.caption);
    w.Unsigned(v.lines.size());
    for (const std::string& line : v.lines) w.Text(line);
    w.Unsigned(v.buttons.size());
    for (const ScreenButton& b : v.buttons) {
        w.Text(b.caption);
        // Three flags in one number: enabled 1, visible 2, selected 4. A visible, enabled button
        // that is not selected is written as 3.
        w.Unsigned((b.enabled ? 1u : 0u) | (b.visible ? 2u : 0u) | (b.selected ? 4u : 0u));
    }
    w.Unsigned(v.fields.size());
    for (const InputField& f : v.fields) {
        w.Text(f.label);
        w.Text(f.text);
        w.Unsigned((f.enabled ? 1u : 0u) | (f.amount ? 2u : 0u));
        w.Unsigned(f.maxChars);
    }
    w.Unsigned(v.figures.size());
    for (int figure : v.figures) w.Signed(figure);
    w.Signed(v.computerAnswer);
}

ScreenMessage ReadScreen(ByteReader& r) {
    ScreenMessage s;
    // Accepts numbers 0 to kSeats. A number that SeatFromNumber gives no seat for becomes kNoSeat.
    s.waitsFor = SeatFromNumber(static_cast<int>(r.Ranged(0, kSeats))).value_or(kNoSeat);
    s.closed = r.Flag();
    EventScreen& v = s.view;
    v.name = r.Text(kLongestLabel);
    v.picture = r.Text(kLongestLabel);
    v.caption = r.Text(kLongestText);
    v.lines.resize(r.Count(kMostScreenItems));
    for (std::string& line : v.lines) line = r.Text(kLongestText);
    v.buttons.resize(r.Count(kMostScreenItems));
    for (ScreenButton& b : v.buttons) {
        b.caption = r.Text(kLongestLabel);
        // The bound of 7 refuses any bit above the three flags.
        const auto bits = r.UnsignedUpTo(7);
        b.enabled = bits & 1;
        b.visible = bits & 2;
        b.selected = bits & 4;
    }
    v.fields.resize(r.Count(kMostScreenItems));
    for (InputField& f : v.fields) {
        f.label = r.Text(kLongestText);
        f.text = r.Text(kLongestLabel);
        const auto bits = r.UnsignedUpTo(3);
        f.enabled = bits & 1;
        f.amount = bits & 2;
        f.maxChars = static_cast<std::size_t>(r.UnsignedUpTo(kLongestText));
    }
    v.figures.resize(r.Count(kMostScreenItems));
    // Figures are bounded by ±1,000,000, not by the int16 range used for small numbers.
    for (int& figure : v.figures) figure = static_cast<int>(r.Ranged(-kLargestIndex, kLargestIndex));
    v.computerAnswer = ReadSmall(r);
    return s;
}

// --- Whole messages ------------------------------------------------------------------------------

void WriteBody(ByteWriter& w, const Message& message) {
    // Writes each alternative's fields in the order ReadBody reads them for the same Kind. The
    // kind itself goes in Encode's frame header, not here.
    std::visit(Overloaded{
                   [&](const Hello& m) {
                       w.Signed(m.version);
                       w.Text(m.name);
                       w.Text(m.joinCode);
                   },
                   [&](const SeatGranted& m) {
                       w.Signed(SeatNumber(m.seat));
                       w.Text(m.rejoinCode);
                   },
                   [&](const SeatRefused& m) { w.Text(m.reason); },
                   [&](const RequestMessage& m) { WriteRequest(w, m.request); },
                   [&](const OutcomeMessage& m) {
                       w.Flag(m.accepted);
                       w.Text(m.text);
                   },
                   [&](const StateMessage& m) {
                       w.Flag(m.whole);
                       // A whole state carries only its text, with no line count or changed lines.
                       // ReadState returns at the same point.
                       if (m.whole) return w.Text(m.text);
                       w.Unsigned(m.lineCount);
                       w.Unsigned(m.changedLines.size());
                       for (const auto& [index, line] : m.changedLines) {
                           w.Unsigned(index);
                           w.Text(line);
                       }
                   },
                   [&](const ScreenMessage& m) { WriteScreen(w, m); },
                   [&](const NoticeMessage& m) {
                       w.Text(m.title);
                       w.Text(m.text);
                   },
                   [&](const Goodbye& m) { w.Text(m.reason); },
                   [&](const ListGames&) {},
                   [&](const GameList& m) {
                       w.Unsigned(m.games.size());
                       for (const OpenGameEntry& g : m.games) {
                           w.Signed(g.number);
                           w.Text(g.title);
                           w.Signed(g.gameType);
                           w.Signed(g.openSeats);
                           w.Signed(g.networkSeats);
                           w.Text(g.joinCode);
                       }
                   },
                   [&](const OpenGame& m) {
                       w.Text(m.title);
                       w.Signed(m.gameType);
                       w.Text(m.target);
                       w.Signed(m.networkSeats);
                       w.Signed(m.computerSeats);
                   },
                   [&](const GameOpened& m) { w.Text(m.joinCode); },
                   [&](const LogMessage& m) {
                       w.Flag(m.recent);
                       w.Unsigned(m.lines.size());
                       for (const LogLine& line : m.lines) {
                           // Cut to kLongestLogLine bytes, the most that ReadBody reads for a log
                           // line.
                           w.Text(line.text.substr(0, kLongestLogLine));
                           // Writes each colour part as a signed number; ReadBody reads it back
                           // within 0 to 255.
                           for (std::uint8_t part : {line.colour.r, line.colour.g, line.colour.b}) w.Signed(part);
                       }
                   },
               },
               message);
}

StateMessage ReadState(ByteReader& r) {
    StateMessage m;
    m.whole = r.Flag();
    if (m.whole) {
        m.text = r.Text(kLargestSavedGame);
        return m;
    }
    m.lineCount = static_cast<std::size_t>(r.UnsignedUpTo(kLargestIndex));
    m.changedLines.resize(r.Count(kLargestIndex));
    for (auto& [index, line] : m.changedLines) {
        // Fails the reader but goes on reading, and DecodeBody then refuses the whole message.
        if (m.lineCount == 0) r.Fail("a changed line in a game of no lines");
        // An index must fall inside the new line count, for example 0 to 39 when lineCount is 40.
        // With no lines the bound is 0, because lineCount - 1 would wrap to the largest size_t.
        index = static_cast<std::size_t>(r.UnsignedUpTo(m.lineCount == 0 ? 0 : m.lineCount - 1));
        line = r.Text(kLongestSavedLine);
    }
    return m;
}

std::optional<Message> ReadBody(Kind kind, ByteReader& r) {
    switch (kind) {
        case Kind::Hello: {
            Hello m;
            // Only bounded here; nothing in this file compares it with kProtocolVersion.
            m.version = static_cast<int>(r.Ranged(0, kSmallNumber));
            m.name = r.Text(kLongestTypedText);
            m.joinCode = r.Text(kLongestJoinCode);
            return m;
        }
        case Kind::SeatGranted: {
            // A grant names seat 1 to kSeats; Ranged refuses 0.
            auto seat = SeatFromNumber(static_cast<int>(r.Ranged(1, kSeats)));
            return SeatGranted{seat.value_or(kNoSeat), r.Text(kLongestJoinCode)};
        }
        case Kind::SeatRefused: return SeatRefused{r.Text(kLongestReason)};
        case Kind::Request:
            if (auto request = ReadRequest(r)) return RequestMessage{std::move(*request)};
            return std::nullopt;
        case Kind::Outcome: {
            OutcomeMessage m;
            m.accepted = r.Flag();
            m.text = r.Text(kLongestText);
            return m;
        }
        case Kind::State: return ReadState(r);
        case Kind::Screen: return ReadScreen(r);
        case Kind::Notice: {
            NoticeMessage m;
            m.title = r.Text(kLongestLabel);
            m.text = r.Text(kLongestText);
            return m;
        }
        case Kind::Goodbye: return Goodbye{r.Text(kLongestReason)};
        case Kind::ListGames: return ListGames{};
        case Kind::GameList: {
            GameList m;
            m.games.resize(r.Count(kMostListedGames));
            for (OpenGameEntry& g : m.games) {
                g.number = static_cast<int>(r.Ranged(0, kLargestIndex));
                g.title = r.Text(kLongestTypedText);
                // 1 to 4, the same range as OpenGameEntry's gameType.
                g.gameType = static_cast<int>(r.Ranged(1, 4));
                g.openSeats = static_cast<int>(r.Ranged(0, kSeats));
                g.networkSeats = static_cast<int>(r.Ranged(0, kSeats));
                g.joinCode = r.Text(kLongestJoinCode);
            }
            return m;
        }
        case Kind::OpenGame: {
            OpenGame m;
            m.title = r.Text(kLongestTypedText);
            m.gameType = static_cast<int>(r.Ranged(1, 4));
            m.target = r.Text(kLongestTypedText);
            m.networkSeats = static_cast<int>(r.Ranged(1, kSeats));
            // Each seat count is bounded on its own, and their sum is not checked here.
            m.computerSeats = static_cast<int>(r.Ranged(0, kSeats - 1));
            return m;
        }
        case Kind::GameOpened: return GameOpened{r.Text(kLongestJoinCode)};
        case Kind::Log: {
            LogMessage m;
            m.recent = r.Flag();
            m.lines.resize(r.Count(kMostLogLinesSent));
            for (LogLine& line : m.lines) {
                line.text = r.Text(kLongestLogLine);
                // A braced list evaluates its elements left to right, so red, green and blue are
                // read in the order they were written. Three reads as function-call arguments
                // would have no such order.
                line.colour = {static_cast<std::uint8_t>(r.Ranged(0, 255)), static_cast<std::uint8_t>(r.Ranged(0, 255)),
                               static_cast<std::uint8_t>(r.Ranged(0, 255))};
            }
            return m;
        }
    }
    // Reached only for a Kind value outside the switch; DecodeBody has already refused those
    // through Info.
    return std::nullopt;
}

}  // namespace

// For example, a GameList is alternative 10 and maps to row 10, Kind::GameList.
Kind KindOf(const Message& message) { return kKinds[message.index()].kind; }

const char* KindName(Kind kind) {
    const KindInfo* info = Info(kind);
    return info ? info->name : "unknown";
}

// Zero for an unknown kind, so any non-empty body of it is over the limit.
std::size_t BodyLimit(Kind kind) {
    const KindInfo* info = Info(kind);
    return info ? info->limit : 0;
}

bool SentByPlayer(Kind kind) {
    const KindInfo* info = Info(kind);
    return info && info->fromPlayer;
}

bool SentByHost(Kind kind) {
    const KindInfo* info = Info(kind);
    return info && info->fromHost;
}

std::optional<std::string> Encode(const Message& message) {
    ByteWriter body;
    // The hello opens with the format's magic, so that a host tells a player of this game from anything
    // else that connects.
    if (std::holds_alternative<Hello>(message)) {
        // The magic is part of the body and counts toward the hello's 256-byte limit.
        for (const char* c = kMagic; *c; ++c) body.Unsigned(static_cast<unsigned char>(*c));
    }
    WriteBody(body, message);
    const Kind kind = KindOf(message);
    const std::string& bytes = body.Bytes();
    // A body over the limit gives no frame. For ListGames, whose limit is 0, only the empty body
    // passes.
    if (bytes.size() > BodyLimit(kind)) return std::nullopt;
    std::string frame;
    frame += static_cast<char>(kind);
    // The body length goes in four bytes, most significant first: a body of 300 bytes gives 0, 0,
    // 1, 44. Each frame is kFrameHeader plus the body bytes long.
    for (int shift = 24; shift >= 0; shift -= 8) frame += static_cast<char>((bytes.size() >> shift) & 0xFF);
    return frame + bytes;
}

DecodeResult DecodeBody(Kind kind, std::string_view body) {
    // Checked first, so an unknown kind gets its own reason rather than a limit of zero.
    if (!Info(kind)) return {std::nullopt, "unknown message kind " + std::to_string(static_cast<int>(kind))};
    if (body.size() > BodyLimit(kind))
        return {std::nullopt, std::string("a ") + KindName(kind) + " of " + std::to_string(body.size()) +
                                  " bytes is over its limit of " + std::to_string(BodyLimit(kind))};
    ByteReader r(body);
    if (kind == Kind::Hello) {
        // Stops at the first failure, so a short or wrong opening gives a single reason.
        for (const char* c = kMagic; *c && !r.Failed(); ++c)
            if (r.Unsigned() != static_cast<unsigned char>(*c)) r.Fail("this is not a player of this game");
    }
    std::optional<Message> message = ReadBody(kind, r);
    // A message read in full is still refused if bytes are left over, so both sides must agree on
    // every field.
    if (!r.Finished() || !message)
        return {std::nullopt, std::string("a malformed ") + KindName(kind) + ": " + (r.Failed() ? r.Error() : "unreadable")};
    return {std::move(message), {}};
}

// --- Frames --------------------------------------------------------------------------------------

bool FrameReader::Accepts(Kind kind) const {
    // A host takes only kinds that players send, and a player only kinds the host sends; Goodbye
    // passes both ways.
    return receiver_ == Side::Host ? SentByPlayer(kind) : SentByHost(kind);
}

void FrameReader::StartFrame(std::vector<Event>& events) {
    const auto kindByte = static_cast<unsigned char>(header_[0]);
    bodyLength_ = 0;
    // Reads header bytes 1 to 4, most significant first: 0, 0, 1, 44 give 300.
    for (std::size_t i = 1; i < kFrameHeader; ++i) bodyLength_ = (bodyLength_ << 8) | static_cast<unsigned char>(header_[i]);
    header_.clear();
    // The byte is cast to Kind without a check; Info decides whether it names a kind.
    const auto kind = static_cast<Kind>(kindByte);
    std::string refusal;
    if (!Info(kind))
        refusal = "unknown message kind " + std::to_string(kindByte);
    else if (!Accepts(kind))
        refusal = std::string("a ") + KindName(kind) + " is not sent to this side";
    else if (const std::size_t limit = std::min(BodyLimit(kind), largestBody_); bodyLength_ > limit)
        refusal = std::string("a ") + KindName(kind) + " of " + std::to_string(bodyLength_) + " bytes is over its limit of " +
                  std::to_string(limit);
    if (refusal.empty()) {
        kind_ = kind;
        return;
    }
    events.push_back({std::nullopt, refusal});
    // kind_ stays empty, so Feed passes over the refused body without keeping it, across as many
    // calls as it takes.
    skipping_ = bodyLength_;
}

std::vector<FrameReader::Event> FrameReader::Feed(std::string_view bytes) {
    std::vector<Event> events;
    while (true) {
        // Skipping comes first because the bytes after a refused body begin the next header.
        if (skipping_ > 0) {
            // The smaller value is at most bytes.size(), so the cast to size_t loses nothing.
            const auto passed = static_cast<std::size_t>(std::min<std::uint64_t>(skipping_, bytes.size()));
            skipping_ -= passed;
            bytes.remove_prefix(passed);
        }
        // Checked before the end of input, so a frame with an empty body, such as ListGames, is
        // decoded as soon as its header is complete.
        if (kind_) {
            const auto wanted = static_cast<std::size_t>(bodyLength_ - body_.size());
            const std::size_t taken = std::min(wanted, bytes.size());
            body_.append(bytes.substr(0, taken));
            bytes.remove_prefix(taken);
            // The body is incomplete; it stays in body_ and the next Feed continues it.
            if (body_.size() < bodyLength_) break;
            DecodeResult decoded = DecodeBody(*kind_, body_);
            events.push_back({std::move(decoded.message), std::move(decoded.reason)});
            // Cleared so the following bytes are read as the next frame's header.
            kind_.reset();
            body_.clear();
            continue;
        }
        if (bytes.empty()) break;
        const std::size_t taken = std::min(kFrameHeader - header_.size(), bytes.size());
        header_.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        // After five header bytes, StartFrame either sets kind_ or starts skipping. A partial
        // header waits in header_ for the next call.
        if (header_.size() == kFrameHeader) StartFrame(events);
    }
    return events;
}

}  // namespace tycorra::net
