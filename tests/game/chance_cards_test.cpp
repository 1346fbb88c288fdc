/*
 * Checks chance cards: the amount and text of each card at a given wealth factor, the factor
 * chosen from the average fortune of active players, and the redraws when a card cannot apply. It
 * also covers how ApplyChanceCard moves money between players and the bank, borrowing when cash
 * runs short, and the square that shows the card. ScriptedRandom feeds exact draws, DrawFor builds
 * the draw that picks a value in a range, and Remaining() proves that each path consumed just the
 * draws it was given.
 */
#include <gtest/gtest.h>

#include "event_draws.h"
#include "game/events/chance_cards.h"
#include "game/events/event_basics.h"
#include "test_game.h"

namespace tycorra::testing {
namespace {

struct CardCase {
    int number;
    // The scripted values a card consumes after its own number has been drawn.
    std::initializer_list<float> draws;  // what the card draws after its number
    // Sets BuildingCount for the repair and fire cards, which scale with buildings.
    int buildings;
    long long cash;
    long long amount;
    CardKind kind;
    const char* text;
};

// Every card at scale factor 10 (the factor of an average fortune just above $100,000,000).
const CardCase kCards[] = {
    {1, {DrawFor(3, 1, 5)}, 0, 20'000'000, 4'500'000, CardKind::Receives,
     "You have bought yourself an old mattress, which turned out to contain $4,500,000."},
    {2, {DrawFor(2, 1, 5)}, 0, 20'000'000, 2'000'000, CardKind::Receives,
     "You have won $2,000,000 in an entertainment show!"},
    {3, {DrawFor(3, 1, 3)}, 0, 20'000'000, 4'500'000, CardKind::Receives,
     "The bank has found errors in\nthe interest calculations,\nso now you get back\n$4,500,000."},
    {4, {DrawFor(14, 5, 14)}, 0, 20'000'000, 14'000'000, CardKind::Receives,
     "You have found an\nantique wallet, which you sell for $14,000,000."},
    {5, {DrawFor(5, 5, 14)}, 0, 20'000'000, 5'000'000, CardKind::Receives,
     "Your new book about\nsmall and large businesses\nhas become a huge success!\n\nYou cash in\n$5,000,000."},
    {6, {DrawFor(1, 1, 5)}, 0, 20'000'000, 1'000'000, CardKind::EveryoneGives,
     "Happy Birthday!\n\nYour competitors and the bank each give you\n$1,000,000."},
    {7, {0.61f, DrawFor(19, 5, 19)}, 0, 20'000'000, 38'000'000, CardKind::Receives,
     "You have inherited $38,000,000\nfrom your great great great\ngrandmother."},
    {7, {0.6f, DrawFor(5, 5, 19)}, 0, 20'000'000, 5'000'000, CardKind::Receives,
     "You have inherited $5,000,000\nfrom your great great\ngrandfather."},
    {8, {DrawFor(7, 5, 9)}, 0, 20'000'000, 7'000'000, CardKind::GivesEach,
     "You are feeling generous and give away $7,000,000\nto each one of your competitors."},
    // The tax ignores the scale factor and truncates 5% of the cash to whole dollars.
    {9, {}, 0, 1'000'019, 50'000, CardKind::Pays,
     "Raised fortune tax!\nYou must pay 5%\nof your cash capital.\n\nThis costs you\n$50,000."},
    {10, {DrawFor(3, 3, 5)}, 4, 20'000'000, 300'000, CardKind::Pays,
     "Some of your buildings\nare very old and need repairs,\nwhich costs you \n$300,000."},
    {11, {DrawFor(5, 5, 9)}, 4, 20'000'000, 500'000, CardKind::Pays,
     "Fire in some\nof your buildings!\n\nRe-building them costs you $500,000."},
    {12, {DrawFor(3, 1, 3)}, 0, 20'000'000, 3'000'000, CardKind::Pays,
     "You have been in a fight!\n\nHospital bill ends up as\n$3,000,000."},
    {13, {DrawFor(5, 1, 5)}, 0, 20'000'000, 7'500'000, CardKind::Pays,
     "You have done some \"bad\" parking lately\n\nPay $7,500,000 in parking fines."},
};

// Each row runs on a fresh game, so cash and draws never leak from one card to the next.
TEST(ChanceCards, EachCardsAmountAndTextAtScaleTen) {
    for (const CardCase& c : kCards) {
        SCOPED_TRACE("card " + std::to_string(c.number));
        TestGame game;
        SetCash(game.play, 1, c.cash);
        game.play.Player(Seat{1}).BuildingCount = static_cast<std::int16_t>(c.buildings);
        ScriptedRandom& script = game.Script(c.draws);
        ChanceCard card;
        ASSERT_TRUE(MakeChanceCard(game.play, c.number, 10, card));
        // No leftover draws means the card read exactly the draws listed in its row.
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(card.amount, Money::FromWhole(c.amount));
        EXPECT_EQ(card.kind, c.kind);
        EXPECT_EQ(card.text, c.text);
    }
}

TEST(ChanceCards, ScaleFactorFollowsTheAverageFortune) {
    const std::pair<double, int> cases[] = {
        {100'000'000.0, 1},          {100'000'001.0, 10},          {1'000'000'000.0, 10},
        {1'000'000'001.0, 50},       {10'000'000'001.0, 250},      {100'000'000'001.0, 1000},
        {1'000'000'000'001.0, 4000}, {-5'000'000.0, 1},
    };
    // Each boundary value stays on the lower factor: 100,000,000 gives 1 and one dollar more gives
    // 10. A negative average gives 1.
    for (auto [average, factor] : cases) EXPECT_EQ(WealthFactor(average), factor) << average;
}

TEST(ChanceCards, AverageCountsOnlyPlayersInTheGame) {
    TestGame game({1, 2, 3});
    SetCash(game.play, 1, 300'000'000);
    SetCash(game.play, 2, 30'000'000);
    SetCash(game.play, 3, 0);
    game.play.Player(Seat{3}).Status = PlayerStatus::Out;
    game.play.Game().ActivePlayerCount = 2;
    // The seat that is out is ignored: (300M + 30M) / 2 = 165M.
    EXPECT_DOUBLE_EQ(AverageFortune(game.play.state), 165'000'000.0);
}

TEST(ChanceCards, TheDrawnCardIsScaledByTheTablesWealth) {
    TestGame game;
    // At factor 10, card 12 drawn with 1 pays 1,000,000, against 3,000,000 for a draw of 3 in the
    // table.
    SetEveryonesCash(game.play, 100'000'001);  // the factor jumps from 1 to 10
    game.Script({DrawFor(12, 1, 13), DrawFor(1, 1, 3)});
    ChanceCard card = DrawChanceCard(game.play);
    EXPECT_EQ(card.number, 12);
    EXPECT_EQ(card.amount, Money::FromWhole(1'000'000));
}

TEST(ChanceCards, RepairsAndFireAreRedrawnForAPlayerWithoutBuildings) {
    TestGame game;
    // Each rejected card still consumes its own amount draw before the redraw, hence the pairs 10,
    // 11 and then 2.
    ScriptedRandom& script = game.Script({DrawFor(10, 1, 13), DrawFor(4, 3, 5), DrawFor(11, 1, 13), DrawFor(9, 5, 9),
                                          DrawFor(2, 1, 13), DrawFor(1, 1, 5)});
    ChanceCard card = DrawChanceCard(game.play);
    EXPECT_EQ(card.number, 2);
    // The default cash keeps the average below 100M, so factor 1 makes card 2 with a draw of 1 pay
    // 100,000.
    EXPECT_EQ(card.amount, Money::FromWhole(100'000));
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST(ChanceCards, GiftsTheCashCannotCoverAreRedrawn) {
    TestGame game({1, 2, 3});
    SetCash(game.play, 1, 999'999);  // two gifts of $500,000 cost $1,000,000
    ScriptedRandom& script = game.Script({DrawFor(8, 1, 13), DrawFor(5, 5, 9), DrawFor(9, 1, 13)});
    ChanceCard card = DrawChanceCard(game.play);
    EXPECT_EQ(card.number, 9);
    // After the gift card is redrawn, the tax takes 5% of 999,999 = 49,999.95, which is truncated
    // to 49,999.
    EXPECT_EQ(card.amount, Money::FromWhole(49'999));
    EXPECT_EQ(script.Remaining(), 0u);

    SetCash(game.play, 1, 1'000'000);  // exactly enough
    game.Script({DrawFor(8, 1, 13), DrawFor(5, 5, 9)});
    card = DrawChanceCard(game.play);
    EXPECT_EQ(card.number, 8);
    // Two competitors at 500,000 each make a total of exactly the cash, which is accepted.
    EXPECT_EQ(card.total, Money::FromWhole(1'000'000));
    EXPECT_EQ(card.text,
              "You are feeling generous and give away $500,000\nto each one of your competitors.\n\nThis costs you\n$1,000,000.");
}

TEST(ChanceCards, LargeGiftsTextKeepsOneLineBreak) {
    TestGame game({1, 2, 3});
    SetEveryonesCash(game.play, 2'000'000'000'000);  // factor 4000
    game.Script({DrawFor(5, 5, 9)});
    ChanceCard card;
    ASSERT_TRUE(MakeChanceCard(game.play, 8, 4000, card));
    // At factor 4,000 the drawn 5 gives 2,000,000,000 each, or 4,000,000,000 for the two
    // competitors.
    EXPECT_EQ(card.amount, Money::FromWhole(2'000'000'000));
    EXPECT_EQ(card.text,
              "You are feeling generous and give away $2,000,000,000\nto each one of your competitors.\nThis costs you\n"
              "$4,000,000,000.");
}

TEST(ChanceCards, BirthdayCollectsFromEveryCompetitorAndTheBank) {
    TestGame game({1, 2, 3});
    SetCash(game.play, 3, 400'000);  // cannot pay and borrows the rest
    ChanceCard card{6, CardKind::EveryoneGives, Money::FromWhole(1'000'000), Money(), ""};
    game.Script({0.5f, 0.66f});  // seat 2 pays from cash; seat 3 borrows and loses a credit step
    ApplyChanceCard(game.play, card);
    // Seat 1 collects 1M from each of seats 2 and 3 and 1M from the bank: 20M + 3M.
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(23'000'000));
    EXPECT_EQ(game.play.Player(Seat{2}).Cash, Money::FromWhole(19'000'000));
    EXPECT_EQ(game.play.Player(Seat{3}).Cash, Money());
    // Seat 3 pays its 400,000 in cash and borrows the remaining 600,000.
    EXPECT_EQ(game.play.Player(Seat{3}).Loans, Money::FromWhole(600'000));
    EXPECT_EQ(game.play.Player(Seat{3}).CreditRatio, 4);
    EXPECT_EQ(game.play.log.Lines().back().text, "Player 3\xC2\xB4s credit ratio has decreased to:  B");
    EXPECT_TRUE(FortunesAdd(game.play));
}

TEST(ChanceCards, GenerousPlayerPaysEachCompetitor) {
    TestGame game({1, 2, 4});
    ChanceCard card{8, CardKind::GivesEach, Money::FromWhole(700'000), Money::FromWhole(1'400'000), ""};
    game.Script({0.1f});
    ApplyChanceCard(game.play, card);
    // Paying 700,000 to each of seats 2 and 4 costs 1.4M, leaving 18.6M.
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(18'600'000));
    EXPECT_EQ(game.play.Player(Seat{2}).Cash, Money::FromWhole(20'700'000));
    EXPECT_EQ(game.play.Player(Seat{4}).Cash, Money::FromWhole(20'700'000));
    EXPECT_TRUE(FortunesAdd(game.play));
}

TEST(ChanceCards, APaymentLargerThanTheCashIsBorrowed) {
    TestGame game;
    SetCash(game.play, 1, 100'000);
    ChanceCard card{13, CardKind::Pays, Money::FromWhole(750'000), Money(), ""};
    game.Script({0.2f});
    ApplyChanceCard(game.play, card);
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money());
    // The first 100,000 comes from cash and the other 650,000 becomes a loan, so the fortune goes
    // negative.
    EXPECT_EQ(game.play.Player(Seat{1}).Loans, Money::FromWhole(650'000));
    EXPECT_EQ(game.play.Player(Seat{1}).Fortune, Money::FromWhole(-650'000));
    EXPECT_TRUE(FortunesAdd(game.play));
}

TEST(ChanceCards, SquareShowsTheCardAndPaysOnOk) {
    TestGame game;
    game.play.Player(Seat{1}).Position = Square{16};
    game.Script({DrawFor(2, 1, 13), DrawFor(5, 1, 5)});
    auto before = game.table.virtualMs;
    ChanceCardSquare(game.play);
    EXPECT_EQ(game.table.lastEventName, screen_names::kChanceCard);
    // The virtual clock advances 4,000 ms for the computer's OK before the payment.
    EXPECT_EQ(game.table.virtualMs - before, 4000);  // the computer's OK
    // At factor 1, card 2 with a draw of 5 pays 500,000.
    EXPECT_EQ(game.play.Player(Seat{1}).Cash, Money::FromWhole(20'500'000));
}

}  // namespace
}  // namespace tycorra::testing
