// A network game hosted at a computer with a display: the seats marked at this computer or over the
// network and their limits, and a display that plays its own seats and paces the computer players while a
// network player's turn is theirs alone.

#include <gtest/gtest.h>

#include "game/board/turn_phase.h"
#include "game/network/seat_marks.h"
#include "network_table.h"

namespace tycorra::testing {
namespace {

using net::SeatKind;

constexpr std::array<SeatKind, kSeats + 1> kHereRemoteComputer = {SeatKind::Computer, SeatKind::AtThisComputer, SeatKind::OverNetwork,
                                                                   SeatKind::Computer, SeatKind::Computer};

TEST(SeatMarks, AGameHasAPlayerHereAndOneOverTheNetworkAndNoHallOfFame) {
    NetworkTable table(kHereRemoteComputer, 3);
    State& game = table.play.state;
    for (Seat s : {Seat{1}, Seat{2}}) game.Player(s).StatusAtStart = PlayerStatus::Human;
    const net::SeatMarks defaults = net::DefaultSeatMarks(game);
    EXPECT_EQ(defaults[1], SeatKind::AtThisComputer);
    EXPECT_EQ(defaults[2], SeatKind::OverNetwork);
    EXPECT_EQ(defaults[3], SeatKind::Computer);
    struct Case {
        const char* what;
        SeatKind first, second;
        bool hallOfFame;
        const char* refusal;  // none when accepted
    };
    const std::vector<Case> cases = {
        {"one here, one over the network", SeatKind::AtThisComputer, SeatKind::OverNetwork, false, nullptr},
        {"both here", SeatKind::AtThisComputer, SeatKind::AtThisComputer, false, net::kNobodyOverNetwork},
        {"both over the network", SeatKind::OverNetwork, SeatKind::OverNetwork, false, net::kNobodyAtThisComputer},
        {"a game for the hall of fame", SeatKind::AtThisComputer, SeatKind::OverNetwork, true, net::kHallOfFameNotOverNetwork},
    };
    for (const Case& c : cases) {
        net::SeatMarks marks = defaults;
        net::MarkSeat(game, marks, Seat{1}, c.first);
        net::MarkSeat(game, marks, Seat{2}, c.second);
        // A computer player's seat keeps its mark.
        net::MarkSeat(game, marks, Seat{3}, SeatKind::OverNetwork);
        EXPECT_EQ(marks[3], SeatKind::Computer) << c.what;
        game.game.HallOfFameGame = c.hallOfFame ? 2 : 0;
        const auto refusal = net::CheckSeatMarks(game, marks);
        if (c.refusal)
            EXPECT_EQ(refusal, std::optional<std::string>(c.refusal)) << c.what;
        else
            EXPECT_FALSE(refusal) << c.what << ": " << *refusal;
    }
}

TEST(HostedAtADisplay, TheDisplayPacesComputerPlayersAndOnlyWatchesANetworkPlayersTurn) {
    NetworkTable table(kHereRemoteComputer, 9, {}, 4, "10000000000", net::ComputerTurns::PacedByDisplay);
    const std::size_t ann = table.Join("Ann", table.host.JoinCode());
    table.host.Start();
    Play& play = table.play;
    ASSERT_EQ(play.Game().CurrentPlayer, Seat{1});
    EXPECT_TRUE(play.table.PlaysHere(play, Seat{1}));
    EXPECT_FALSE(play.table.PlaysHere(play, Seat{2}));

    // The display's own player throws; Ann's turn follows, which only she plays.
    ASSERT_FALSE(table.host.ApplyLocal(Seat{1}, net::ThrowRequest{}).Refused());
    table.host.SendChanges();
    ASSERT_EQ(play.Game().CurrentPlayer, Seat{2});
    EXPECT_TRUE(table.CopiesAgree());
    EXPECT_TRUE(table.host.ApplyLocal(Seat{2}, net::ThrowRequest{}).Refused());

    // Her throw hands the turn to the computer player, whose driver the display arms: the session plays
    // no turn of its own.
    table.host.awaitMessages = [&] {
        const auto& screen = table.At(ann).player.Screen();
        if (!screen || screen->closed) return false;
        table.Send(ann, net::ScreenPress{screen->view.computerAnswer});
        return true;
    };
    const int computersThrows = play.Player(Seat{3}).HistoryLength;
    table.Send(ann, net::ThrowRequest{});
    ASSERT_TRUE(table.At(ann).player.Outcomes().back().accepted) << table.At(ann).player.Outcomes().back().text;
    EXPECT_EQ(play.Game().CurrentPlayer, Seat{3});
    EXPECT_TRUE(ComputerMayAct(play.Game()));
    EXPECT_EQ(play.Player(Seat{3}).HistoryLength, computersThrows);
    EXPECT_TRUE(table.display.schedule.ComputerArmed());

    // Ann leaves between throws: her seat is the computer's, and the log says so.
    table.Drop(ann);
    EXPECT_EQ(play.Player(Seat{2}).Status, PlayerStatus::Computer);
    EXPECT_EQ(play.log.Lines().back().text, "Ann has left the table: the computer plays for Ann until they come back.");
    EXPECT_TRUE(play.table.PlaysHere(play, Seat{2}));
}

}  // namespace
}  // namespace tycorra::testing
