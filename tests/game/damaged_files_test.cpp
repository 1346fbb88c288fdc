// Files damaged by accident or made hostile on purpose: opening or saving them gives a clear message at
// once, never hangs, and leaves both the game in memory and the files on disk as they were.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "game/board/turn.h"
#include "game/core/company_data.h"
#include "game/core/game_file.h"
#include "game/core/rtf_log.h"
#include "scratch_folder.h"
#include "test_game.h"

namespace tycorra {
namespace {

namespace fs = std::filesystem;
using testing::TestGame;

// The largest raw value Money holds, used to push single fields to the edge of the currency.
const Money kLargest = Money::FromRaw(std::numeric_limits<std::int64_t>::max());

// Reads the whole file as bytes so that a test can prove a file untouched. A path that cannot be
// opened gives an empty string.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets its own scratch folder and a three-seat source game played for 30 throws, so that
// its saves and log hold real content.
class DamagedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing::ScratchFolder("damaged");
        for (int i = 0; i < 30; ++i) PressThrow(source.play);
    }
    void TearDown() override {
        // Tests strip write permission, so the owner's rights are restored before remove_all
        // deletes the folder and what it holds.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

public:
    // A saved game written from the source game after an edit of its state.
    std::string EditedGame(const std::function<void(State&)>& edit) const {
        // Edits a copy, so the source game stays the same for every case that calls this.
        State s = source.play.state;
        edit(s);
        return WriteGame(s);
    }

protected:
    fs::path folder;
    TestGame source{{1, 2, 3}};
};

struct OpenCase {
    const char* name;
    // Must create the damaged entry at path itself: a file, pipe, link or folder.
    std::function<void(DamagedFiles&, const std::string& path)> make;  // puts the damaged file at path
    // Matched anywhere in the error, after its first line that names the path.
    const char* said;                                                  // part of the second line
};

// The stream truncates, and it is written and closed when the statement ends, before the file is
// read or resized.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The edit is copied into the maker, so it outlives the table entry that built it.
std::function<void(DamagedFiles&, const std::string&)> Edited(std::function<void(State&)> edit) {
    return [edit](DamagedFiles& t, const std::string& path) { Write(path, t.EditedGame(edit)); };
}

TEST_F(DamagedFiles, AreRefusedAtOnceWithTheirReasonAndChangeNothing) {
    const OpenCase cases[] = {
        {"a named pipe", [](DamagedFiles&, const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "It is not a regular file."},
        {"a link to an endless device", [](DamagedFiles&, const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "It is not a regular file."},
        {"a folder", [](DamagedFiles&, const std::string& p) { fs::create_directory(p); }, "It is not a regular file."},
        {"larger than any game",
         [](DamagedFiles&, const std::string& p) {
             // The empty file is extended to one byte past the limit, so the size check is reached
             // without writing data.
             Write(p, "");
             fs::resize_file(p, kLargestSavedGame + 1);
         },
         "The file is larger than 64 MB."},
        {"a fortune unequal to its parts", Edited([](State& s) { s.Player(Seat{1}).Fortune += 1_usd; }),
         "Player.Fortune[1]"},
        {"sites owned with no sites", Edited([](State& s) { s.Player(Seat{2}).SitesOwned = 5; }),
         "Player.SitesOwned[2]"},
        {"bonds not in the bond table", Edited([](State& s) { s.Player(Seat{1}).BondSeries = Quantity::Whole(3); }),
         "Player.BondSeries[1]"},
        {"a sentence no court gives", Edited([](State& s) {
             // On square 10 the sentence itself is the fault: 32767 turns is out of range, not the
             // place.
             s.Player(Seat{1}).Position = Square{10};
             s.Player(Seat{1}).PrisonTurns = 32767;
         }),
         "Player.PrisonTurns should be"},
        {"a prisoner outside the prison", Edited([](State& s) {
             // A positive sentence on square 3 is refused because the prisoner stands off square
             // 10.
             s.Player(Seat{1}).Position = Square{3};
             s.Player(Seat{1}).PrisonTurns = 2;
         }),
         "in prison on square 3"},
        {"a cash at the currency's limit",
         Edited([](State& s) { s.Player(Seat{1}).Cash = Money::FromWhole(922337203685477); }), "Player.Cash should be"},
        {"the largest shares value", Edited([](State& s) { s.Player(Seat{3}).SharesValue = kLargest; }),
         "Player.SharesValue should be"},
        {"the largest salary", Edited([](State& s) { s.Player(Seat{2}).Salary = kLargest; }), "Player.Salary should be"},
        {"the smallest accrued loan interest", Edited([](State& s) {
             s.Player(Seat{1}).AccruedLoanInterest = Money::FromRaw(std::numeric_limits<std::int64_t>::min());
         }),
         "Player.AccruedLoanInterest should be"},
        {"the largest holding of shares",
         Edited([](State& s) { s.holdings.Shares(Seat{2}, CompanyId{4}) = Quantity::FromFixed(kLargest); }),
         "Holdings.Shares should be"},
        {"shares each in range whose value is not", Edited([](State& s) {
             s.holdings.Shares(Seat{2}, CompanyId{4}) = Quantity::Whole(1'000'000'000);
             s.Company(CompanyId{4}).SharePrice = Money::FromWhole(1'000'000);
         }),
         "The shares of seat 2"},
        {"the largest site price", Edited([](State& s) { s.Company(CompanyId{7}).SitePrice = kLargest; }),
         "Company.SitePrice should be"},
        {"the largest main building cost",
         Edited([](State& s) { s.Company(CompanyId{9}).MainBuildingCost = kLargest; }), "Company.MainBuildingCost should be"},
        {"the largest share price", Edited([](State& s) { s.Company(CompanyId{1}).SharePrice = kLargest; }),
         "Company.SharePrice should be"},
        {"the largest building cost", Edited([](State& s) { s.groups[2].SlotCost[1] = kLargest; }),
         "Group.SlotCost should be"},
    };
    // The game opened into is another table, two seats after 10 throws, so any part of a case file
    // that got loaded would show against it.
    TestGame game({1, 4});
    for (int i = 0; i < 10; ++i) PressThrow(game.play);
    const std::string before = WriteGame(game.play.state);
    const std::size_t logBefore = game.play.log.Lines().size();
    int n = 0;
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("case" + std::to_string(++n) + ".sav");
        c.make(*this, path);
        // Only a regular file is read back, since reading a pipe or a link to /dev/zero would
        // block or never end.
        const bool regular = fs::is_regular_file(path);
        const std::string onDisk = regular ? Contents(path) : "";
        const auto started = std::chrono::steady_clock::now();
        const auto error = LoadGameFile(game.play, path);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));  // a hang would be forever
        ASSERT_TRUE(error);
        // rfind at position 0 tests that the error starts with this line.
        EXPECT_EQ(error->rfind("Cannot open file: " + path + "\n", 0), 0u) << *error;
        EXPECT_NE(error->find(c.said), std::string::npos) << *error;
        EXPECT_EQ(WriteGame(game.play.state), before);
        EXPECT_EQ(game.play.log.Lines().size(), logBefore);
        if (regular) {
            EXPECT_EQ(Contents(path), onDisk);
        }
    }
    // After all the refusals the game in memory still takes a throw.
    PressThrow(game.play);  // the game on the board plays on
}

// A damaged log does not stop the game from opening: the load returns no error, the log starts
// empty and the notice says so.
TEST_F(DamagedFiles, AnUnreadableLogBesideAGoodGameLeavesTheLogEmptyAndIsSaid) {
    const std::function<void(const std::string&)> logs[] = {
        [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
        [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
        [](const std::string& p) {
            Write(p, "");
            fs::resize_file(p, kLargestLogFile + 1);
        }};
    for (const auto& makeLog : logs) {
        const std::string path = PathOf("good.sav");
        // A save writes the .rtf log beside the .sav with the same stem, which is then replaced by
        // the damaged entry.
        ASSERT_FALSE(SaveGameFile(source.play, path));
        fs::remove(PathOf("good.rtf"));
        makeLog(PathOf("good.rtf"));
        TestGame other;
        std::string notice;
        const auto started = std::chrono::steady_clock::now();
        ASSERT_FALSE(LoadGameFile(other.play, path, {}, &notice));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));  // a hang would be forever
        EXPECT_TRUE(other.play.log.Lines().empty());
        EXPECT_NE(notice.find("was not read"), std::string::npos) << notice;
        fs::remove(PathOf("good.rtf"));
    }
}

// What a crash between the two renames of a save leaves: the new game beside the log of the save before.
TEST_F(DamagedFiles, ALogFromAnotherSaveOfTheGameIsShownAndSaid) {
    // The log of the first save is kept, a second save is made, and the old log is put back over
    // the new one.
    const std::string path = PathOf("torn.sav");
    ASSERT_FALSE(SaveGameFile(source.play, path));
    const std::string oldLog = Contents(PathOf("torn.rtf"));
    PressThrow(source.play);
    ASSERT_FALSE(SaveGameFile(source.play, path));
    Write(PathOf("torn.rtf"), oldLog);
    TestGame other;
    std::string notice;
    ASSERT_FALSE(LoadGameFile(other.play, path, {}, &notice));
    EXPECT_EQ(WriteGame(other.play.state), WriteGame(source.play.state));
    EXPECT_FALSE(other.play.log.Lines().empty());
    EXPECT_EQ(notice, "The log file " + PathOf("torn.rtf") +
                          " was written with another save of this game: it may lack entries or hold others.");

    // A fresh save writes a matching game and log, so the notice, which is assigned on every load,
    // comes back empty.
    ASSERT_FALSE(SaveGameFile(source.play, path));  // saving again mends the pair
    ASSERT_FALSE(LoadGameFile(other.play, path, {}, &notice));
    EXPECT_EQ(notice, "");
}

TEST_F(DamagedFiles, AWriteProtectedSavedGameIsNotReplaced) {
    const std::string path = PathOf("kept.sav");
    ASSERT_FALSE(SaveGameFile(source.play, path));
    const std::string game = Contents(path), log = Contents(PathOf("kept.rtf"));
    PressThrow(source.play);
    source.play.Game().FilePath = kUntitled;
    // The owner's write permission is what counts, also for the superuser who could write anyway.
    // The message names the file at fault.
    const std::pair<const char*, std::string> protectedFiles[] = {
        {"kept.sav", "The file is write-protected."},
        {"kept.rtf", "The log file " + PathOf("kept.rtf") + ": the file is write-protected."}};
    for (const auto& [protectedFile, said] : protectedFiles) {
        SCOPED_TRACE(protectedFile);
        // Write bits are removed for every class, and the save is still refused since the owner's
        // bit is what counts.
        fs::permissions(PathOf(protectedFile), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        EXPECT_EQ(SaveGameFile(source.play, path), "Cannot save file: " + path + "\n" + said);
        EXPECT_EQ(Contents(path), game);
        EXPECT_EQ(Contents(PathOf("kept.rtf")), log);
        EXPECT_EQ(source.play.Game().FilePath, kUntitled);
        // Write permission returns before the next case protects the other file.
        fs::permissions(PathOf(protectedFile), fs::perms::owner_write, fs::perm_options::add);
    }
    // Two entries, kept.sav and kept.rtf, show that no temporary file of a refused save remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);  // no temporary file left
}

TEST_F(DamagedFiles, ASavedGameThatIsALinkIsSavedThroughToItsFileWithItsLog) {
    fs::create_directory(folder / "games");
    const std::string target = PathOf("games/real.sav");
    ASSERT_FALSE(SaveGameFile(source.play, target));
    fs::create_symlink(target, PathOf("linked.sav"));
    for (int save = 0; save < 2; ++save) {
        PressThrow(source.play);
        ASSERT_FALSE(SaveGameFile(source.play, PathOf("linked.sav")));
    }
    // Saving went through the link to the target rather than replacing the link with a file.
    EXPECT_TRUE(fs::is_symlink(PathOf("linked.sav")));
    EXPECT_EQ(Contents(target), WriteGame(source.play.state));
    EXPECT_EQ(source.play.Game().FilePath, PathOf("linked.sav"));
    // The log is written beside the target in games/, not beside the link.
    EXPECT_FALSE(fs::exists(PathOf("linked.rtf")));  // the log stays with the game at the target
    for (const std::string& opened : {target, PathOf("linked.sav")}) {
        SCOPED_TRACE(opened);
        TestGame other;
        // Prefilled so that the empty result proves the load wrote the notice.
        std::string notice = "not asked";
        ASSERT_FALSE(LoadGameFile(other.play, opened, {}, &notice));
        EXPECT_EQ(notice, "");
        EXPECT_EQ(other.play.log.Lines().size(), source.play.log.Lines().size());
    }
}

// A name near the longest a file system takes: the temporary files of the save must not pass it.
TEST_F(DamagedFiles, AFileNameOf250BytesIsSavedAndOpened) {
    // 246 'g's and ".sav" make a 250-byte name.
    const std::string path = PathOf(std::string(246, 'g') + ".sav");
    ASSERT_EQ(fs::path(path).filename().string().size(), 250u);
    ASSERT_FALSE(SaveGameFile(source.play, path));
    PressThrow(source.play);
    // The second save must replace the files of the first without its temporary names passing the
    // length limit.
    ASSERT_FALSE(SaveGameFile(source.play, path));  // again, over the files of the first save
    TestGame other;
    std::string notice;
    ASSERT_FALSE(LoadGameFile(other.play, path, {}, &notice));
    EXPECT_EQ(notice, "");
    EXPECT_EQ(WriteGame(other.play.state), WriteGame(source.play.state));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);  // no temporary file left
}

// Opening says what it found where the log should be, unless it is the log saved with the game.
TEST_F(DamagedFiles, ALogThatIsMissingEmptyOrNoLogIsSaid) {
    const std::string path = PathOf("game.sav"), log = PathOf("game.rtf");
    // Each damage is applied after a fresh save, so only the log differs from a good pair.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { fs::remove(log); }, "There is no log file " + log + " beside the game: the log starts empty."},
        {[&] { Write(log, ""); }, "The log file " + log + " is empty: the log starts empty."},
        {[&] { Write(log, "Dear diary,\nno rich text here."); },
         "The log file " + log + " is not a log (it holds no rich text): the log starts empty."},
    };
    for (const auto& [damage, said] : cases) {
        ASSERT_FALSE(SaveGameFile(source.play, path));
        damage();
        TestGame other;
        std::string notice;
        ASSERT_FALSE(LoadGameFile(other.play, path, {}, &notice));
        EXPECT_EQ(notice, said);
        EXPECT_TRUE(other.play.log.Lines().empty());
        // The game state loads in full even when the log starts empty.
        EXPECT_EQ(WriteGame(other.play.state), WriteGame(source.play.state));
    }
}

TEST_F(DamagedFiles, SavingOverSomethingThatIsNoFileIsRefused) {
    fs::create_directory(PathOf("folder.sav"));
    EXPECT_EQ(SaveGameFile(source.play, PathOf("folder.sav")),
              "Cannot save file: " + PathOf("folder.sav") + "\nIt is not a regular file.");
    // The refused save leaves the folder in place.
    EXPECT_TRUE(fs::is_directory(PathOf("folder.sav")));
}

TEST_F(DamagedFiles, CompanyDataThatIsNoFileOrTooLargeIsRefused) {
    const std::pair<std::function<void(const std::string&)>, const char*> cases[] = {
        {[](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "it is not a regular file"},
        {[](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "it is not a regular file"},
        {[](const std::string& p) {
             Write(p, "");
             fs::resize_file(p, kLargestCompanyData + 1);
         },
         "the file is larger than 1 MB"}};
    int n = 0;
    for (const auto& [make, said] : cases) {
        const std::string path = PathOf("company" + std::to_string(++n) + ".txt");
        make(path);
        // A copy of the source state: a refused load must leave it serializing the same as the
        // source.
        State state = source.play.state;
        const CompanyDataResult result = LoadCompanyData(state, path, false);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(said), std::string::npos) << result.error;
        EXPECT_EQ(WriteGame(state), WriteGame(source.play.state));
    }
}

}  // namespace
}  // namespace tycorra
