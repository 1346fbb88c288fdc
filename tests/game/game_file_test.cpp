// Saving and opening games on disk: file names, titles, the log file beside the game, and failures that
// must leave both the file on disk and the game in memory as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/board/turn_phase.h"
#include "game/board/turn.h"
#include "game/core/game_file.h"
#include "game/core/rtf_log.h"
#include "scratch_folder.h"
#include "test_game.h"

namespace tycorra {
namespace {

namespace fs = std::filesystem;
using testing::TestGame;

// Each test gets a folder named files from ScratchFolder, which TearDown removes with everything
// in it, symlinks included; PathOf, Contents and Write read and write whole files byte for byte
// within it.
class GameFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing::ScratchFolder("files");
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream truncates the file, so the file ends up holding exactly these bytes.
    static void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    fs::path folder;
};

// A .sav suffix is recognised in any letter case; anything else, including a bare "sav", gets
// ".sav" added.
TEST(FileNames, SavExtensionIsAppendedUnlessPresentInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"game", "game.sav"}, {"game.sav", "game.sav"}, {"GAME.SAV", "GAME.SAV"}, {"game.Sav", "game.Sav"},
        {"game.txt", "game.txt.sav"}, {"sav", "sav.sav"}, {"/home/p/My game", "/home/p/My game.sav"}};
    for (auto [typed, path] : cases) EXPECT_EQ(WithSavExtension(typed), path) << typed;
    // LogFilePath replaces a .sav suffix in any case with .rtf, and appends .rtf to any other
    // name.
    EXPECT_EQ(LogFilePath("/home/p/game.SAV"), "/home/p/game.rtf");
    EXPECT_EQ(LogFilePath("/home/p/game.rtf"), "/home/p/game.rtf.rtf");
}

TEST(FileNames, TitlesNameTheGameByItsFile) {
    EXPECT_EQ(SavedGameTitle("/home/p/My game.sav"), "My game");
    EXPECT_EQ(SavedGameTitle("C:\\saved\\Big deal.sav"), "Big deal");
    EXPECT_EQ(SavedGameTitle("/home/p/.sav"), kUntitled);
    EXPECT_EQ(BoardCaption(SavedGameTitle("/p/x.sav")), "Tycorra II - x");
    GameRecord g;
    g.GameType = GameType::FirstToAmount;
    g.TargetAmount = Money::FromWhole(250'000'000);
    EXPECT_EQ(GameNameLabel(g, "x"), "x - First to $250,000,000");
    g.GameType = GameType::UntilAllBankrupt;
    EXPECT_EQ(GameNameLabel(g, "x"), "x - Play until all competitors are bankrupt");
}

// Save writes straight away only to a known path and otherwise opens the dialog; during a throw
// both menus are ignored; in a timed hall-of-fame game Save is ignored and Save As is refused.
TEST(FileNames, SaveMenuStepsFollowTheGame) {
    TestGame game({1, 2}, {1});
    EXPECT_EQ(SaveMenuStep(game.play), SaveStep::Dialog);  // an untitled game asks for a name
    game.play.Game().FilePath = "/p/x.sav";
    EXPECT_EQ(SaveMenuStep(game.play), SaveStep::Write);
    EXPECT_EQ(SaveAsMenuStep(game.play), SaveStep::Dialog);
    game.play.Game().Phase = TurnPhase::Throwing;
    EXPECT_EQ(SaveMenuStep(game.play), SaveStep::Ignore);
    EXPECT_EQ(SaveAsMenuStep(game.play), SaveStep::Ignore);
    game.play.Game().Phase = TurnPhase::HumanToMove;
    game.play.Game().GameType = GameType::RichestAfterTime;
    game.play.Game().GameMinutes = 60;
    game.play.Game().HallOfFameGame = 2;
    EXPECT_EQ(SaveMenuStep(game.play), SaveStep::Ignore);
    EXPECT_EQ(SaveAsMenuStep(game.play), SaveStep::Refuse);
}

TEST_F(GameFiles, SavedGameAndItsLogComeBack) {
    TestGame game({1, 2, 3});
    // 300 throws give a state and a log of some length; the two entries after them give known
    // texts and colours at the end of the log.
    for (int i = 0; i < 300; ++i) PressThrow(game.play);
    LogFixedColour(game.play, "Salary paid", kLogBankPass);
    LogEntry(game.play, "after the bank");
    const std::string path = PathOf("round.sav");
    // SaveGameFile and LoadGameFile return an error only on failure, so "false" here means
    // success.
    ASSERT_FALSE(SaveGameFile(game.play, path));
    EXPECT_EQ(game.play.Game().FilePath, path);
    EXPECT_TRUE(fs::exists(PathOf("round.rtf")));
    // Only the game file and its .rtf log remain in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);  // no temporary file

    // The loading game has different seats, so matching serialisations show that the load replaces
    // the whole state.
    TestGame other({1, 2});
    ASSERT_FALSE(LoadGameFile(other.play, path));
    EXPECT_EQ(WriteGame(other.play.state), WriteGame(game.play.state));
    EXPECT_EQ(other.play.Game().FilePath, path);
    ASSERT_EQ(other.play.log.Lines().size(), game.play.log.Lines().size());
    EXPECT_EQ(other.play.log.Lines().back().text, "after the bank");
    EXPECT_EQ(other.play.log.Lines().back().colour, game.play.log.Lines().back().colour);
    EXPECT_EQ(other.play.log.Lines()[other.play.log.Lines().size() - 2].colour, kLogBankPass);
    // The alternation goes on where it stopped.
    EXPECT_EQ(other.play.log.Add("next").colour, game.play.log.Add("next").colour);
    // Start of play keeps the loaded log instead of greeting a new game.
    StartPlay(other.play);
    // The last line is still "next", so StartPlay added no greeting.
    EXPECT_EQ(other.play.log.Lines().back().text, "next");
}

TEST_F(GameFiles, GameTypeZeroPlaysAsTypeFour) {
    TestGame game;
    game.play.Game().GameType = GameType::None;
    const std::string path = PathOf("zero.sav");
    ASSERT_FALSE(SaveGameFile(game.play, path));
    TestGame other;
    ASSERT_FALSE(LoadGameFile(other.play, path));
    // GameType None, saved and loaded again, comes back as UntilAllBankrupt.
    EXPECT_EQ(other.play.Game().GameType, GameType::UntilAllBankrupt);
}

TEST_F(GameFiles, TruncatedFileLeavesTheGameInMemoryUnchanged) {
    TestGame source({1, 2});
    const std::string path = PathOf("cut.sav");
    ASSERT_FALSE(SaveGameFile(source.play, path));
    std::string bytes = Contents(path);
    // The valid file is cut to half its length, so reading stops partway through.
    Write(path, bytes.substr(0, bytes.size() / 2));

    TestGame game({1, 3, 4});
    for (int i = 0; i < 50; ++i) PressThrow(game.play);
    // The serialised state and the log size are taken before the failed load so they can be
    // compared after it.
    const std::string before = WriteGame(game.play.state);
    const auto logBefore = game.play.log.Lines().size();
    auto error = LoadGameFile(game.play, path);
    ASSERT_TRUE(error);
    // rfind at position 0 tests that the error starts with the path and then a line number.
    EXPECT_EQ(error->rfind("Cannot open file: " + path + "\nline ", 0), 0u) << *error;
    EXPECT_NE(error->find("the file ends before"), std::string::npos) << *error;
    EXPECT_EQ(WriteGame(game.play.state), before);
    EXPECT_EQ(game.play.log.Lines().size(), logBefore);
    EXPECT_EQ(game.play.Game().FilePath, kUntitled);
    PressThrow(game.play);  // and the game plays on

    // A missing file gives its own message, with no line number.
    EXPECT_EQ(LoadGameFile(game.play, PathOf("missing.sav")),
              "Cannot open file: " + PathOf("missing.sav") + "\nThe file does not exist.");
}

TEST_F(GameFiles, UnreadableLogFileLeavesTheLogEmpty) {
    TestGame game;
    const std::string path = PathOf("log.sav");
    ASSERT_FALSE(SaveGameFile(game.play, path));
    // The game file stays valid, but its log is replaced by text that is not rich text; the load
    // still succeeds, with an empty log.
    Write(PathOf("log.rtf"), "not rich text");
    TestGame other;
    ASSERT_FALSE(LoadGameFile(other.play, path));
    EXPECT_TRUE(other.play.log.Lines().empty());
}

TEST_F(GameFiles, FailedSaveKeepsThePreviousFilesAndSaysSo) {
    TestGame game;
    const std::string path = PathOf("keep.sav");
    ASSERT_FALSE(SaveGameFile(game.play, path));
    const std::string savedGame = Contents(path);
    // FilePath is reset so the check below can show that the failed save does not set it.
    game.play.Game().FilePath = kUntitled;

    for (int i = 0; i < 20; ++i) PressThrow(game.play);
    // The log is a link into a folder that does not exist: its new file cannot be written, and the save
    // fails before anything is replaced.
    fs::create_directory(PathOf("other"));
    // The log is replaced by a symlink that points into other/x, which was never created.
    fs::remove(PathOf("keep.rtf"));
    fs::create_symlink(PathOf("other/x/keep.rtf"), PathOf("keep.rtf"));
    EXPECT_EQ(SaveGameFile(game.play, path),
              "Cannot save file: " + path + "\nThe log file " + PathOf("keep.rtf") + ": the file cannot be written.");
    EXPECT_EQ(Contents(path), savedGame);
    // The folder holds keep.sav, the keep.rtf link and the other folder, and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);  // no temporary file
    EXPECT_EQ(game.play.Game().FilePath, kUntitled);

    const std::string nowhere = PathOf("no such folder/x.sav");
    // A save into a folder that does not exist fails with its own message.
    EXPECT_EQ(SaveGameFile(game.play, nowhere), "Cannot save file: " + nowhere + "\nThe folder cannot be opened.");
}

}  // namespace
}  // namespace tycorra
