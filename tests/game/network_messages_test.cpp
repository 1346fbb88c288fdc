// The network game's messages: every kind survives the trip, and everything malformed, oversized or unknown
// is refused with a reason, never thrown; the join code and the saved game's line updates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/network/join_code.h"
#include "game/network/messages.h"
#include "game/network/state_patch.h"

namespace tycorra::net {
namespace {

// Encodes a message and records a test failure if Encode refuses it; the empty string it then
// returns lets the calling test run on and report its own failures.
std::string Frame(const Message& message) {
    auto frame = Encode(message);
    EXPECT_TRUE(frame);
    return frame.value_or("");
}

// A frame by hand: kind byte, four bytes of length, body.
std::string RawFrame(std::uint8_t kind, const std::string& body, std::optional<std::uint32_t> length = std::nullopt) {
    // A given length overrides the body's size, so a header can claim more or fewer bytes than
    // actually follow it.
    const std::uint32_t n = length.value_or(static_cast<std::uint32_t>(body.size()));
    std::string frame(1, static_cast<char>(kind));
    // Writes the length most significant byte first, with shifts of 24, 16, 8 and 0; a length of
    // 9000 (0x2328) gives the bytes 0x00, 0x00, 0x23, 0x28.
    for (int shift = 24; shift >= 0; shift -= 8) frame += static_cast<char>((n >> shift) & 0xFF);
    return frame + body;
}

// Uses a fresh host-side reader on each call, so nothing buffered by one case can spill into the
// next.
std::vector<FrameReader::Event> FeedHost(const std::string& bytes) {
    FrameReader reader(FrameReader::Side::Host);
    return reader.Feed(bytes);
}

TEST(NetworkMessages, EveryKindReadsBackAsWritten) {
    EventScreen view;
    view.name = screen_names::kSitePurchase;
    view.caption = "Buy the site?";
    // The empty string checks that an empty entry in a list survives the round trip.
    view.lines = {"Price $1,000", ""};
    view.buttons = {{"Buy", true, true, false}, {"No", false, true, true}};
    view.fields = {InputField{"Stake", "1,000", true, 9, true}};
    // A negative, a zero and a large figure check that the encoding keeps the sign and the
    // magnitude.
    view.figures = {-3, 0, 1'000'000};
    view.computerAnswer = 1;
    const std::vector<Message> messages = {
        Hello{kProtocolVersion, "Åsa", "ABCD2345"},
        SeatGranted{Seat{3}, "XYZ23456"},
        SeatRefused{"The table is full."},
        RequestMessage{ThrowRequest{}},
        RequestMessage{ShareOrder{false, CompanyId{28}, Quantity::Whole(123'456)}},
        RequestMessage{BuildingOrder{true, CompanyId{5}, BuildingItem::Element(2)}},
        RequestMessage{BondOrder{true, kLastBondLoan, {0, 999, 500}}},
        RequestMessage{LoanOrder{false, Money::FromRaw(-12'345'678'901)}},
        RequestMessage{TakeOverBid{CompanyId{1}, 90}},
        RequestMessage{CompanySaleOrder{CompanyId{2}}},
        RequestMessage{CompanyRename{CompanyId{7}, "Big & Co"}},
        RequestMessage{ScreenPress{4}},
        RequestMessage{ScreenText{1, "250,000", false}},
        OutcomeMessage{true, "The board said yes."},
        StateMessage{true, "a\r\nb\r\n", 0, {}},
        StateMessage{false, "", 7, {{0, "x"}, {6, ""}}},
        ScreenMessage{Seat{2}, false, view},
        NoticeMessage{"Prison", "You are in prison."},
        Goodbye{"bye"},
    };
    // Each side has one reader that is reused for every message, so each frame must also leave its
    // reader ready for the next one.
    FrameReader host(FrameReader::Side::Host), player(FrameReader::Side::Player);
    for (const Message& message : messages) {
        const std::string frame = Frame(message);
        // SentByPlayer decides the side: kinds a player sends go to the host's reader, all others
        // go to the player's reader, because a reader refuses kinds not meant for its side.
        auto events = (SentByPlayer(KindOf(message)) ? host : player).Feed(frame);
        // One whole frame must yield exactly one event; more or fewer would mean the reader
        // misjudged the frame's end.
        ASSERT_EQ(events.size(), 1u) << KindName(KindOf(message));
        ASSERT_TRUE(events[0].message) << KindName(KindOf(message)) << ": " << events[0].refusal;
        // Written again, the message read back gives the same bytes.
        EXPECT_EQ(Frame(*events[0].message), frame) << KindName(KindOf(message));
    }
}

TEST(NetworkMessages, FramesArriveInAnyPieces) {
    const std::string stream = Frame(Hello{kProtocolVersion, "Ann", "CODE"}) + Frame(RequestMessage{ThrowRequest{}}) +
                               Frame(RequestMessage{ScreenPress{2}});
    FrameReader reader(FrameReader::Side::Host);
    std::vector<FrameReader::Event> events;
    // Feeding one byte per call splits every header and body across calls, so the reader must
    // buffer partial frames and join them itself.
    for (char byte : stream)
        for (auto& event : reader.Feed(std::string(1, byte))) events.push_back(std::move(event));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<Hello>(*events[0].message));
    // Checking the last frame's payload shows that no byte was lost or reordered while the pieces
    // were joined.
    EXPECT_EQ(std::get<ScreenPress>(std::get<RequestMessage>(*events[2].message).request).button, 2);
}

TEST(NetworkMessages, BadFramesAreRefusedWithAReasonAndTheNextFrameStillReads) {
    const std::string good = Frame(RequestMessage{ThrowRequest{}});
    const std::string hello = Frame(Hello{kProtocolVersion, "Ann", "CODE"});
    std::string badMagic = hello;
    // Overwriting the byte at kFrameHeader turns a valid Hello into one the host must refuse as
    // not coming from this game.
    badMagic[kFrameHeader] = 'X';
    struct Case {
        const char* what;
        std::string frame;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"unknown kind", RawFrame(200, "abc"), "unknown message kind 200"},
        {"kind the host never receives", Frame(OutcomeMessage{true, ""}), "not sent to this side"},
        {"over its kind's limit", RawFrame(4, std::string(9000, 'x')), "over its limit"},
        {"truncated body", RawFrame(4, std::string(1, '\x01')), "ends inside a number"},
        {"bytes left over", RawFrame(4, std::string("\x00\x00", 2)), "too many"},
        {"unknown request", RawFrame(4, std::string(1, '\x33')), "unknown request"},
        {"not this game's hello", badMagic, "not a player of this game"},
        {"flag out of range", RawFrame(4, std::string("\x01\x04\x02\x02", 4)), "outside 0..1"},
        {"text longer than allowed", Frame(RequestMessage{CompanyRename{CompanyId{1}, std::string(65, 'x')}}),
         "longer than the 64 allowed"},
        {"list longer than what follows", RawFrame(4, std::string("\x03\x01\x00\x7F", 4)), "longer than allowed"},
    };
    for (const Case& c : cases) {
        // The good frame sent after each bad one checks that a refusal consumes exactly the bad
        // frame and that reading picks up again at the next header.
        const auto events = FeedHost(c.frame + good);
        ASSERT_EQ(events.size(), 2u) << c.what;
        EXPECT_FALSE(events[0].message) << c.what;
        EXPECT_NE(events[0].refusal.find(c.reason), std::string::npos) << c.what << ": " << events[0].refusal;
        EXPECT_TRUE(events[1].message) << c.what;
    }
}

TEST(NetworkMessages, AnOversizedFrameIsPassedOverWithoutBeingKept) {
    // A host that takes at most 100 bytes a frame skips a frame of a megabyte as it streams past.
    FrameReader reader(FrameReader::Side::Host, 100);
    // The header claims 1,048,576 bytes (1 << 20) and sends no body; the refusal comes from the
    // header alone, before any body arrives.
    auto events = reader.Feed(RawFrame(4, "", 1u << 20));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].refusal.find("over its limit of 100"), std::string::npos);
    // Sixteen chunks of 65,536 bytes add up to exactly the claimed length; the reader must drop
    // them without emitting events or keeping them.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(reader.Feed(std::string(1u << 16, 'x')).empty());
    // This frame parses only if the reader counted the skipped bytes exactly; one byte off would
    // misread this frame's header.
    events = reader.Feed(Frame(RequestMessage{ThrowRequest{}}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].message);
}

TEST(NetworkMessages, GarbageNeverThrows) {
    // Every short sequence of a few byte values, fed as one stream: refusals, never an exception.
    const std::string bytes = {'\x04', '\x00', '\x00', '\x00', '\x03', '\xFF', '\x80', '\x01', '\x07', '\x00'};
    std::string stream;
    // The index (i*7 + i/3) % 10 stirs the ten byte values into a fixed 4000-byte sequence; for
    // example, i = 3 gives (21 + 1) % 10 = 2, which is a zero byte.
    for (std::size_t i = 0; i < 4000; ++i) stream += bytes[(i * 7 + i / 3) % bytes.size()];
    // A limit of 64 bytes per frame means many of the lengths read from this garbage take the
    // oversized, skipped path.
    FrameReader reader(FrameReader::Side::Host, 64);
    EXPECT_NO_THROW(reader.Feed(stream));
}

TEST(NetworkMessages, NothingOverItsLimitIsEncoded) {
    // A 9000-character text is over the notice's limit, so Encode gives no frame at all rather
    // than one the receiver would refuse.
    EXPECT_FALSE(Encode(NoticeMessage{"", std::string(9000, 'x')}));
}

TEST(JoinCode, IsDrawnFromItsAlphabetAndDiffersEachTime) {
    const std::string a = NewJoinCode(), b = NewJoinCode();
    EXPECT_EQ(a.size(), kJoinCodeLength);
    EXPECT_NE(a, b);
    // Every character must come from kJoinCodeAlphabet, not just the length be right.
    for (char c : a) EXPECT_NE(kJoinCodeAlphabet.find(c), std::string_view::npos);
}

TEST(JoinCode, MatchesAsTypedButNothingElse) {
    // Letter case and a dash are ignored, and so are spaces on the next line, so a code typed
    // loosely still matches.
    EXPECT_TRUE(JoinCodeMatches("abcd-2345", "ABCD2345"));
    EXPECT_TRUE(JoinCodeMatches(" ABCD 2345 ", "ABCD2345"));
    // Once case and separators are set aside, the length and every character must match; a code
    // one character short, one too long or one character different is rejected.
    EXPECT_FALSE(JoinCodeMatches("ABCD234", "ABCD2345"));
    EXPECT_FALSE(JoinCodeMatches("ABCD23456", "ABCD2345"));
    EXPECT_FALSE(JoinCodeMatches("ABCD2346", "ABCD2345"));
    // Empty input never matches, even an empty code.
    EXPECT_FALSE(JoinCodeMatches("", ""));
}

TEST(StateUpdates, CarryOnlyTheChangedLinesAndRebuildTheText) {
    // The 200-character line makes the text long enough that sending one changed line is cheaper
    // than sending the whole text.
    const std::string before = "A\r\nB\r\nC\r\nD\r\n" + std::string(200, 'x') + "\r\n";
    const SavedGameText beforeText(before);
    struct Case {
        const char* what;
        std::string after;
        std::size_t changed;
    };
    const std::vector<Case> cases = {
        {"one line changed", "A\r\nb\r\nC\r\nD\r\n" + std::string(200, 'x') + "\r\n", 1},
        {"a line added", before + "E\r\n", 1},
        {"an empty line added", before + "\r\n", 1},
        {"lines removed", "A\r\nB\r\n", 0},
        {"nothing changed", before, 0},
    };
    for (const Case& c : cases) {
        const StateMessage update = MakeStateUpdate(beforeText, SavedGameText(c.after));
        EXPECT_FALSE(update.whole) << c.what;
        EXPECT_EQ(update.changedLines.size(), c.changed) << c.what;
        SavedGameText held = beforeText;
        EXPECT_FALSE(ApplyStateUpdate(update, held)) << c.what;
        EXPECT_EQ(held.Text(), c.after) << c.what;
    }
    // When the changes outweigh the text, the whole text goes.
    EXPECT_TRUE(MakeStateUpdate(SavedGameText("1\r\n2\r\n"), SavedGameText("3\r\n4\r\n")).whole);
}

TEST(StateUpdates, TheTextIsCutAtItsLineEndsOnly) {
    // A bare "\n" does not end a line; only "\r\n" does, so "two\nstill two" stays a single line.
    const SavedGameText text("one\r\ntwo\nstill two\r\n\r\nlast without an end");
    ASSERT_EQ(text.LineCount(), 4u);
    EXPECT_EQ(text.Line(1), "two\nstill two");
    EXPECT_EQ(text.Line(2), "");
    EXPECT_EQ(text.Line(3), "last without an end");
    // Text() adds "\r\n" after the last line even when the input's last line had none.
    EXPECT_EQ(text.Text(), "one\r\ntwo\nstill two\r\n\r\nlast without an end\r\n");
    EXPECT_EQ(SavedGameText("").LineCount(), 0u);
}

TEST(StateUpdates, APatchThatDoesNotFitIsRefusedAndChangesNothing) {
    SavedGameText held("A\r\nB\r\n");
    const std::vector<StateMessage> misfits = {
        {false, "", 4, {{3, "D"}}},          // a hole at line 3
        {false, "", 2, {{2, "C"}}},          // a line past the end
        {false, "", 2, {{1, "B\r\nX"}}},  // a line that would cut itself in two
    };
    for (const StateMessage& misfit : misfits) EXPECT_TRUE(ApplyStateUpdate(misfit, held));
    EXPECT_EQ(held.Text(), "A\r\nB\r\n");
}

}  // namespace
}  // namespace tycorra::net
