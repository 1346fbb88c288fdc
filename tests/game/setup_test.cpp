/*
 * Tests the new-game setup: checking and editing the players form, the game-type limits, the state
 * of a newly started game, and the cleaning of typed amounts and names. Most tests are tables of
 * cases run through one function, with each case's label streamed into its failure message so a
 * failing row names itself. ScriptedRandom supplies fixed draws, so the random computer names come
 * out the same on every run.
 */
#include <gtest/gtest.h>

#include "game/core/setup.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// Capitals are passed as the typed text, so cases can feed commas or letters. Seats 3 and 4 keep
// whatever PlayersForm default-constructs.
PlayersForm TwoPlayers(const char* capital1 = "20000000", const char* capital2 = "20000000", bool computer2 = true) {
    PlayersForm f;
    f.rows[1] = {true, false, "Ann", capital1, 1};
    f.rows[2] = {true, computer2, "Bob", capital2, 2};
    return f;
}

// Each refusing case changes one field of an otherwise valid form, so the message expected is the
// one for that field.
TEST(PlayersScreen, ValidationMessagesInOrder) {
    struct Case {
        const char* what;
        PlayersForm form;
        const char* message;  // nullptr: accepted
    };
    std::vector<Case> cases;
    {
        PlayersForm f = TwoPlayers();
        // A name of spaces only counts as blank, so the check looks past surrounding whitespace.
        f.rows[2].name = "   ";
        cases.push_back({"blank name", f, "Please enter name of player.\n"});
    }
    cases.push_back({"zero capital", TwoPlayers("0"), "Please enter starting capital for player.\n"});
    cases.push_back({"capital not a number", TwoPlayers("12a"), "Please enter starting capital for player.\n"});
    {
        PlayersForm f = TwoPlayers();
        f.rows[2].participate = false;
        cases.push_back({"one player", f, "At least 2 players must participate in the game.\n"});
    }
    // Thousands separators are accepted, and 100,000,000 sits exactly on the limit against a
    // computer; the next case, one dollar over, is refused.
    cases.push_back({"100,000,000 against a computer", TwoPlayers("100,000,000"), nullptr});
    cases.push_back({"100,000,001 against a computer", TwoPlayers("100000001"),
                     "When playing against one or more computer players, the starting capital must not exceed "
                     "$100,000,000."});
    // With computer2 false both seats are human and no upper limit applies; a capital of 1 passes,
    // so only zero or non-numbers are refused for size.
    cases.push_back({"any capital between humans", TwoPlayers("900000000000", "1", false), nullptr});
    {
        PlayersForm f = TwoPlayers();
        // Token 0 means no token chosen, and the message names the seat's player.
        f.rows[2].token = 0;
        cases.push_back({"no token", f, "Please choose token for Bob."});
    }
    {
        PlayersForm f = TwoPlayers();
        f.rows[1].computer = true;
        cases.push_back({"two computers and no human", f, nullptr});
    }
    for (const auto& c : cases) {
        auto refusal = ValidatePlayers(c.form);
        if (!c.message) {
            // The streamed text is built only when the expectation fails, which is when refusal
            // holds a value.
            EXPECT_FALSE(refusal) << c.what << ": " << refusal->message;
            continue;
        }
        // ASSERT stops here, so refusal->message is never read when no refusal came back.
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->message, c.message) << c.what;
    }
}

// The rows show type 2 needs an amount of at least 100,000,000, type 3 needs minutes from 10 to
// 600 inclusive, and types 1 and 4 need neither field.
TEST(GameTypeScreen, Boundaries) {
    struct Case {
        int type;
        const char* amount;
        const char* minutes;
        bool accepted;
    } cases[] = {
        {2, "99,999,999", "60", false}, {2, "100000000", "60", true}, {3, "", "9", false},
        {3, "", "10", true},            {3, "", "600", true},         {3, "", "601", false},
        {3, "", "", false},             {1, "", "", true},            {4, "", "", true},
    };
    for (const auto& c : cases) {
        auto refusal = ValidateGameType({GameTypeOf(c.type), c.amount, c.minutes});
        EXPECT_EQ(!refusal, c.accepted) << c.type << " " << c.amount << " " << c.minutes;
    }
    EXPECT_EQ(ValidateGameType({GameType::FirstToAmount, "5", ""})->message,
              "Amount for game type 'First to reach an amount' must at least be $100,000,000.");
    EXPECT_EQ(ValidateGameType({GameType::RichestAfterTime, "", "601"})->message,
              "The time for game type 'Richest after time' must be between 10 and 600 minutes.");
}

// Each draw picks a different pair of computer names for seats 2 and 3; seat 1 is always a blank
// human seat and seat 4 starts out of the game with no token.
TEST(PlayersScreen, DefaultsAndComputerNames) {
    struct Case {
        float draw;
        const char *second, *third;
    } cases[] = {{0.9f, "Barry Broker", "Uncle Bill"},
                 {0.7f, "Uncle Bill", "Mr Tycorra"},
                 {0.5f, "Barry Broker", "Mr Tycorra"},
                 {0.3f, "Uncle Bill", "Barry Broker"},
                 {0.1f, "Mr Tycorra", "Barry Broker"}};
    for (const auto& c : cases) {
        ScriptedRandom r{c.draw};
        PlayersForm f = DefaultPlayersForm(r);
        EXPECT_EQ(f.rows[2].name, c.second);
        EXPECT_EQ(f.rows[3].name, c.third);
        EXPECT_TRUE(f.rows[1].participate && !f.rows[1].computer && f.rows[1].name.empty());
        EXPECT_FALSE(f.rows[4].participate);
        EXPECT_EQ(f.rows[3].capital, "20000000");
        EXPECT_EQ(f.rows[3].token, 3);
        EXPECT_EQ(f.rows[4].token, 0);
    }
}

TEST(PlayersScreen, RowBehaviour) {
    ScriptedRandom r{0.9f};
    PlayersForm f = DefaultPlayersForm(r);  // seat 2 Barry Broker, seat 3 Uncle Bill
    // Draw 0.9 gave seats 2 and 3 Barry Broker and Uncle Bill, so the name left for seat 4 is Mr
    // Tycorra; its token equals its seat number.
    SetComputer(f, Seat{4}, true);
    EXPECT_TRUE(f.rows[4].participate);
    EXPECT_EQ(f.rows[4].name, "Mr Tycorra");
    EXPECT_EQ(f.rows[4].capital, "20000000");
    EXPECT_EQ(f.rows[4].token, 4);

    // Taking a computer seat's token moves that seat to the lowest free token.
    ChooseToken(f, Seat{1}, 3);
    EXPECT_EQ(f.rows[1].token, 3);
    // After seat 1 takes token 3, tokens 2, 3 and 4 are in use, so seat 3 moves to 1.
    EXPECT_EQ(f.rows[3].token, 1);

    SetParticipate(f, Seat{4}, false);
    EXPECT_TRUE(f.rows[4].name.empty() && f.rows[4].capital.empty() && f.rows[4].token == 0 && !f.rows[4].computer);

    // With the third name now on seat 1, no computer name is free and SetComputer falls back to Mr
    // Clubs.
    f.rows[1].name = "Mr Tycorra";
    SetComputer(f, Seat{4}, true);  // all three names used
    EXPECT_EQ(f.rows[4].name, "Mr Clubs");
}

TEST(PlayersScreen, HallOfFameBoxLocksAndRestores) {
    ScriptedRandom r{0.9f, 0.3f, 0.1f};
    PlayersForm f = DefaultPlayersForm(r);
    // Turning the box on locks seat 2's capital, sets seat 1's capital to 30,000,000 and takes
    // seat 3 out.
    SetHallOfFame(f, true, r);
    EXPECT_TRUE(f.hallOfFame);
    EXPECT_EQ(f.rows[2].name, "Mr Clubs");
    EXPECT_EQ(f.rows[1].capital, "30000000");
    EXPECT_TRUE(f.rows[2].capitalLocked);
    EXPECT_FALSE(f.rows[3].participate);
    EXPECT_EQ(f.rows[2].token, 2);
    // Names and tokens of seats 1 and 2 stay open (the boxes follow the hall-of-fame box); 3 and 4 close.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(f.rows[static_cast<std::size_t>(s)].enabled, s <= 2) << s;
    SetHallOfFame(f, false, r);
    EXPECT_FALSE(f.hallOfFame);
    EXPECT_EQ(f.rows[2].name, "Mr Tycorra");  // new random names
    EXPECT_TRUE(f.rows[3].participate);
}

TEST(NewGame, InitialStateOfSeatsOneAndFour) {
    // PlayerCount and StartPlayerCount come out as 4 although only seats 1 and 4 play;
    // ActivePlayerCount holds the 2 that do.
    TestGame t({1, 4}, {1});
    const GameRecord& g = t.play.Game();
    EXPECT_EQ(g.PlayerCount, 4);
    EXPECT_EQ(g.StartPlayerCount, 4);
    EXPECT_EQ(g.ActivePlayerCount, 2);
    EXPECT_EQ(g.CurrentPlayer, Seat{1});
    EXPECT_TRUE(g.VersusComputer);
    EXPECT_EQ(g.FilePath, kUntitled);
    EXPECT_EQ(t.play.Player(Seat{2}).Status, PlayerStatus::Out);
    EXPECT_EQ(t.play.Player(Seat{3}).Status, PlayerStatus::Out);
    const PlayerRecord& p = t.play.Player(Seat{4});
    EXPECT_EQ(p.Status, PlayerStatus::Computer);
    EXPECT_EQ(p.StatusAtStart, PlayerStatus::Computer);
    EXPECT_EQ(p.Colour, 16777215);
    EXPECT_EQ(p.Position, Square{1});
    EXPECT_EQ(p.CreditRatio, 5);
    EXPECT_EQ(p.Salary, Money::FromWhole(2'000'000));
    EXPECT_EQ(p.Fortune, Money::FromWhole(20'000'000));
    EXPECT_EQ(t.play.state.history.Fortune(Seat{4}).at(0), p.Fortune);
    EXPECT_EQ(t.play.state.history.Fortune(Seat{2}).at(0), Money());
    EXPECT_EQ(t.play.log.Lines().back().text, "Welcome to the Tycorra game!");
}

TEST(TypedInput, AmountsReformatWhileTyping) {
    struct Case {
        const char* text;
        int caret;
        const char* out;
        int outCaret;
    } cases[] = {
        {"1234", 4, "1,234", 5},       {"12345", 2, "12,345", 3}, {"1,2345", 6, "12,345", 6},
        {",123", 4, "123", 3},         {"", 0, "", 0},            {"0012", 4, "12", 2},
    };
    for (const auto& c : cases) {
        // Commas are inserted or dropped and the caret moves with them: "12345" at caret 2 gains a
        // comma before the caret, so 2 becomes 3; a leading comma or zeros are removed, so ",123"
        // at 4 ends at 3 and "0012" at 4 ends at 2.
        auto [text, caret] = ReformatWhileTyping(c.text, c.caret);
        EXPECT_EQ(text, c.out) << c.text;
        EXPECT_EQ(caret, c.outCaret) << c.text;
    }
}

TEST(TypedInput, NamesStayOneLine) {
    EXPECT_EQ(CleanName("  Ann  "), "Ann");
    EXPECT_EQ(CleanName("An\nn\r\t"), "Ann");
    // Names are cut to 14 characters; the next case counts UTF-8 characters rather than bytes.
    EXPECT_EQ(CleanName("A very long name indeed"), "A very long na");
    EXPECT_EQ(CleanName("\xC3\x85sa \xC3\x96" "berg-Lindstr\xC3\xB6m"), "\xC3\x85sa \xC3\x96" "berg-Lind");  // 14 characters
}

}  // namespace
}  // namespace tycorra
