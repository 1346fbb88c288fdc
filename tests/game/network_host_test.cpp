// A hosted game with players over the network, all in one process: the players' copies follow the host's
// game through whole games, requests that may not be made are refused and change nothing, and a player who
// drops out is played by the computer until they come back to their seat.

#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "game/board/turn_phase.h"
#include "game/core/saved_game.h"
#include "game/network/numbers.h"
#include "game/network/state_patch.h"
#include "network_table.h"

namespace tycorra::testing {
namespace {

using net::SeatKind;

constexpr std::array<SeatKind, kSeats + 1> kTwoRemotesTwoComputers = {
    SeatKind::Computer, SeatKind::Computer, SeatKind::OverNetwork, SeatKind::OverNetwork, SeatKind::Computer};

// A player who plays as a person might: some business before each throw, and a press of one of the
// buttons each screen offers. Everything goes to the host as a request; nothing is decided on the copy
// but what to ask for.
class ScriptedPlayer {
public:
    ScriptedPlayer(NetworkTable& table, std::size_t remote, std::uint32_t seed) : table_(table), remote_(remote), rng_(seed) {}

    Seat MySeat() const { return *table_.At(remote_).player.MySeat(); }

    // Answers the screen that waits for this player; false when none does.
    bool AnswerScreen() {
        const auto& screen = table_.At(remote_).player.Screen();
        if (!screen || screen->waitsFor != MySeat()) return false;
        // A screen opens with the game as it stands: the copy must already hold it.
        EXPECT_TRUE(table_.CopiesAgree()) << "as " << screen->view.name << " opened";
        ++presses_;
        const auto& buttons = screen->view.buttons;
        int button = screen->view.computerAnswer;
        if (presses_ % 40 != 0 && Pick(3) == 0) {
            std::vector<int> offered;
            for (std::size_t i = 0; i < buttons.size(); ++i)
                if (buttons[i].visible && buttons[i].enabled) offered.push_back(static_cast<int>(i));
            if (!offered.empty()) button = offered[Pick(static_cast<int>(offered.size()))];
        }
        table_.Send(remote_, net::ScreenPress{button});
        return true;
    }

    // Some business, then the throw.
    void PlayTurn() {
        const State& game = table_.At(remote_).player.Game();
        const Seat me = MySeat();
        const CompanyId company = net::CompanyFromNumber(1 + Pick(kCompanies));
        switch (Pick(6)) {
            case 0: {
                const std::int64_t price = game.Company(company).SharePrice.FloorWhole();
                const std::int64_t affordable = price > 0 ? game.Player(me).Cash.FloorWhole() / 20 / price : 0;
                if (affordable > 0) table_.Send(remote_, net::ShareOrder{true, company, Quantity::Whole(affordable)});
                break;
            }
            case 1:
                if (game.holdings.Shares(me, company) > Quantity())
                    table_.Send(remote_, net::ShareOrder{false, company, game.holdings.Shares(me, company)});
                break;
            case 2:
                if (game.Company(company).Owner == me) table_.Send(remote_, net::BuildingOrder{true, company, net::BuildingItemFromNumber(Pick(11))});
                break;
            case 3: table_.Send(remote_, net::LoanOrder{Pick(2) == 0, Money::FromWhole(100'000)}); break;
            case 4: {
                const Seat owner = game.Company(company).Owner;
                if (owner != kNoSeat && owner != me) table_.Send(remote_, net::TakeOverBid{company, 75});
                break;
            }
            default: break;
        }
        EXPECT_TRUE(table_.CopiesAgree()) << "after the business";
        table_.Send(remote_, net::ThrowRequest{});
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    NetworkTable& table_;
    std::size_t remote_;
    std::mt19937 rng_;
    int presses_ = 0;
};

TEST(NetworkGame, PlayersCopiesFollowTheHostThroughAWholeGame) {
    // First to a fortune of $100,000,000: a whole game, short enough to follow every step of.
    NetworkTable table(kTwoRemotesTwoComputers, 7, {}, 2, "100000000");
    const std::size_t ann = table.Join("Ann", table.host.JoinCode());
    const std::size_t bob = table.Join("Bob", table.host.JoinCode());
    std::vector<ScriptedPlayer> players = {ScriptedPlayer(table, ann, 1), ScriptedPlayer(table, bob, 2)};
    ASSERT_EQ(players[0].MySeat(), Seat{2});
    ASSERT_EQ(players[1].MySeat(), Seat{3});
    EXPECT_EQ(table.play.Player(Seat{2}).Name, "Ann");
    int screensForAbsent = 0;
    table.host.awaitMessages = [&] {
        for (ScriptedPlayer& p : players)
            if (p.AnswerScreen()) return true;
        ++screensForAbsent;
        return false;
    };
    table.host.Start();
    ASSERT_TRUE(table.CopiesAgree());

    constexpr int kMostTurns = 3000;
    int turns = 0;
    while (!table.host.Ended() && turns < kMostTurns) {
        const Seat current = table.play.Game().CurrentPlayer;
        ASSERT_EQ(table.play.Game().Phase, TurnPhase::HumanToMove) << "turn " << turns;
        auto mover = std::find_if(players.begin(), players.end(), [&](const ScriptedPlayer& p) { return p.MySeat() == current; });
        ASSERT_NE(mover, players.end());
        mover->PlayTurn();
        ASSERT_TRUE(table.CopiesAgree()) << "after turn " << turns;
        ++turns;
    }
    EXPECT_TRUE(table.host.Ended()) << "no end after " << turns << " turns of the players";
    std::cout << turns << " turns of the players, " << table.play.Player(Seat{1}).HistoryLength << " of seat 1\n";
    EXPECT_EQ(screensForAbsent, 0);
    EXPECT_GT(table.host.Counts().messagesSent.at(net::Kind::Screen), 0u);
}

TEST(NetworkGame, TheClockOfATimedGameIsTheHostsAndEndsTheGame) {
    NetworkTable table(kTwoRemotesTwoComputers, 5, {}, 3);
    GameRecord& game = table.play.Game();
    game.ClockMinutes = 0;
    game.ClockSeconds = 3;
    const std::size_t ann = table.Join("Ann", table.host.JoinCode());
    table.host.ClockSecondPassed();  // before play: the clock stands still
    EXPECT_EQ(game.ClockSeconds, 3);
    const std::size_t bob = table.Join("Bob", table.host.JoinCode());
    table.host.Start();
    table.host.ClockSecondPassed();
    EXPECT_EQ(game.ClockSeconds, 2);
    EXPECT_TRUE(table.CopiesAgree()) << "the players see the time";
    // Nobody at the table: the game waits, its clock too.
    table.Drop(ann);
    table.Drop(bob);
    table.host.ClockSecondPassed();
    EXPECT_EQ(game.ClockSeconds, 2);
    table.Rejoin(ann, table.host.RejoinCodeAt(Seat{2}));
    for (int second = 0; second < 3 && !table.host.Ended(); ++second) table.host.ClockSecondPassed();
    EXPECT_TRUE(table.host.Ended());
    EXPECT_EQ(table.display.lastEnding, GameEnding::TimeUp);
}

// Seat 2's turn, with Ann on seat 2 and Bob on seat 3.
class NetworkRefusals : public ::testing::Test {
protected:
    NetworkRefusals() : table(kTwoRemotesTwoComputers, 11) {
        ann = table.Join("Ann", table.host.JoinCode());
        bob = table.Join("Bob", table.host.JoinCode());
        table.host.Start();
    }

    // Sends the bytes from a player and checks the host's game did not change and a refusal was logged.
    void ExpectRefused(std::size_t remote, const std::string& bytes, const std::string& reason) {
        const std::string before = table.HostGame();
        const std::size_t refusals = table.host.Counts().refusals.size();
        table.SendBytes(remote, bytes);
        EXPECT_TRUE(table.HostGame() == before) << reason;
        ASSERT_GT(table.host.Counts().refusals.size(), refusals) << reason;
        EXPECT_NE(table.host.Counts().refusals.back().find(reason), std::string::npos) << table.host.Counts().refusals.back();
    }
    std::string RequestBytes(const net::Request& request) { return *table.At(ann).player.RequestFrame(request); }

    NetworkTable table;
    std::size_t ann = 0, bob = 0;
};

TEST_F(NetworkRefusals, RequestsOutOfTurnOrForNoOpenScreenChangeNothing) {
    ASSERT_EQ(table.play.Game().CurrentPlayer, Seat{2});
    struct Case {
        const char* what;
        std::size_t from;
        net::Request request;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a throw out of turn", 1, net::ThrowRequest{}, net::kNotYourTurnNow},
        {"shares out of turn", 1, net::ShareOrder{true, CompanyId{1}, Quantity::Whole(10)}, net::kNotYourTurnNow},
        {"a loan out of turn", 1, net::LoanOrder{true, Money::FromWhole(1000)}, net::kNotYourTurnNow},
        {"a screen's button with no screen open", 0, net::ScreenPress{0}, net::kNoScreenOpen},
        {"a stake with no screen open", 0, net::ScreenText{0, "1000", true}, net::kNoScreenOpen},
        {"a company that does not exist", 0, net::ShareOrder{true, kNoCompany, Quantity::Whole(1)}, "no such company"},
        {"another player's company renamed", 0, net::CompanyRename{CompanyId{1}, "Mine"}, net::kOnlyOwnerRenames},
    };
    for (const Case& c : cases) {
        ExpectRefused(c.from == 0 ? ann : bob, RequestBytes(c.request), net::RequestName(c.request));
        const auto& outcomes = table.At(c.from == 0 ? ann : bob).player.Outcomes();
        ASSERT_FALSE(outcomes.empty()) << c.what;
        EXPECT_FALSE(outcomes.back().accepted) << c.what;
        EXPECT_NE(outcomes.back().text.find(c.reason), std::string::npos) << c.what << ": " << outcomes.back().text;
    }
    EXPECT_TRUE(table.CopiesAgree());
}

TEST_F(NetworkRefusals, ARefusalOfTheRulesIsOneLineOfTheLog) {
    // The rules' text opens with a line break for the message box; the player gets it so, the log one line.
    ExpectRefused(ann, RequestBytes(net::LoanOrder{false, Money::FromWhole(1'000'000'000)}), "amortize more than");
    EXPECT_EQ(table.host.Counts().refusals.back(), "seat 2: loan order: You can't amortize more than you have in loans.");
    EXPECT_EQ(table.At(ann).player.Outcomes().back().text, "\nYou can't amortize more than you have in loans.");
}

TEST_F(NetworkRefusals, AScreenAnswersOnlyToTheSeatItWaitsFor) {
    // The other player tries the button of each screen that waits for one of them before its player answers.
    int triedScreens = 0;
    table.host.awaitMessages = [&] {
        const auto& screen = table.At(ann).player.Screen();
        if (!screen) return false;
        const std::size_t waiting = screen->waitsFor == Seat{2} ? ann : bob, other = waiting == ann ? bob : ann;
        const std::string before = table.HostGame();
        table.Send(other, net::ScreenPress{screen->view.computerAnswer});
        EXPECT_TRUE(table.HostGame() == before);
        EXPECT_EQ(table.At(other).player.Outcomes().back().text, net::kNotYourScreen);
        ++triedScreens;
        table.Send(waiting, net::ScreenPress{screen->view.computerAnswer});
        return true;
    };
    for (int turn = 0; turn < 60 && triedScreens < 3 && !table.host.Ended(); ++turn) {
        const Seat current = table.play.Game().CurrentPlayer;
        table.Send(current == Seat{2} ? ann : bob, net::ThrowRequest{});
    }
    EXPECT_GE(triedScreens, 3);
    EXPECT_TRUE(table.CopiesAgree());
}

TEST_F(NetworkRefusals, MalformedOversizedAndUnknownFramesChangeNothing) {
    const std::string throwFrame = RequestBytes(net::ThrowRequest{});
    std::string truncated = throwFrame.substr(0, net::kFrameHeader) + std::string("\x01", 1);
    truncated[4] = 1;
    std::string oversized(1, static_cast<char>(net::Kind::Request));
    oversized += std::string("\x00\x01\x00\x00", 4);  // 65,536 bytes announced
    oversized += std::string(1 << 16, '\x00');
    ExpectRefused(ann, std::string("\x63\x00\x00\x00\x01\x00", 6), "unknown message kind 99");
    ExpectRefused(ann, truncated, "malformed request");
    ExpectRefused(ann, oversized, "over its limit");
    ExpectRefused(ann, *net::Encode(net::StateMessage{true, "forged", 0, {}}), "not sent to this side");
    ExpectRefused(ann, *net::Encode(net::Hello{net::kProtocolVersion, "Ann", table.host.JoinCode()}), "joined the table already");
    EXPECT_TRUE(table.host.IsOpen(*table.At(ann).peer));
    // After all that Ann's throw still goes through.
    table.SendBytes(ann, throwFrame);
    EXPECT_TRUE(table.At(ann).player.Outcomes().back().accepted);
    EXPECT_TRUE(table.CopiesAgree());
}

TEST_F(NetworkRefusals, APlayerWhoKeepsSendingRefusedMessagesIsDroppedAndTheComputerTakesTheSeat) {
    const int limit = net::HostSettings{}.faultLimit;
    for (int i = 0; i < limit; ++i) table.Send(bob, net::ThrowRequest{});
    EXPECT_FALSE(table.host.IsOpen(*table.At(bob).peer));
    EXPECT_EQ(table.At(bob).player.Closed(), "Too many messages were refused.");
    EXPECT_EQ(table.play.Player(Seat{3}).Status, PlayerStatus::Computer);
    // Ann's throw now hands over to the computer on Bob's seat, which plays on to Ann's next turn.
    table.host.awaitMessages = [&] {
        const auto& screen = table.At(ann).player.Screen();
        if (!screen) return false;
        table.Send(ann, net::ScreenPress{screen->view.computerAnswer});
        return true;
    };
    table.Send(ann, net::ThrowRequest{});
    EXPECT_EQ(table.play.Game().CurrentPlayer, Seat{2});
    EXPECT_TRUE(table.CopiesAgree());
}

TEST(NetworkRates, MessagesPastTheRateAreRefusedUntilTheNextSecond) {
    net::HostSettings settings;
    settings.messagesPerSecond = 5;
    settings.faultLimit = 100;
    NetworkTable table(kTwoRemotesTwoComputers, 11, settings);
    const std::size_t ann = table.Join("Ann", table.host.JoinCode());
    table.Join("Bob", table.host.JoinCode());
    table.host.Start();
    // Eight requests in the same moment: five are taken (and refused for asking for no open screen), the
    // other three for their rate.
    std::string flood;
    for (int i = 0; i < 8; ++i) flood += *table.At(ann).player.RequestFrame(net::ScreenPress{0});
    const std::int64_t later = table.nowMs + 5000;
    const std::size_t before = table.host.Counts().refusals.size();
    const std::size_t answered = table.At(ann).player.Outcomes().size();
    table.host.Receive(*table.At(ann).peer, flood, later);
    const auto& refusals = table.host.Counts().refusals;
    ASSERT_EQ(refusals.size() - before, 8u);
    EXPECT_NE(refusals[before + 4].find(net::kNoScreenOpen), std::string::npos) << refusals[before + 4];
    EXPECT_NE(refusals[before + 5].find("faster"), std::string::npos) << refusals[before + 5];
    // Every request has its answer, those refused for their rate too: the player is not left waiting.
    const auto& outcomes = table.At(ann).player.Outcomes();
    ASSERT_EQ(outcomes.size() - answered, 8u);
    EXPECT_NE(outcomes.back().text.find("faster"), std::string::npos) << outcomes.back().text;
    // A second later the player is heard again.
    table.host.Receive(*table.At(ann).peer, *table.At(ann).player.RequestFrame(net::ThrowRequest{}), later + 1000);
    EXPECT_TRUE(table.At(ann).player.Outcomes().back().accepted);
}

TEST(NetworkJoin, RefusesAWrongVersionAWrongCodeAndAnEmptyName) {
    NetworkTable table(kTwoRemotesTwoComputers, 3);
    struct Case {
        const char* name;
        std::string code;
        int version;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"Ann", table.host.JoinCode(), net::kProtocolVersion + 1, "version 1 of the network game; yours is version 2"},
        {"Ann", "WRONG234", net::kProtocolVersion, "That code does not open a seat"},
        {"\x01\x02  ", table.host.JoinCode(), net::kProtocolVersion, "Please enter a name"},
    };
    const std::string before = table.HostGame();
    for (const Case& c : cases) {
        const std::size_t remote = table.Join(c.name, c.code, c.version);
        EXPECT_NE(table.At(remote).player.Closed().find(c.reason), std::string::npos) << table.At(remote).player.Closed();
        EXPECT_FALSE(table.At(remote).player.MySeat());
        EXPECT_FALSE(table.host.IsOpen(*table.At(remote).peer));
    }
    EXPECT_TRUE(table.HostGame() == before);
    // A long name is cut to the game's length; the two network seats fill, and a third player finds none.
    const std::size_t ann = table.Join("Annabel Lee of the Sea", table.host.JoinCode());
    EXPECT_EQ(table.play.Player(Seat{2}).Name, "Annabel Lee of");
    table.Join("Bob", table.host.JoinCode());
    const std::size_t carl = table.Join("Carl", table.host.JoinCode());
    EXPECT_FALSE(table.At(carl).player.MySeat());
    EXPECT_EQ(*table.At(ann).player.MySeat(), Seat{2});
}

TEST(NetworkJoin, ATableTakesNoMoreConnectionsThanItsLimit) {
    net::HostSettings settings;
    settings.mostConnections = 1;
    NetworkTable table(kTwoRemotesTwoComputers, 3, settings);
    table.Join("Ann", table.host.JoinCode());
    const std::size_t bob = table.Join("Bob", table.host.JoinCode());
    EXPECT_FALSE(table.At(bob).peer);
    EXPECT_EQ(table.At(bob).player.Closed(), "The table is full.");
}

TEST(NetworkJoin, ADroppedPlayerIsPlayedByTheComputerAndComesBackToTheirSeatWithItsCode) {
    NetworkTable table(kTwoRemotesTwoComputers, 5);
    const std::size_t ann = table.Join("Ann", table.host.JoinCode());
    const std::size_t bob = table.Join("Bob", table.host.JoinCode());
    table.host.awaitMessages = [&] {
        for (std::size_t r : {ann, bob}) {
            const auto& screen = table.At(r).player.Screen();
            if (screen && screen->waitsFor == *table.At(r).player.MySeat()) {
                table.Send(r, net::ScreenPress{screen->view.computerAnswer});
                return true;
            }
        }
        return false;
    };
    table.host.Start();
    ASSERT_EQ(table.play.Game().CurrentPlayer, Seat{2});
    const std::string annsCode = table.At(ann).player.RejoinCode();
    const int annsTurns = table.play.Player(Seat{2}).HistoryLength;

    // Ann's connection drops on her turn: the computer plays her seat at once, and on through Bob's turns.
    table.Drop(ann);
    EXPECT_EQ(table.play.Player(Seat{2}).Status, PlayerStatus::Computer);
    EXPECT_EQ(table.play.Game().CurrentPlayer, Seat{3});
    EXPECT_GT(table.play.Player(Seat{2}).HistoryLength, annsTurns);
    for (int i = 0; i < 3; ++i) table.Send(bob, net::ThrowRequest{});
    EXPECT_TRUE(table.CopiesAgree());

    // Nobody takes her seat with the game's code, nor with a made-up one.
    const std::size_t stranger = table.Join("Eve", table.host.JoinCode());
    EXPECT_FALSE(table.At(stranger).player.MySeat());

    // Back with her own code: her seat, her name, her cash and holdings as the computer left them.
    const Money cash = table.play.Player(Seat{2}).Cash;
    table.Rejoin(ann, annsCode);
    ASSERT_EQ(table.At(ann).player.MySeat(), Seat{2});
    EXPECT_EQ(table.play.Player(Seat{2}).Status, PlayerStatus::Human);
    EXPECT_EQ(table.play.Player(Seat{2}).Name, "Ann");
    EXPECT_EQ(table.play.Player(Seat{2}).Cash, cash);
    EXPECT_TRUE(table.CopiesAgree());
    for (int i = 0; i < 6 && !table.host.Ended(); ++i) {
        const Seat current = table.play.Game().CurrentPlayer;
        table.Send(current == Seat{2} ? ann : bob, net::ThrowRequest{});
        EXPECT_TRUE(table.At(current == Seat{2} ? ann : bob).player.Outcomes().back().accepted);
    }
    EXPECT_TRUE(table.CopiesAgree());
}

}  // namespace
}  // namespace tycorra::testing

namespace tycorra::testing {
namespace {

TEST(NetworkPlayer, AnUpdateThatDoesNotReadLeavesTheCopyAsItWas) {
    NetworkTable table(kTwoRemotesTwoComputers, 3);
    const std::size_t ann = table.Join("Ann", table.host.JoinCode());
    const std::string held = WriteGame(table.At(ann).player.Game());
    const std::size_t lines = net::SavedGameText(held).LineCount();
    const std::vector<net::StateMessage> bad = {
        {false, "", lines, {{0, "not a number"}}},  // a line that does not read
        {false, "", lines / 2, {}},                 // half the game cut off
        {true, "not a saved game", 0, {}},
    };
    for (const net::StateMessage& update : bad) {
        const std::size_t faults = table.At(ann).player.Faults().size();
        table.At(ann).player.Receive(*net::Encode(update));
        EXPECT_EQ(table.At(ann).player.Faults().size(), faults + 1);
        EXPECT_TRUE(WriteGame(table.At(ann).player.Game()) == held);
    }
    // The host's next change still lands on the copy as it stands.
    table.Join("Bob", table.host.JoinCode());
    table.host.Start();
    EXPECT_TRUE(WriteGame(table.At(ann).player.Game()) == table.HostGame());
}

}  // namespace
}  // namespace tycorra::testing

namespace tycorra::testing {
namespace {

TEST(NetworkPlayer, ACopyWaitsThroughAStateThatDoesNotReadUntilTheHostCompletesIt) {
    // A screen may open in the middle of an operation, when the host's game is half booked and does not
    // read as a saved game: the copy keeps the game it had, and the host's next change, which the host
    // makes from the half-booked lines, completes it.
    NetworkTable table(kTwoRemotesTwoComputers, 3);
    const std::size_t ann = table.Join("Ann", table.host.JoinCode());
    table.Join("Bob", table.host.JoinCode());
    table.host.Start();
    const net::SavedGameText held(table.HostGame());
    net::PlayerSession copy = table.At(ann).player;
    table.Send(ann, net::ThrowRequest{});
    const net::SavedGameText done(table.HostGame());
    ASSERT_NE(held, done);
    std::size_t unchanged = 0;
    while (unchanged < held.LineCount() && (held.Line(unchanged) != done.Line(unchanged) || held.Line(unchanged).empty())) ++unchanged;
    ASSERT_LT(unchanged, held.LineCount());
    net::SavedGameText halfBooked = done;
    ASSERT_FALSE(net::ApplyStateUpdate(net::StateMessage{false, "", done.LineCount(), {{unchanged, "half booked"}}}, halfBooked));

    copy.Receive(*net::Encode(net::MakeStateUpdate(held, halfBooked)));
    ASSERT_EQ(copy.Faults().size(), 1u);
    EXPECT_TRUE(WriteGame(copy.Game()) == held.Text());
    copy.Receive(*net::Encode(net::MakeStateUpdate(halfBooked, done)));
    EXPECT_EQ(copy.Faults().size(), 1u) << copy.Faults().back();
    EXPECT_TRUE(WriteGame(copy.Game()) == table.HostGame());

    // A player who joins meanwhile receives the half-booked game whole: no game until the same change
    // completes it.
    net::PlayerSession newcomer(table.Prepared());
    newcomer.Receive(*net::Encode(net::StateMessage{true, halfBooked.Text(), 0, {}}));
    EXPECT_FALSE(newcomer.HasGame());
    newcomer.Receive(*net::Encode(net::MakeStateUpdate(halfBooked, done)));
    ASSERT_TRUE(newcomer.HasGame()) << newcomer.Faults().back();
    EXPECT_TRUE(WriteGame(newcomer.Game()) == table.HostGame());
}

}  // namespace
}  // namespace tycorra::testing
