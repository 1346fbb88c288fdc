// Saving survives what the machine does to it: a program killed at any moment of a save, and two
// programs saving one game at the same time. Each round runs the saving programs as child processes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "game/board/turn.h"
#include "game/core/game_file.h"
#include "game/core/rtf_log.h"
#include "scratch_folder.h"
#include "test_game.h"

namespace tycorra {
namespace {

namespace fs = std::filesystem;
using testing::TestGame;

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SavingProcesses : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing::ScratchFolder("saving");
        path = (folder / "game.sav").string();
        for (int i = 0; i < 20; ++i) PressThrow(first.play);
        for (int i = 0; i < 25; ++i) PressThrow(second.play);
        firstBytes = WriteGame(first.play.state);
        secondBytes = WriteGame(second.play.state);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A child process that saves `play` `times` times (forever when 0) and exits with the number of
    // saves that failed.
    pid_t SaveInChild(Play& play, int times) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        int failed = 0;
        for (int i = 0; times == 0 || i < times; ++i)
            if (SaveGameFile(play, path)) ++failed;
        ::_exit(failed);
    }

    // The game on disk is one of the two games, whole, and its log belongs to it, or the mismatch is said
    // when it is opened. Returns whether the log belongs to the game.
    bool ExpectAGameWithItsLog(int round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string game = Contents(path);
        EXPECT_TRUE(game == firstBytes || game == secondBytes);
        const std::optional<RtfLog> log = ReadRtfLog(Contents(folder / "game.rtf"));
        EXPECT_TRUE(log);
        if (log && log->gameStamp == SaveStamp(game)) return true;
        TestGame reader;
        std::string notice;
        EXPECT_FALSE(LoadGameFile(reader.play, path, {}, &notice));
        EXPECT_NE(notice.find("another save of this game"), std::string::npos) << notice;
        return false;
    }

    std::size_t FilesInFolder() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator())); }

    fs::path folder;
    std::string path;
    std::string firstBytes, secondBytes;
    TestGame first{{1, 2}};
    TestGame second{{1, 3, 4}};
};

TEST_F(SavingProcesses, AProgramKilledWhileSavingLeavesAGameThatOpensWithItsOwnLog) {
    ASSERT_FALSE(SaveGameFile(first.play, path));
    std::mt19937 delays(7);
    int mismatches = 0;
    for (int round = 0; round < 80; ++round) {
        Play& saving = round % 2 == 0 ? second.play : first.play;
        const pid_t child = SaveInChild(saving, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delays() % 20'000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!ExpectAGameWithItsLog(round)) ++mismatches;
    }
    // The next save clears what the killed ones left behind.
    ASSERT_FALSE(SaveGameFile(first.play, path));
    EXPECT_EQ(FilesInFolder(), 2u);
    RecordProperty("mismatched logs seen", mismatches);
}

TEST_F(SavingProcesses, TwoProgramsSavingOneGameAtOnceNeverDamageIt) {
    for (int round = 0; round < 3; ++round) {
        const pid_t a = SaveInChild(first.play, 20);
        const pid_t b = SaveInChild(second.play, 20);
        for (pid_t child : {a, b}) {
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed";
        }
        EXPECT_TRUE(ExpectAGameWithItsLog(round));  // both saves ended whole: game and log match
        EXPECT_EQ(FilesInFolder(), 2u);
    }
}

}  // namespace
}  // namespace tycorra
