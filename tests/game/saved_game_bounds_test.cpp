// Every item of a saved game has a range (saved_game_items.h): the reader takes a value at either end of it
// and refuses one just beyond, naming the line and the field; a game read at the ends of the ranges that
// matter plays on; and the state check finds a field that left its range.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "game/board/turn.h"
#include "game/core/game_file.h"
#include "game/core/invariants.h"
#include "game/core/saved_game.h"
#include "saved_game_lines.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::Join;
using testing::Lines;
using testing::TestGame;

// A value of the item as the writer would write it: a number in the unit of its kind, or a text of that
// many characters.
std::string Written(const ItemBounds& b, std::int64_t v) {
    switch (b.kind) {
        case ItemKind::Amount: return (v >= 0 ? " " : "") + Money::FromRaw(v).ToPlainString() + " ";
        case ItemKind::Text:
        case ItemKind::Name: return std::string(static_cast<std::size_t>(v), 'n');
        default: return (v >= 0 ? " " : "") + std::to_string(v) + " ";
    }
}

// The values just beyond the range that a line can hold: a text has no fewer than no characters.
std::vector<std::int64_t> JustOutside(const ItemBounds& b) {
    std::vector<std::int64_t> out = {b.highest + 1};
    if (b.kind == ItemKind::Amount || b.kind == ItemKind::Rounded || b.kind == ItemKind::Whole ||
        b.kind == ItemKind::Flag || b.lowest > 0)
        out.push_back(b.lowest - 1);
    return out;
}

class SavedGameBounds : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 40; ++i) PressThrow(game.play);
        lines = Lines(WriteGame(game.play.state));
        items = ItemsOfLines(game.play.state);
        ASSERT_EQ(items.size(), lines.size());
    }
    // The first line holding the item, counted from 1.
    int FirstLineOf(Item item) const {
        const auto at = std::find(items.begin(), items.end(), item);
        return at == items.end() ? 0 : static_cast<int>(at - items.begin()) + 1;
    }
    std::optional<ReadError> ReadWith(int line, const std::string& text) const {
        std::vector<std::string> edited = lines;
        edited[static_cast<std::size_t>(line - 1)] = text;
        State read = game.play.state;
        return ReadGame(Join(edited), read);
    }
    std::optional<ReadError> ReadWith(Item item, const std::string& text) const { return ReadWith(FirstLineOf(item), text); }

    TestGame game{{1, 2, 3, 4}, {1}};
    std::vector<std::string> lines;
    std::vector<Item> items;
};

TEST_F(SavedGameBounds, EveryItemTakesBothEndsOfItsRangeAndRefusesJustBeyond) {
    for (const ItemBounds& b : SavedGameItems()) {
        SCOPED_TRACE(std::string(b.field));
        const int line = FirstLineOf(b.item);
        ASSERT_GT(line, 0) << "the item is on no line";
        const std::string refusedForRange = std::string(b.field) + " should be ";
        // An end of the range may break a rule between fields (a seat out of the game holding the turn), but
        // never the range itself.
        for (std::int64_t inside : {b.lowest, b.highest}) {
            const auto error = ReadWith(line, Written(b, inside));
            EXPECT_TRUE(!error || error->line != line || error->message.find(refusedForRange) == std::string::npos)
                << inside << ": " << error->message;
        }
        for (std::int64_t outside : JustOutside(b)) {
            const auto error = ReadWith(line, Written(b, outside));
            ASSERT_TRUE(error) << outside;
            EXPECT_EQ(error->line, line) << error->message;
            EXPECT_NE(error->message.find(refusedForRange + ExpectedText(b)), std::string::npos) << error->message;
        }
    }
}

TEST_F(SavedGameBounds, WholeNumbersAreWrittenWithDigitsOnly) {
    const std::pair<Item, const char*> refused[] = {
        {Item::VersusComputer, "-1E0"},        {Item::VersusComputer, " 1e-300 "}, {Item::PlayerBondSeries, "1.4E+3"},
        {Item::PlayerStatus, " 1.0 "},         {Item::PlayerToken, "+1"},          {Item::MarketHistoryCount, " 0x200 "},
        {Item::PlayerCash, " 2E+7 "},          {Item::PlayerCash, " 1.23456 "},    {Item::CompanyOwner, " "},
        {Item::MarketAverageBefore, " 1e-300 "}, {Item::MarketAverageBefore, " 1.25E+1 "},
    };
    for (const auto& [item, text] : refused) {
        SCOPED_TRACE(text);
        const auto error = ReadWith(item, text);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, FirstLineOf(item)) << error->message;
    }
    // A rounded value may come in the exponent form of a whole number.
    EXPECT_FALSE(ReadWith(Item::MarketAverageBefore, " 1.5E+3 ")) << "exponent form of a whole number";
}

TEST_F(SavedGameBounds, AMarketCountNearTheTopOfItsTypeIsRefused) {
    const auto error = ReadWith(Item::MarketHistoryCount, " 2147483647 ");
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("Market.HistoryCount should be a whole number from 300 to 1000000000"),
              std::string::npos)
        << error->message;
}

TEST_F(SavedGameBounds, ARateBeyondWhatTheMarketMakesIsRefused) {
    // 10,000,000,000 %, in millionths of a percent.
    for (Item rate : {Item::EconomyCashInterest, Item::EconomyLoanInterest, Item::EconomyBondInterest}) {
        const auto error = ReadWith(rate, " 10000000000000000 ");
        ASSERT_TRUE(error);
        EXPECT_NE(error->message.find(std::string(BoundsOf(rate).field) + " should be"), std::string::npos);
    }
}

TEST_F(SavedGameBounds, NamesHaveOneToFourteenCharactersAfterTheCleaningOfThePlayersScreen) {
    const int line = FirstLineOf(Item::PlayerName);
    EXPECT_TRUE(ReadWith(line, "Fifteen letters"));
    EXPECT_TRUE(ReadWith(line, ""));
    EXPECT_TRUE(ReadWith(line, " \t "));
    const auto started = std::chrono::steady_clock::now();
    const auto huge = ReadWith(line, std::string(1 << 20, 'x'));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->line, line);
    EXPECT_LT(huge->message.size(), 200u);  // the message shows the start of the line, not all of it

    // Spaces around a name and control characters in it are cleaned away as the players' screen does.
    std::vector<std::string> edited = lines;
    edited[static_cast<std::size_t>(line - 1)] = "  Fourteen\x01 chars  ";
    State read = game.play.state;
    ASSERT_FALSE(ReadGame(Join(edited), read));
    EXPECT_EQ(read.Player(Seat{1}).Name, "Fourteen chars");
}

// A game read with its counts and rates at the top of their ranges plays a few hundred throws: nothing
// that grows with the throws, nor any interest, leaves the currency's or its type's range.
TEST_F(SavedGameBounds, AGameAtTheTopOfItsRangesPlaysOn) {
    State& s = game.play.state;
    s.market.HistoryCount = static_cast<std::int32_t>(BoundsOf(Item::MarketHistoryCount).highest);
    const auto slot = static_cast<std::size_t>(s.economy.RateIndex);
    s.economy.CashInterest[slot] = 9.0f;  // the highest rate the table takes is 10%; the order cash < bond < loan
    s.economy.BondInterest[slot] = 9.5f;
    s.economy.LoanInterest[slot] = 10.0f;
    s.news.Capacity = static_cast<std::int16_t>(BoundsOf(Item::NewsCapacity).highest);
    s.news.Queue.resize(static_cast<std::size_t>(s.news.Capacity) + 1);
    TestGame loaded{{1, 2, 3, 4}, {1}};
    ASSERT_FALSE(ReadGame(WriteGame(s), loaded.play.state));
    ASSERT_FALSE(CheckAmountsPlayable(loaded.play.state));
    for (int i = 0; i < 300; ++i) ASSERT_NO_THROW(PressThrow(loaded.play)) << "throw " << i;
    EXPECT_GE(loaded.play.state.market.HistoryCount, s.market.HistoryCount + 300);
}

TEST_F(SavedGameBounds, TheStateCheckFindsAFieldOutsideItsRange) {
    EXPECT_FALSE(CheckSavedItems(game.play.state));
    const std::pair<std::function<void(State&)>, const char*> cases[] = {
        {[](State& s) { s.market.HistoryCount = 2'000'000'000; }, "Market.HistoryCount 2000000000 is outside"},
        {[](State& s) { s.economy.CashInterest[static_cast<std::size_t>(s.economy.RateIndex)] = 11.0f; },
         "Economy.CashInterest 11000000 is outside"},
        {[](State& s) { s.Player(Seat{2}).Name = std::string(15, 'x'); }, "Player.Name has 15 characters"},
        {[](State& s) { s.Player(Seat{3}).Cash = kLargestPlayable + Money::FromRaw(1); },
         "Player.Cash 400000000000000.0001 is outside"},
    };
    for (const auto& [edit, said] : cases) {
        State s = game.play.state;
        edit(s);
        const auto found = CheckSavedItems(s);
        ASSERT_TRUE(found) << said;
        EXPECT_NE(found->find(said), std::string::npos) << *found;
    }
}

}  // namespace
}  // namespace tycorra
