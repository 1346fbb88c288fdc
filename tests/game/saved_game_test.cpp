// The saved game file: its line format, its blocks, the cash check, and what a damaged file may not do.

#include <gtest/gtest.h>

#include <cctype>

#include "game/board/turn.h"
#include "game/core/code_page.h"
#include "game/core/game_file.h"
#include "game/core/saved_game.h"
#include "saved_game_lines.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::Join;
using testing::Lines;
using testing::TestGame;

// First line of each part of the file (lines count from 1), from the number of items of the parts before it:
// the game record, the seats, the companies and groups, the cash checks and the market, the bond table,
// the fortune history and what follows it.
constexpr int kSeatsStart = 12;
constexpr int kSeatItems = 22 + kCompanies * 8;
constexpr int kCompaniesStart = kSeatsStart + kSeats * kSeatItems;
constexpr int kCashChecksStart = kCompaniesStart + kCompanies * 15 + kGroups * (1 + 3 * 6 + 5);
constexpr int kBondsStart = kCashChecksStart + kSeats + 3 + kMarketRing * 2 + kCompanies * kMarketRing;
constexpr int kHistoryStart = kBondsStart + kBondIssues * kBondSerials;
constexpr int kCash = 7, kName = 6, kPosition = 4, kHistoryLength = 21;

std::string& Line(std::vector<std::string>& lines, int number) { return lines[static_cast<std::size_t>(number - 1)]; }
int SeatLine(int seat, int item) { return kSeatsStart + (seat - 1) * kSeatItems + item; }

// A state as the preparation before reading leaves it.
State Prepared() {
    HeadlessTable table;
    SeededRandom rnd(5);
    Play play(table, rnd, rnd);
    play.dataFolder = TYCORRA_DATA_DIR;
    EXPECT_FALSE(PrepareGame(play));
    return play.state;
}

void Throws(Play& play, int n) {
    for (int i = 0; i < n; ++i) PressThrow(play);
}

TEST(SavedGame, ItemsAreWrittenOnePerLineWithTheirSpaces) {
    TestGame game({1, 3});
    PlayerRecord& p = game.play.Player(Seat{1});
    p.Cash = Money::FromRaw(12'345'678);  // 1234.5678
    p.Loans = Money::FromWhole(0);
    p.AccruedLoanInterest = -Money::FromRaw(125'000);  // -12.5
    const std::string file = WriteGame(game.play.state);
    ASSERT_EQ(file.substr(file.size() - 2), "\r\n");
    std::vector<std::string> lines = Lines(file);
    EXPECT_EQ(Line(lines, 1), " 4 ");   // game type
    EXPECT_EQ(Line(lines, 8), " 3 ");   // player count: the highest seat taking part
    EXPECT_EQ(Line(lines, 11), "-1 ");  // versus computer, a flag
    EXPECT_EQ(Line(lines, SeatLine(1, kCash)), " 1234.5678 ");
    EXPECT_EQ(Line(lines, SeatLine(1, 15)), "-12.5 ");
    EXPECT_EQ(Line(lines, SeatLine(1, 18)), " 0 ");
    EXPECT_EQ(Line(lines, SeatLine(1, kName)), "Player 1");  // a text: no quotes, no spaces added
    EXPECT_EQ(Line(lines, SeatLine(2, 0)), " 3 ");           // seat 2 does not take part
    EXPECT_EQ(Line(lines, kCompaniesStart + 2), game.play.Company(CompanyId{1}).Name);
    // The bond table alone holds 100,000 lines; the fortune history starts after it with seat 1's.
    EXPECT_EQ(Line(lines, kHistoryStart), " 200 ");  // 20,000,000 in units of 100,000
}

TEST(SavedGame, RoundTripOfAPlayedGameIsByteIdentical) {
    TestGame game({1, 2, 3, 4}, {1});
    Throws(game.play, 1500);
    State& s = game.play.state;
    s.Player(Seat{1}).Name = "\xC3\x85sa \xC3\x96" "berg";  // "Åsa Öberg": Latin letters are written as one byte each
    s.Player(Seat{2}).Name = "Smith, John";
    s.Company(CompanyId{5}).Name = "Caf\xC3\xA9 \xE2\x82\xAC";     // "Café €": the euro sign is in the code page too
    s.holdings.Shares(Seat{2}, CompanyId{3}) = Quantity::Whole(1500);
    s.holdings.ShareCost(Seat{2}, CompanyId{3}) = Money::FromRaw(123'456'789);
    s.bonds.SetOwner(BondLoan{99}, 999, Seat{4});
    s.news.Queue[7] = {CompanyId{12}, -15, 40, 3, "insider, with a comma", "telegram"};
    s.market.PriceHistory[17][0] = 1.0123456f;
    s.economy.LoanInterest[s.economy.RateIndex] = 7.3333f;

    const std::string first = WriteGame(s);
    State read = Prepared();
    ASSERT_FALSE(ReadGame(first, read));
    EXPECT_EQ(WriteGame(read), first);
    EXPECT_EQ(read.Player(Seat{1}).Name, s.Player(Seat{1}).Name);
    EXPECT_EQ(read.Player(Seat{2}).Name, "Smith, John");
    EXPECT_EQ(read.Company(CompanyId{5}).Name, s.Company(CompanyId{5}).Name);
    EXPECT_EQ(read.news.Queue[7].InsiderText, "insider, with a comma");
    EXPECT_EQ(read.bonds.Owner(BondLoan{99}, 999), Seat{4});
    EXPECT_EQ(read.holdings.ShareCost(Seat{2}, CompanyId{3}), s.holdings.ShareCost(Seat{2}, CompanyId{3}));
    // One byte per character on disk.
    EXPECT_NE(first.find("\xC5sa \xD6" "berg\r\n"), std::string::npos);
}

TEST(SavedGame, CharactersOutsideTheCodePageAreWrittenAsQuestionMarks) {
    TestGame game;
    game.play.Player(Seat{1}).Name = "Li \xE7\x8E\x8B";  // "Li 王"
    EXPECT_FALSE(FitsCodePage(game.play.Player(Seat{1}).Name));
    State read = Prepared();
    ASSERT_FALSE(ReadGame(WriteGame(game.play.state), read));
    EXPECT_EQ(read.Player(Seat{1}).Name, "Li ?");
}

TEST(SavedGame, ALineBreakInsideATextCannotShiftTheItems) {
    TestGame game;
    game.play.Company(CompanyId{3}).Name = "Two\r\nlines";
    State read = Prepared();
    ASSERT_FALSE(ReadGame(WriteGame(game.play.state), read));
    EXPECT_EQ(read.Company(CompanyId{3}).Name, "Two  lines");
}

TEST(SavedGame, ReaderAcceptsTheExponentFormAndKeepsTheLastCopyOfCompanyItems) {
    TestGame game;
    std::vector<std::string> lines = Lines(WriteGame(game.play.state));
    Line(lines, kCashChecksStart + 4) = " 1.5E+3 ";      // Market.AverageBefore
    Line(lines, kHistoryStart) = "2E+2";              // seat 1's first history entry, in units of 100,000
    Line(lines, SeatLine(4, 22 + 2)) = "-1 ";   // seat 4's copy of company 1's communications flag
    Line(lines, SeatLine(1, 22 + 4)) = "-1 ";   // seat 1's copy of its plumbing flag: overwritten by later copies
    State read = Prepared();
    ASSERT_FALSE(ReadGame(Join(lines), read));
    EXPECT_EQ(read.market.AverageBefore, Money::FromWhole(1500));
    EXPECT_EQ(read.history.Fortune(Seat{1})[0], Money::FromWhole(20'000'000));
    EXPECT_TRUE(read.Company(CompanyId{1}).Infrastructure[0]);
    EXPECT_FALSE(read.Company(CompanyId{1}).Infrastructure[1]);
}

TEST(SavedGame, HistoryIsKeptInUnitsOf100000) {
    TestGame game;
    auto& history = game.play.state.history.Fortune(Seat{1});
    game.play.Player(Seat{1}).HistoryLength = 3;
    history = {Money::FromWhole(123'456'789), Money::FromWhole(50'000), Money::FromWhole(150'000), -Money::FromWhole(249'999)};
    State read = Prepared();
    ASSERT_FALSE(ReadGame(WriteGame(game.play.state), read));
    EXPECT_EQ(read.history.Fortune(Seat{1}),
              (std::vector<Money>{Money::FromWhole(123'500'000), Money(), Money::FromWhole(200'000), -Money::FromWhole(200'000)}));
}

TEST(SavedGame, RateIndexJustWrappedStoresOnlySlotZero) {
    TestGame game;
    EconomyRecord& e = game.play.state.economy;
    for (std::size_t l = 0; l < kRateSlots; ++l) e.SitePriceIndex[l] = 100 + static_cast<int>(l);
    e.RateIndex = 0;
    const std::string file = WriteGame(game.play.state);
    State read = Prepared();
    ASSERT_FALSE(ReadGame(file, read));
    EXPECT_EQ(read.economy.SitePriceIndex[0], 100);
    for (std::size_t l = 1; l < kRateSlots - 1; ++l) EXPECT_EQ(read.economy.SitePriceIndex[l], 0) << l;

    e.RateIndex = 99;  // the slot before the wrap: all hundred slots travel
    EXPECT_EQ(Lines(WriteGame(game.play.state)).size(), Lines(file).size() + 99 * 6);
}

class CashCheck : public ::testing::Test {
protected:
    // A "Richest after time" game of 60 minutes against a computer, with seat 2's and seat 3's cash edited.
    std::vector<std::string> EditedFile(int gameType) {
        TestGame game({1, 2, 3}, {1});
        game.play.Game().GameType = GameTypeOf(gameType);
        game.play.Game().GameMinutes = 60;
        std::vector<std::string> lines = Lines(WriteGame(game.play.state));
        Line(lines, SeatLine(2, kCash)) = " 25000000 ";
        Line(lines, SeatLine(3, kCash)) = " 26000000 ";
        return lines;
    }
};

TEST_F(CashCheck, EditedCashIsLostWithTheHallOfFameStanding) {
    State read = Prepared();
    ASSERT_FALSE(ReadGame(Join(EditedFile(3)), read));
    EXPECT_EQ(read.Player(Seat{1}).Cash, Money::FromWhole(20'000'000));
    EXPECT_EQ(read.Player(Seat{2}).Cash, Money());
    EXPECT_FALSE(read.game.VersusComputer);
    // The check no longer applies to the seats after the first failure.
    EXPECT_EQ(read.Player(Seat{3}).Cash, Money::FromWhole(26'000'000));
}

TEST_F(CashCheck, AppliesOnlyToTimedGamesOfAnHourAgainstTheComputer) {
    State read = Prepared();
    ASSERT_FALSE(ReadGame(Join(EditedFile(4)), read));
    EXPECT_EQ(read.Player(Seat{2}).Cash, Money::FromWhole(25'000'000));
    EXPECT_TRUE(read.game.VersusComputer);
}

TEST_F(CashCheck, WriterAndReaderMustShareTheConstants) {
    TestGame game({1, 2}, {1});
    game.play.Game().GameType = GameType::RichestAfterTime;
    game.play.Game().GameMinutes = 60;
    SavedGameSettings other;
    other.cashCheckFactor = 11;
    State read = Prepared();
    ASSERT_FALSE(ReadGame(WriteGame(game.play.state, other), read));
    EXPECT_EQ(read.Player(Seat{1}).Cash, Money());
    EXPECT_EQ(CashCheckValue(Money::FromWhole(2'500'000), SavedGameSettings{}), 14);  // 2.5 units, halves to even
    EXPECT_EQ(CashCheckValue(Money::FromWhole(3'500'000), SavedGameSettings{}), 28);
}

TEST(SavedGame, LoadedGameIsNeverAHallOfFameGame) {
    TestGame game({1, 2}, {1});
    game.play.Game().GameType = GameType::RichestAfterTime;
    game.play.Game().GameMinutes = 60;
    game.play.Game().HallOfFameGame = 2;
    ASSERT_TRUE(IsHallOfFameGame(game.play.state));
    State read = Prepared();
    ASSERT_FALSE(ReadGame(WriteGame(game.play.state), read));
    EXPECT_EQ(read.game.HallOfFameGame, 0);
    EXPECT_FALSE(IsHallOfFameGame(read));
}

struct Damage {
    const char* what;
    int line;  // 0: cut the file after line `cut`
    std::string text;
    int expectedLine;
    int cut = 0;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRefusedAtItsFirstBadLineAndChangesNothing) {
    const Damage& d = GetParam();
    TestGame game({1, 2, 4});
    game.play.Player(Seat{4}).HistoryLength = 2;
    game.play.state.history.Fortune(Seat{4}).resize(3);
    std::vector<std::string> lines = Lines(WriteGame(game.play.state));
    if (d.cut != 0) lines.resize(static_cast<std::size_t>(std::max(d.cut, 0)));
    else if (d.line > static_cast<int>(lines.size())) lines.push_back(d.text);
    else Line(lines, d.line) = d.text;
    State read = Prepared();
    const std::string before = WriteGame(read);
    auto error = ReadGame(Join(lines), read);
    ASSERT_TRUE(error) << d.what;
    EXPECT_EQ(error->line, d.expectedLine) << d.what << ": " << error->message;
    EXPECT_EQ(error->message.rfind("line " + std::to_string(d.expectedLine) + ": ", 0), 0u) << error->message;
    EXPECT_EQ(WriteGame(read), before) << d.what;
}

const int kLines = kHistoryStart + 1 + 1 + 1 + 3 + 2 + 6 + 1 + 30 * 6 - 1;  // seats 1, 2 and 4 (with 3 entries) and seat 3

INSTANTIATE_TEST_SUITE_P(
    SavedGame, DamagedFile,
    ::testing::Values(Damage{"empty file", 0, "", 1, -1}, Damage{"cut in the game record", 0, "", 6, 5},
                      Damage{"cut in the bond table", 0, "", kBondsStart + 501, kBondsStart + 500},
                      Damage{"text for a number", 2, "ten million", 2}, Damage{"game type 5", 1, " 5 ", 1},
                      Damage{"five players", 8, " 5 ", 8}, Damage{"one player", 8, " 1 ", 8},
                      Damage{"current player out of the game", 6, " 3 ", 6},
                      Damage{"status 4", SeatLine(2, 0), " 4 ", SeatLine(2, 0)},
                      Damage{"player count below a seat that plays", 8, " 3 ", SeatLine(4, 0)},
                      Damage{"position 46", SeatLine(1, kPosition), " 46 ", SeatLine(1, kPosition)},
                      Damage{"a player on no square", SeatLine(2, kPosition), " 0 ", SeatLine(2, kPosition)},
                      Damage{"a flag of 1", 11, " 1 ", 11},
                      Damage{"company owned by seat 3, out", kCompaniesStart + 1, " 3 ", kCompaniesStart + 1},
                      Damage{"bond owned by seat 5", kBondsStart + 7, " 5 ", kBondsStart + 7},
                      Damage{"bond owned by seat 3, out", kBondsStart + 7, " 3 ", kBondsStart + 7},
                      Damage{"history longer than the file", SeatLine(4, kHistoryLength), " 900000000 ", kHistoryStart + 3},
                      Damage{"rate index 100", kHistoryStart + 6, " 100 ", kHistoryStart + 6},
                      Damage{"news capacity beyond the file", kHistoryStart + 14, " 31000 ", kHistoryStart + 14},
                      Damage{"pending news about no company", kHistoryStart + 18, " 3 ", kHistoryStart + 15},
                      Damage{"text after the end", kLines + 1, "more", kLines + 1}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace tycorra
