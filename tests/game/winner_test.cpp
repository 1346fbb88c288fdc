// The winner screen, the local hall of fame and the exit question.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/format.h"
#include "game/core/game_file.h"
#include "game/endgame/exit_question.h"
#include "game/endgame/winner.h"
#include "scratch_folder.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

struct WinnerCase {
    const char* what;
    int gameType;
    // Indexed by seat minus one, so fortunes[0] is seat 1's fortune in whole dollars.
    std::array<std::int64_t, 4> fortunes;  // seats 1..4, all taking part
    int outSeat;                            // a seat out of the game, 0 for none
    int seat;
    // Only the tail of the sentence; the test puts "Player N" in front of it before comparing.
    std::string sentence;                   // after the winner's name
    bool continueButton, saveButton;
    // When set, the game becomes a 60-minute hall-of-fame game, and the row then expects neither
    // the continue nor the save button.
    bool hallOfFame = false;
};

// Lets gtest print a failing case by its description rather than as raw bytes of the struct.
void PrintTo(const WinnerCase& c, std::ostream* os) { *os << c.what; }

class Winner : public ::testing::TestWithParam<WinnerCase> {};

// Each case builds a four-seat game with seat 1 human, a target of 500,000,000 and a 45-minute
// game with the clock at zero. It then checks every text and button on the screen DetermineWinner
// returns.
TEST_P(Winner, IsChosenByTheGameType) {
    const WinnerCase& c = GetParam();
    TestGame game({1, 2, 3, 4}, {1});
    GameRecord& g = game.play.Game();
    g.GameType = GameTypeOf(c.gameType);
    g.TargetAmount = Money::FromWhole(500'000'000);
    g.GameMinutes = 45;
    g.ClockMinutes = 0;
    g.ClockSeconds = 0;
    // The hall-of-fame row's expected sentence says 60 minutes, so it depends on this override of
    // GameMinutes.
    if (c.hallOfFame) {
        g.GameMinutes = 60;
        g.HallOfFameGame = 2;
    }
    // The s - 1 index maps seat numbers 1..4 onto the array; fortunes go in as whole dollars.
    for (int s = 1; s <= 4; ++s)
        game.play.Player(ToSeat(s)).Fortune = Money::FromWhole(c.fortunes[static_cast<std::size_t>(s - 1)]);
    // For example, the row "a seat out of the game cannot win" marks seat 4 out. Seat 1 wins with
    // 1,000,000,000 even though seat 4 holds 2,000,000,000.
    if (c.outSeat != 0) game.play.Player(ToSeat(c.outSeat)).Status = PlayerStatus::Out;

    WinnerScreen w = DetermineWinner(game.play.state);
    // ASSERT stops the case on a wrong seat, so the text checks below never compare against
    // another player's name.
    ASSERT_EQ(Number(w.seat), c.seat);
    // The expected name assumes the test game names each seat "Player" followed by its number.
    const std::string name = "Player " + std::to_string(c.seat);
    EXPECT_EQ(w.WinnerName, name);
    EXPECT_EQ(w.sentence, name + c.sentence);
    EXPECT_EQ(w.headline, name + " has won!");
    // The expected line formats the fortune with FormatDollars too, so this checks the wording
    // around the number, not its format.
    EXPECT_EQ(w.fortuneLine, name + " has won with a\ntotal fortune of " + FormatDollars(w.WinnerFortune) + "!");
    EXPECT_EQ(w.continueButton, c.continueButton);
    EXPECT_EQ(w.saveButton, c.saveButton);
    EXPECT_TRUE(w.endButton);
}

// Timed, Tycorra and target endings use kAgainst; endings by bankruptcy use kOnlyOne.
const std::string kAgainst = " and has won against the other players.";
const std::string kOnlyOne = " is the only one who hasn't bankrupt and has won the game.";

// Ties go different ways by type. In type 3, fortunes 5, 9, 9, 1 tie seats 2 and 3 at 9, and seat
// 2 wins. In type 1, the tie at 2,000,000,000 goes to seat 3. Names are case0..case9 because the
// descriptions hold characters gtest does not allow.
INSTANTIATE_TEST_SUITE_P(
    EndOfGame, Winner,
    ::testing::Values(
        WinnerCase{"time up: richest, ties to the lower seat", 3, {5, 9, 9, 1}, 0, 2,
                   " is the one who became richest after 45 minutes" + kAgainst, true, true},
        WinnerCase{"time up with nobody above 0: the richest anyway", 3, {-5, -2, 0, -2}, 3, 2,
                   " is the one who became richest after 45 minutes" + kAgainst, true, true},
        WinnerCase{"time up in the hall-of-fame game: just the end button", 3, {5, 9, 0, 0}, 0, 2,
                   " is the one who became richest after 60 minutes" + kAgainst, false, false, true},
        WinnerCase{"Tycorra: the richest of those past the mark, ties to the higher seat", 1,
                   {1'000'000'000, 2'000'000'000, 2'000'000'000, 5}, 0, 3, " became Tycorra first" + kAgainst, true, true},
        WinnerCase{"a seat out of the game cannot win", 1, {1'000'000'000, 2, 3, 2'000'000'000}, 4, 1,
                   " became Tycorra first" + kAgainst, true, true},
        WinnerCase{"target amount reached exactly", 2, {500'000'000, 2, 3, 4}, 0, 1,
                   " was the first to own $500,000,000" + kAgainst, true, true},
        WinnerCase{"one hundred thousand billion", 4, {1, 100'000'000'000'000, 3, 4}, 0, 2,
                   " was the first to own $100,000,000,000,000" + kAgainst, false, true},
        WinnerCase{"last one standing, ties to the higher seat", 4, {0, -3, 7, 7}, 0, 4, kOnlyOne, false, true},
        WinnerCase{"type 1 ended by bankruptcy", 1, {-7, 3, 3, -1}, 0, 3, kOnlyOne, false, true},
        WinnerCase{"two bankrupt in one turn: the least poor", 4, {-7, -3, -9, -3}, 0, 4, kOnlyOne, false, true}),
    [](const ::testing::TestParamInfo<WinnerCase>& info) { return "case" + std::to_string(info.index); });

// A saved file path puts the file's stem into both the caption and the label. Each path in the
// loop below gives the titles with no name at all.
TEST(Winner, ContinueTitlesNameTheSavedGame) {
    GameRecord g;
    g.FilePath = "/home/p/saved/Big deal.sav";
    EXPECT_EQ(ContinueTitles(g).caption, "Tycorra II - Big deal");
    EXPECT_EQ(ContinueTitles(g).label, "Big deal - Play until all competitors are bankrupt");
    for (const char* unsaved : {kUntitled, "/home/p/.sav", "C:\\saved\\namnl\xC3\xB6s.sav"}) {
        g.FilePath = unsaved;
        EXPECT_EQ(ContinueTitles(g).caption, "Tycorra II - Play until all competitors are bankrupt") << unsaved;
        EXPECT_EQ(ContinueTitles(g).label, "Play until all competitors are bankrupt") << unsaved;
    }
}

// The store is empty, so these rows come from the defaults. HallOfFameRows prefixes each name with
// its place and formats each fortune in dollars.
TEST(HallOfFame, DefaultsAndTheirRows) {
    MemoryStore store;
    auto rows = HallOfFameRows(ReadHallOfFame(store));
    EXPECT_EQ(rows[0].name, "1. Barry Broker");
    EXPECT_EQ(rows[0].fortune, "$100,000,000");
    EXPECT_EQ(rows[1].name, "2. Mr Clubs");
    EXPECT_EQ(rows[2].fortune, "$50,000,000");
}

// The list stays in falling order of fortune. 90,000,000 does not beat the first place's
// 100,000,000 but does beat the second, so Ann becomes second. The old second moves to third with
// its own 80,000,000.
TEST(HallOfFame, AWinnerTakesTheFirstPlaceHeStrictlyExceeds) {
    MemoryStore store;
    HallOfFameEntry entry = EnterHallOfFame(store, "Ann", Money::FromWhole(90'000'000));
    EXPECT_EQ(entry.place, 2);
    EXPECT_EQ(entry.message, "\nWith a total fortune of $90,000,000, Ann has taken second place in the Hall of Fame!\n\n"
                             "(Hall of Fame on this computer.)");
    HallOfFameList list = ReadHallOfFame(store);
    EXPECT_EQ(list[0].name, "Barry Broker");
    EXPECT_EQ(list[1].name, "Ann");
    EXPECT_EQ(list[2].name, "Mr Clubs");
    EXPECT_EQ(list[2].fortune, Money::FromWhole(80'000'000));

    // Equal to the first place is not enough for it; it is compared with the second place next.
    entry = EnterHallOfFame(store, "Bob", Money::FromWhole(100'000'000));
    // A tie with first place counts as not exceeding it, so Bob takes second and Ann shifts down
    // to third.
    EXPECT_EQ(entry.place, 2);
    EXPECT_EQ(ReadHallOfFame(store)[2].name, "Ann");

    // A fortune that beats no place gives place 0 and an empty message, so there is nothing to
    // show.
    entry = EnterHallOfFame(store, "Cy", Money::FromWhole(10));
    EXPECT_EQ(entry.place, 0);
    EXPECT_TRUE(entry.message.empty());

    entry = EnterHallOfFame(store, "Dee", Money::FromRaw(30'000'000'009'999));  // 3,000,000,000.9999
    EXPECT_EQ(entry.place, 1);
    EXPECT_EQ(store.values["First place fortune"], "3000000000");  // whole dollars, the fraction cut off
    // Dee took first place, and the former first place moved down to second.
    EXPECT_EQ(ReadHallOfFame(store)[1].name, "Barry Broker");
}

// A fortune that cannot be parsed falls back to the default for that place, while the stored name
// is still used.
TEST(HallOfFame, UnreadableFortuneTakesItsDefault) {
    MemoryStore store;
    store.values["First place"] = "Zed";
    store.values["First place fortune"] = "lots";
    HallOfFameList list = ReadHallOfFame(store);
    EXPECT_EQ(list[0].name, "Zed");
    EXPECT_EQ(list[0].fortune, Money::FromWhole(100'000'000));
}

// With seat 1 out, seat 2 is the winner. ChooseContinue sets ContinueAfterWin and writes nothing
// to the store. ChooseEnd clears that flag and enters the winner, whose 150,000,000 beats the
// default first place.
TEST(Winner, EndEntersTheWinnerAndContinueMarksTheGame) {
    TestGame game({1, 2});
    game.play.Player(Seat{2}).Fortune = Money::FromWhole(150'000'000);
    game.play.Player(Seat{1}).Status = PlayerStatus::Out;
    MemoryStore store;
    Titles titles = ChooseContinue(game.play);
    EXPECT_TRUE(game.play.Game().ContinueAfterWin);
    EXPECT_EQ(titles.label, "Play until all competitors are bankrupt");
    EXPECT_TRUE(store.values.empty());
    HallOfFameEntry entry = ChooseEnd(game.play, DetermineWinner(game.play.state), store);
    EXPECT_FALSE(game.play.Game().ContinueAfterWin);
    EXPECT_EQ(entry.place, 1);
    EXPECT_EQ(ReadHallOfFame(store)[0].name, "Player 2");
}

// The fixture is a two-seat game with seat 1 human. MakeHallOfFameGame turns it into the 60-minute
// RichestAfterTime game with HallOfFameGame 2, the setup that changes the Replace question and
// refuses saving.
class ExitQuestionTest : public ::testing::Test {
protected:
    void MakeHallOfFameGame() {
        GameRecord& g = game.play.Game();
        g.GameType = GameType::RichestAfterTime;
        g.GameMinutes = 60;
        g.HallOfFameGame = 2;
    }
    TestGame game{{1, 2}, {1}};
};

TEST_F(ExitQuestionTest, QuestionsByMode) {
    // The Exit question is the same with or without a hall-of-fame game; only the Replace question
    // changes.
    EXPECT_EQ(ExitQuestionFor(game.play.state, QuestionMode::Exit), "Would you like to exit Tycorra II?");
    EXPECT_EQ(ExitQuestionFor(game.play.state, QuestionMode::Replace), "Would you like to save the game in progress?");
    MakeHallOfFameGame();
    EXPECT_EQ(ExitQuestionFor(game.play.state, QuestionMode::Replace), "Would you like to end the game in progress?");
}

TEST_F(ExitQuestionTest, SaveInAHallOfFameGameIsRefusedAndTheQuestionStays) {
    MakeHallOfFameGame();
    // A refused save keeps the question open with an explanation and leaves ExitConfirmed false.
    ExitAnswer a = ExitSave(game.play);
    EXPECT_EQ(a.step, ExitStep::KeepOpen);
    EXPECT_EQ(a.message, "You can't save the game if you're playing for Hall of Fame on the Internet.");
    EXPECT_FALSE(game.play.Game().ExitConfirmed);
}

// ExitSave has three outcomes, checked in order. Without a known file it asks for the save dialog.
// A folder that cannot be opened gives a critical message and closes the question. A writable path
// saves, clears the message and confirms the exit.
TEST_F(ExitQuestionTest, SaveWritesTheKnownFileOrAsksForOne) {
    ExitAnswer a = ExitSave(game.play);
    EXPECT_EQ(a.step, ExitStep::SaveDialog);
    // Cancelling the dialog must not confirm the exit, or the game would be left unsaved.
    ExitAfterSaveDialog(game.play, false);  // the dialog was cancelled: the game is not left unsaved
    EXPECT_FALSE(game.play.Game().ExitConfirmed);

    game.play.Game().FilePath = "/nonexistent folder/game.sav";
    a = ExitSave(game.play);
    EXPECT_EQ(a.step, ExitStep::Close);
    EXPECT_TRUE(a.critical);
    EXPECT_EQ(a.message, "Cannot save file: /nonexistent folder/game.sav\nThe folder cannot be opened.");
    EXPECT_FALSE(game.play.Game().ExitConfirmed);

    // The scratch folder is removed at the end so later runs start without the saved file.
    const auto path = testing::ScratchFolder("exit-save") / "game.sav";
    game.play.Game().FilePath = path.string();
    a = ExitSave(game.play);
    EXPECT_TRUE(a.message.empty());
    EXPECT_TRUE(game.play.Game().ExitConfirmed);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove_all(path.parent_path());
}

// In a normal game, answer 1 saves then replaces, 2 replaces and 3 stays. In a hall-of-fame game,
// only answer 1 lets the game go, without saving.
TEST_F(ExitQuestionTest, ReplacingTheGameFollowsTheAnswer) {
    EXPECT_EQ(ReplaceGameStep(game.play.state, 1), ReplaceStep::SaveThenReplace);
    EXPECT_EQ(ReplaceGameStep(game.play.state, 2), ReplaceStep::Replace);
    EXPECT_EQ(ReplaceGameStep(game.play.state, 3), ReplaceStep::Stay);
    // A game let go comes back if the new one does not start...
    EXPECT_TRUE(ReplacedGameComesBack(game.play.state));
    MakeHallOfFameGame();
    EXPECT_EQ(ReplaceGameStep(game.play.state, 1), ReplaceStep::Replace);
    EXPECT_EQ(ReplaceGameStep(game.play.state, 2), ReplaceStep::Stay);
    EXPECT_EQ(ReplaceGameStep(game.play.state, 3), ReplaceStep::Stay);
    // ...but not the hall-of-fame game, which only Yes lets go: the player ended it.
    EXPECT_FALSE(ReplacedGameComesBack(game.play.state));
}

}  // namespace
}  // namespace tycorra
