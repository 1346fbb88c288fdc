/*
 * Runs a network game inside one process. The constructor sets up the host's game from the seed
 * and the options, builds a separate blank game that is prepared but not set up as the state each
 * player copy starts from, and attaches the host's game to the host last. Join and Rejoin create
 * player sessions: frames from the host reach a session at once through the callback given to
 * Connect, while a player's frames reach host.Receive only through SendBytes, which advances a
 * clock by 50 ms on each delivery. CopiesAgree checks each open player's game and log against the
 * host's.
 */
#include "network_table.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "game/core/saved_game.h"
#include "game/core/setup.h"
#include "game/network/numbers.h"

namespace tycorra::testing {

// The members are initialised in the order the header declares them; play uses host.GameTable(),
// rules and looks, so those members must be built before play.
NetworkTable::NetworkTable(std::array<net::SeatKind, kSeats + 1> kinds, std::uint64_t seed, net::HostSettings settings,
                           int gameType, const std::string& target, net::ComputerTurns computerTurns)
    : host(display, kinds, settings, "ABCD2345", computerTurns), rules(seed), looks(seed ^ 0x5DEECE66DULL), play(host.GameTable(), rules, looks) {
    play.dataFolder = TYCORRA_DATA_DIR;
    play.ui.LargeLayout = true;
    SimOptions options;
    options.seed = seed;
    options.gameType = gameType;
    options.target = target;
    options.dataFolder = TYCORRA_DATA_DIR;
    // The default seats are cleared; then every seat is listed, and each seat not marked Computer
    // is also listed as human.
    options.seats.clear();
    for (Seat s : AllSeats()) {
        options.seats.push_back(net::SeatNumber(s));
        if (kinds[SeatIndex(s)] != net::SeatKind::Computer) options.humans.push_back(net::SeatNumber(s));
    }
    // ADD_FAILURE records the error without stopping, so the test's own checks still run and
    // report.
    if (auto error = SetUpGame(play, options)) ADD_FAILURE() << *error;
    // The players' copies are read into a game prepared as the host's was, before its set-up.
    SeededRandom scratch(1), scratchLooks(2);
    // The blank game only needs preparing, so it gets a quiet display and throw-away random
    // sources that touch none of the host's streams.
    HeadlessTable quiet;
    Play blank(quiet, scratch, scratchLooks);
    blank.dataFolder = TYCORRA_DATA_DIR;
    if (auto error = PrepareGame(blank)) ADD_FAILURE() << *error;
    // The prepared state is copied out before blank and its display go out of scope.
    prepared_ = blank.state;
    host.Attach(play);
}

std::size_t NetworkTable::Join(const std::string& name, const std::string& code, int version) {
    // Remotes are held through unique_ptr so that each Remote keeps its address as the vector
    // grows; the Connect callback captures it by reference.
    remotes.push_back(std::make_unique<Remote>(prepared_));
    const std::size_t index = remotes.size() - 1;
    Remote& remote = *remotes.back();
    // If Connect gives no peer, no hello is sent, and the Remote stays in remotes with an empty
    // peer.
    remote.peer = host.Connect([&remote](const std::string& frame) { remote.player.Receive(frame); });
    if (remote.peer) SendBytes(index, *remote.player.HelloFrame(name, code, version));
    return index;
}

void NetworkTable::Rejoin(std::size_t index, const std::string& code) {
    Remote& remote = *remotes[index];
    // Replaces the session with a fresh one from the prepared state while the Remote keeps its
    // address; the earlier peer is not disconnected here.
    remote.player = net::PlayerSession(prepared_);
    remote.peer = host.Connect([&remote](const std::string& frame) { remote.player.Receive(frame); });
    // The name is fixed; only the code is chosen by the caller.
    if (remote.peer) SendBytes(index, *remote.player.HelloFrame("Whoever", code));
}

void NetworkTable::Send(std::size_t index, const net::Request& request) {
    SendBytes(index, *remotes[index]->player.RequestFrame(request));
}

void NetworkTable::SendBytes(std::size_t index, const std::string& bytes) {
    Remote& remote = *remotes[index];
    // The clock advances on every call, even one that delivers nothing because the remote has no
    // peer.
    nowMs += 50;
    if (remote.peer) host.Receive(*remote.peer, bytes, nowMs);
}

void NetworkTable::Drop(std::size_t index) {
    Remote& remote = *remotes[index];
    if (remote.peer) host.Disconnect(*remote.peer);
    // With the peer cleared, later sends to this remote are dropped and CopiesAgree skips it.
    remote.peer.reset();
}

::testing::AssertionResult NetworkTable::CopiesAgree() const {
    const std::string game = HostGame();
    for (std::size_t i = 0; i < remotes.size(); ++i) {
        const Remote& remote = *remotes[i];
        // Players who were dropped, or whose connection the host closed, are not compared.
        if (!remote.peer || !host.IsOpen(*remote.peer)) continue;
        if (!remote.player.Faults().empty())
            return ::testing::AssertionFailure() << "player " << i << ": " << remote.player.Faults().front();
        if (!remote.player.HasGame()) return ::testing::AssertionFailure() << "player " << i << " holds no game";
        // Games are compared as saved-game text, so any field the file holds counts as a
        // difference.
        if (WriteGame(remote.player.Game()) != game)
            return ::testing::AssertionFailure() << "player " << i << "'s copy differs from the host's game";
        // The log a player holds is the end of the host's: what was written since they joined, and the last
        // lines before.
        const std::vector<LogLine>& held = remote.player.Log();
        const std::vector<LogLine>& written = play.log.Lines();
        const auto same = [](const LogLine& a, const LogLine& b) { return a.text == b.text && a.colour == b.colour; };
        // The logs are walked from the end, so the held log must be a suffix of the host's; with
        // 10 host lines and 4 held, the 4 held lines must equal the host's last 4.
        if (held.size() > written.size() || !std::equal(held.rbegin(), held.rend(), written.rbegin(), same))
            return ::testing::AssertionFailure() << "player " << i << "'s log differs from the end of the host's";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tycorra::testing
