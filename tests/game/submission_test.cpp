// The hall-of-fame submission: the form encoding, the verification code and the flow of messages.

#include <gtest/gtest.h>

#include "game/endgame/submission.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// The cases show spaces becoming plus signs and the ends trimmed. Dots, dashes, underscores,
// exclamation marks and control bytes are written as % followed by two upper-case hex digits. &, =
// and / pass unchanged, and é becomes a single byte.
TEST(FormEncode, MapsEachCharacterAsTheServerExpects) {
    const std::pair<std::string, std::string> cases[] = {
        {"Top Trader", "Top+Trader"},
        {"  padded  ", "padded"},
        {"123456789.5", "123456789%2E5"},
        {"/tycorra2/reghof.asp", "/tycorra2/reghof%2Easp"},
        {std::string("a\x01z\x0F", 4), "a%01z%0F"},
        {"a&b=c/d", "a&b=c/d"},
        {"x-y_z!", "x%2Dy%5Fz%21"},
        {"Fr\xC3\xA9" "d", "Fr%E9d"},  // é has code E9 in the game's code page
    };
    // Streaming the text names the failing case.
    for (const auto& [text, encoded] : cases) EXPECT_EQ(FormEncode(text), encoded) << text;
}

TEST(FormEncode, EachValueStaysItsOwnField) {
    // FormEncodeValue also encodes &, = and /, so a name cannot add or overwrite a field of the
    // body.
    EXPECT_EQ(FormEncodeValue("X&fortune=9"), "X%26fortune%3D9");
    // FormBody encodes only the values and joins each name=value pair with &.
    EXPECT_EQ(FormBody({{"name", "X&fortune=9"}, {"fortune", "5"}}), "name=X%26fortune%3D9&fortune=5");
    EXPECT_EQ(FormEncodeValue("a/b"), "a%2Fb");
    // Ordinary names give the very bytes of encoding the whole body at once.
    for (const char* name : {"Top Trader", "Fr\xC3\xA9" "d\xC3\xA9ric", "Mr. O'Neil", "A"}) {
        // For names without &, = or /, encoding field by field gives the same bytes as encoding
        // the whole body at once.
        std::string whole = FormEncode(std::string("name=") + name + "&fortune=123456789.25&code=AB12-7KQ3M9X2PD");
        EXPECT_EQ(FormBody({{"name", name}, {"fortune", "123456789.25"}, {"code", "AB12-7KQ3M9X2PD"}}), whole) << name;
    }
}

TEST(VerificationCode, IsAKeyedHashOfTheInstallationAndTheFortune) {
    // SipHash-2-4 reference value: key 00..0f, empty message.
    EXPECT_EQ(SipHash24(0x0706050403020100ULL, 0x0F0E0D0C0B0A0908ULL, ""), 0x726fdb47dd0e0e31ULL);
    // ... and a 15-byte message 00..0e.
    std::string message;
    for (char c = 0; c < 15; ++c) message += c;
    EXPECT_EQ(SipHash24(0x0706050403020100ULL, 0x0F0E0D0C0B0A0908ULL, message), 0xa129ca6149be45e5ULL);

    // The code is the installation id, a dash and ten characters: 8 + 1 + 10 for this
    // eight-character id.
    SubmissionSettings s;
    s.installationId = "4F2A9C01";
    s.secret = "agreed with the server";
    const Money fortune = Money::FromWhole(123'456'789);
    std::string code = VerificationCode(fortune, s);
    EXPECT_EQ(code.size(), 8u + 1 + 10);
    EXPECT_EQ(code.rfind("4F2A9C01-", 0), 0u);
    // The same inputs give the same code, while one more dollar or a different secret changes it.
    EXPECT_EQ(VerificationCode(fortune, s), code);
    EXPECT_NE(VerificationCode(fortune + Money::FromWhole(1), s), code);
    SubmissionSettings otherSecret = s;
    otherSecret.secret = "guessed";
    EXPECT_NE(VerificationCode(fortune, otherSecret), code);
}

// The fixture sets up a timed hall-of-fame game with a human in seat 1. It answers every question
// with send and every post with accepted, recording both, so each test steers the flow through
// those two flags.
class Submission : public ::testing::Test {
protected:
    Submission() {
        GameRecord& g = game.play.Game();
        g.GameType = GameType::RichestAfterTime;
        g.GameMinutes = 60;
        g.HallOfFameGame = 2;
        game.play.Player(Seat{1}).Name = "Top Trader";
        // The question shows this fortune rounded to $123,456,790, while the post sends the exact
        // 123456789.5.
        game.play.Player(Seat{1}).Fortune = Money::FromRaw(1'234'567'895'000);  // 123,456,789.5
        settings.host = "halloffame.example.org";
        settings.secret = "agreed with the server";
        settings.installationId = "ID";
        game.table.answerQuestion = [this](const MessageRequest& r) {
            questions.push_back(r);
            return send;
        };
    }
    bool Post(const std::string& host, const std::string& path, const std::string& body) {
        posts.push_back({host, path, body});
        return accepted;
    }
    void Run() {
        RunSubmission(game.play, settings, [this](auto& h, auto& p, auto& b) { return Post(h, p, b); });
    }

    // Seats 1 and 2 play, and only seat 1 is human.
    TestGame game{{1, 2}, {1}};
    SubmissionSettings settings;
    bool send = true;
    bool accepted = true;
    std::vector<MessageRequest> questions;
    std::vector<std::array<std::string, 3>> posts;
};

TEST_F(Submission, SendsNameFortuneAndCodeAndReportsSuccess) {
    ASSERT_TRUE(OffersSubmission(game.play.state));
    Run();
    const std::string code = VerificationCode(game.play.Player(Seat{1}).Fortune, settings);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].yesCaption, "Send");
    EXPECT_EQ(questions[0].noCaption, "Cancel");
    EXPECT_EQ(questions[0].text, "To register your result the following information will be sent to us:\n\n"
                                 "* Your player name: Top Trader\n* Your fortune: $123,456,790\n* Your code: " + code);
    // There is one post, to a path encoded like any other text, with its dot written as %2E.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0][0], "halloffame.example.org");
    EXPECT_EQ(posts[0][1], "/tycorra2/reghof%2Easp");
    EXPECT_EQ(posts[0][2], "name=Top+Trader&fortune=123456789%2E5&code=" + FormEncodeValue(code));
    EXPECT_EQ(game.table.lastMessage,
              "The registration succeeded.\n\nYour result will soon be added on the official Hall of Fame on our website.");
    // After the result message, the game no longer waits for the human.
    EXPECT_FALSE(game.play.Game().WaitForHuman);
}

TEST_F(Submission, FailureAsksForAnEmail) {
    // The failure message repeats the name, fortune and code so they can be sent by e-mail.
    accepted = false;
    Run();
    EXPECT_EQ(
        game.table.lastMessage,
        "The registration failed. To register your result, please send the following information by e-mail to us:\n"
        "* Your player name: Top Trader\n* Your fortune: $123,456,790\n* Your code: " +
            VerificationCode(game.play.Player(Seat{1}).Fortune, settings) + "\nSend to:  halloffame@tycorra.example");
}

TEST_F(Submission, CancelSendsNothing) {
    // Cancelling after the one question posts nothing.
    send = false;
    Run();
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(questions.size(), 1u);
}

// A game built without a server or a key says so before the player could press "Send", and sends nothing.
TEST_F(Submission, WithoutAServerOrAKeyNothingIsOffered) {
    // Each pass blanks one of host or secret through a member pointer, and expects no question and
    // no post.
    for (const auto& unset : {&SubmissionSettings::host, &SubmissionSettings::secret}) {
        SubmissionSettings configured = settings;
        settings.*unset = "";
        questions.clear();
        Run();
        EXPECT_TRUE(questions.empty());
        EXPECT_TRUE(posts.empty());
        EXPECT_EQ(game.table.lastMessage,
                  "The Hall of Fame on the Internet is not configured in this copy of Tycorra II, so your result cannot be sent.");
        EXPECT_FALSE(game.play.Game().WaitForHuman);
        // Restoring the full settings lets the next pass blank only its own field.
        settings = configured;
    }
}

TEST_F(Submission, OnlyAFortuneAboveOneHundredMillionInAHallOfFameGameIsOffered) {
    // Exactly 100,000,000 is not offered, so the limit is strict, while 100,000,001 is offered.
    game.play.Player(Seat{1}).Fortune = Money::FromWhole(100'000'000);
    EXPECT_FALSE(OffersSubmission(game.play.state));
    // Run asks no question when no submission is offered.
    Run();
    EXPECT_TRUE(questions.empty());
    game.play.Player(Seat{1}).Fortune = Money::FromWhole(100'000'001);
    EXPECT_TRUE(OffersSubmission(game.play.state));
    // A HallOfFameGame of 0 turns the offer off whatever the fortune.
    game.play.Game().HallOfFameGame = 0;
    EXPECT_FALSE(OffersSubmission(game.play.state));
}

}  // namespace
}  // namespace tycorra
