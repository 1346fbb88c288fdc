// Reading the registration form and checking its code: what the game sends is taken, everything else is
// refused with a reason.

#include <gtest/gtest.h>

#include "game/endgame/submission.h"
#include "server_fixtures.h"
#include "submission_form.h"
#include "verification.h"

namespace tycorra::server {
namespace {

using testing::GameCode;
using testing::GameForm;
using testing::kSecret;

TEST(ReadSubmission, TakesTheGamesOwnForm) {
    const Money fortune = Money::FromRaw(1'234'567'895'000);  // 123,456,789.5
    auto read = ReadSubmission(GameForm("Fr\xC3\xA9" "d Top", fortune, "4F2A9C01"));
    ASSERT_TRUE(std::holds_alternative<Submission>(read)) << std::get<Refusal>(read).reason;
    const auto& s = std::get<Submission>(read);
    EXPECT_EQ(s.name, "Fr\xC3\xA9" "d Top");  // back from the game's code page to UTF-8
    EXPECT_EQ(s.fortune, fortune);
    EXPECT_EQ(s.code, GameCode(fortune, "4F2A9C01"));
}

TEST(ReadSubmission, RefusesWhatTheGameNeverSends) {
    const std::string code = "code=ID-0123456789";
    const std::pair<std::string, std::string> cases[] = {
        {"", "has a part without a value"},
        {"name=A&" + code, "the field fortune is missing"},
        {"fortune=200000000&" + code, "the field name is missing"},
        {"name=A&fortune=200000000", "the field code is missing"},
        {"name=A&name=B&fortune=200000000&" + code, "the field name comes more than once"},
        {"name=A&fortune=200000000&fortune=300000000&" + code, "the field fortune comes more than once"},
        {"name=A&fortune=200000000&" + code + "&admin=1", "unknown field"},
        {"name=A&fortune=200000000&" + code + "&", "a part without a value"},
        {"name=A%2&fortune=200000000&" + code, "broken %-escape"},
        {"name=A%G1&fortune=200000000&" + code, "broken %-escape"},
        {"name=&fortune=200000000&" + code, "the name is empty"},
        {"name=ABCDEFGHIJKLMNO&fortune=200000000&" + code, "longer than 14 characters"},
        {"name=+&fortune=200000000&" + code, "the name is empty"},
        {"name=+A&fortune=200000000&" + code, "blanks around it"},
        {"name=A+&fortune=200000000&" + code, "blanks around it"},
        {"name=A%0Ab&fortune=200000000&" + code, "cannot produce"},
        {"name=A%7Fb&fortune=200000000&" + code, "cannot produce"},
        {"name=A%9Db&fortune=200000000&" + code, "cannot produce"},
        {"name=A&fortune=&" + code, "not a number"},
        {"name=A&fortune=rich&" + code, "not a number"},
        {"name=A&fortune=2E%2B9&" + code, "not a number"},
        {"name=A&fortune=+200000000&" + code, "not a number"},
        {"name=A&fortune=200000000%2E12345&" + code, "not a number"},
        {"name=A&fortune=200000000%2E&" + code, "not a number"},
        {"name=A&fortune=99999999999999999999&" + code, "beyond the game's range"},
        {"name=A&fortune=100000000&" + code, "not above $100,000,000"},
        {"name=A&fortune=-500000000&" + code, "not above $100,000,000"},
        {"name=A&fortune=200000000&code=", "the code has the wrong length"},
        {"name=A&fortune=200000000&code=" + std::string(81, 'A'), "the code has the wrong length"},
        {"name=A&fortune=200000000&code=ID+0123456789", "never uses"},
    };
    for (const auto& [body, reason] : cases) {
        auto read = ReadSubmission(body);
        ASSERT_TRUE(std::holds_alternative<Refusal>(read)) << body;
        EXPECT_EQ(std::get<Refusal>(read).status, 400) << body;
        EXPECT_NE(std::get<Refusal>(read).reason.find(reason), std::string::npos) << body << ": " << std::get<Refusal>(read).reason;
    }
}

// From just above the threshold to the largest amount a game can hold; beyond it, however close to
// what the currency can carry, nothing comes from the game.
TEST(ReadSubmission, TheLargestAndSmallestFortunesTheGameCanSend) {
    for (const char* fortune : {"100000000.0001", "400000000000000"}) {
        auto read = ReadSubmission(std::string("name=A&fortune=") + FormEncodeValue(fortune) + "&code=X");
        EXPECT_TRUE(std::holds_alternative<Submission>(read)) << fortune;
    }
    for (const char* fortune : {"400000000000000%2E0001", "922337203685477%2E5807"}) {
        auto read = ReadSubmission(std::string("name=A&fortune=") + fortune + "&code=X");
        ASSERT_TRUE(std::holds_alternative<Refusal>(read)) << fortune;
        EXPECT_NE(std::get<Refusal>(read).reason.find("beyond"), std::string::npos);
    }
}

// Every character the players screen can put into a name in the game's code page is taken, from the
// blank to the last letter, with the typographic marks of 0x80..0x9F.
TEST(ReadSubmission, EveryCharacterTheNameBoxProducesIsTaken) {
    for (int c = 0x20; c <= 0xFF; ++c) {
        if (c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) continue;
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        auto read = ReadSubmission(std::string("name=A") + escaped + "B&fortune=200000000&code=X");
        EXPECT_TRUE(std::holds_alternative<Submission>(read)) << escaped;
    }
}

Submission Read(const std::string& body) { return std::get<Submission>(ReadSubmission(body)); }

TEST(CodeMatches, OnlyTheGamesCodeForThisFortuneUnderTheSharedSecret) {
    const Money fortune = Money::FromWhole(250'000'000);
    EXPECT_TRUE(CodeMatches(Read(GameForm("A", fortune, "4F2A9C01")), kSecret));
    // The identifier may itself hold dashes: the hash is after the last one.
    EXPECT_TRUE(CodeMatches(Read(GameForm("A", fortune, "host-7-b")), kSecret));
    // The game without an identifier sends the hash alone.
    EXPECT_TRUE(CodeMatches(Read(GameForm("A", fortune, "")), kSecret));

    // Another secret, another fortune, another installation, a changed character: all forged.
    EXPECT_FALSE(CodeMatches(Read(GameForm("A", fortune, "4F2A9C01", "guessed")), kSecret));
    Submission raised = Read(GameForm("A", fortune, "4F2A9C01"));
    raised.fortune = fortune + Money::FromWhole(1);
    EXPECT_FALSE(CodeMatches(raised, kSecret));
    Submission moved = Read(GameForm("A", fortune, "4F2A9C01"));
    moved.code.replace(0, 8, "4F2A9C02");
    EXPECT_FALSE(CodeMatches(moved, kSecret));
    Submission changed = Read(GameForm("A", fortune, "4F2A9C01"));
    changed.code.back() = changed.code.back() == 'A' ? 'B' : 'A';
    EXPECT_FALSE(CodeMatches(changed, kSecret));
}

}  // namespace
}  // namespace tycorra::server
