// The players screen's rules: defaults and names drawn, the hall-of-fame values, row behaviour, tokens,
// typed amounts and names.
#include <gtest/gtest.h>

#include "core/setup.h"

namespace tycorra {
namespace {

struct NamesCase {
    float draw;
    const char* second;
    const char* third;
};

TEST(PlayersFormTest, DefaultNamesFollowTheDraw) {
    const NamesCase cases[] = {{0.81f, "Barry Broker", "Uncle Bill"}, {0.8f, "Uncle Bill", "Mr Tycorra"},
                               {0.61f, "Uncle Bill", "Mr Tycorra"},   {0.5f, "Barry Broker", "Mr Tycorra"},
                               {0.3f, "Uncle Bill", "Barry Broker"},  {0.2f, "Mr Tycorra", "Barry Broker"}};
    for (const auto& c : cases) {
        ScriptedRandom rnd{c.draw};
        PlayersForm f = DefaultPlayersForm(rnd);
        EXPECT_EQ(f.rows[2].name, c.second) << c.draw;
        EXPECT_EQ(f.rows[3].name, c.third) << c.draw;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST(PlayersFormTest, HallOfFameLocksItsValuesAndUntickingRestoresTheDefaults) {
    ScriptedRandom rnd{0.9f, 0.3f, 0.1f};
    PlayersForm f = DefaultPlayersForm(rnd);
    f.rows[1].name = "Alice";
    SetHallOfFame(f, true, rnd);
    EXPECT_TRUE(f.hallOfFame);
    EXPECT_EQ(f.rows[2].name, "Mr Clubs");
    EXPECT_EQ(f.rows[1].name, "Alice");
    for (int s = 1; s <= 4; ++s) {
        const PlayerRow& r = f.rows[static_cast<std::size_t>(s)];
        EXPECT_EQ(r.participate, s <= 2) << s;
        EXPECT_EQ(r.computer, s == 2) << s;
        EXPECT_EQ(r.capital, s <= 2 ? "30000000" : "") << s;
        EXPECT_TRUE(r.capitalLocked) << s;
        // Names and tokens of seats 1 and 2 stay open; seats 3 and 4 are closed.
        EXPECT_EQ(r.enabled, s <= 2) << s;
    }
    EXPECT_EQ(f.rows[2].token, 2);
    SetHallOfFame(f, false, rnd);
    EXPECT_FALSE(f.hallOfFame);
    EXPECT_TRUE(f.rows[3].participate);
    EXPECT_TRUE(f.rows[3].enabled);
    EXPECT_EQ(f.rows[2].name, "Mr Tycorra");
    EXPECT_EQ(f.rows[3].name, "Barry Broker");
}

TEST(PlayersFormTest, ChoosingAComputerSeatsTokenMovesItToTheLowestFreeOne) {
    ScriptedRandom rnd{0.9f};
    PlayersForm f = DefaultPlayersForm(rnd);
    ChooseToken(f, 1, 3);  // seat 3, a computer player, held token 3
    EXPECT_EQ(f.rows[1].token, 3);
    EXPECT_EQ(f.rows[3].token, 1);
    SetComputer(f, 3, false);
    ChooseToken(f, 2, 1);  // seat 3 is a human now: it loses its token and gets none
    EXPECT_EQ(f.rows[3].token, 0);
}

TEST(PlayersFormTest, TickingComputerPlayerFillsTheRow) {
    ScriptedRandom rnd{0.9f};  // seats 2 and 3: Barry Broker and Uncle Bill
    PlayersForm f = DefaultPlayersForm(rnd);
    SetComputer(f, 4, true);
    EXPECT_TRUE(f.rows[4].participate);
    EXPECT_EQ(f.rows[4].name, "Mr Tycorra");
    EXPECT_EQ(f.rows[4].capital, "20000000");
    EXPECT_EQ(f.rows[4].token, 4);
    SetParticipate(f, 4, false);
    EXPECT_EQ(f.rows[4].name, "");
    EXPECT_FALSE(f.rows[4].computer);
    EXPECT_EQ(f.rows[4].token, 0);
}

TEST(TypedFieldsTest, ReformattingKeepsTheCaretFromTheEnd) {
    struct Case {
        const char* text;
        int caret;
        const char* out;
        int outCaret;
    } cases[] = {{"20000000", 8, "20,000,000", 10}, {"2,00000", 1, "200,000", 1}, {",123", 1, "123", 0},
                 {"1234", 2, "1,234", 3},          {"", 0, "", 0},              {"0012", 4, "12", 2}};
    for (const auto& c : cases) {
        auto [text, caret] = ReformatWhileTyping(c.text, c.caret);
        EXPECT_EQ(text, c.out) << c.text;
        EXPECT_EQ(caret, c.outCaret) << c.text;
    }
}

TEST(TypedFieldsTest, NamesKeepToOneLine) {
    EXPECT_EQ(CleanName("  Ann\r\nLee\t "), "AnnLee");
    EXPECT_EQ(CleanName("A very long name indeed"), "A very long na");
    // A letter of two bytes counts as one character.
    EXPECT_EQ(CleanName("\xC3\x85sa \xC3\x96" "berg 1234567"), "\xC3\x85sa \xC3\x96" "berg 1234");
}

}  // namespace
}  // namespace tycorra
