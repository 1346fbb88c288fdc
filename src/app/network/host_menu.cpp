/*
 * Hosts a network game from the main menu. The new-game screens run first, then a loop of the
 * seats screen and the waiting screen around a NetworkHost that listens for the players. A refused
 * port deletes the host that never listened and opens the seats screen again with the marks kept.
 * Cancelling the waiting screen has the host leave with the cancellation notice. Accepting it
 * starts play.
 */
#include "app/network/host_menu.h"

#include "app/core/main_menu.h"
#include "app/core/program.h"
#include "app/core/screen_placement.h"
#include "app/network/host_game.h"
#include "app/network/host_seats_screen.h"
#include "app/network/host_waiting_screen.h"
#include "game/network/seat_marks.h"

namespace tycorra::app {

namespace {

constexpr char kCancelled[] = "The host has cancelled the game.";

// While the setup screens are open, message boxes are centred on the screen.
struct SetupScreensOpen {
    Program& program;
    explicit SetupScreensOpen(Program& p) : program(p) { program.SetupScreenOpened(); }
    ~SetupScreensOpen() { program.SetupScreenClosed(); }
};

}  // namespace

bool HostNetworkGameFromMenu(Program& program) {
    if (!program.SetUpNewGame()) return false;
    const State& game = program.GamePlay().state;
    if (net::SetUpForHallOfFame(game)) {
        program.ShowMessage(net::kHallOfFameNotOverNetwork);
        return false;
    }
    // Held until the function returns, so every return, early or not, marks the setup screens
    // closed again.
    SetupScreensOpen open(program);
    net::SeatMarks marks = net::DefaultSeatMarks(game);
    // A port another program holds sends the player back to the seats screen to choose another.
    for (;;) {
        // Each round builds a fresh seats screen from the marks kept so far and the port it stored
        // on its last OK, so after a refused port it reopens as the player left it.
        HostSeatsScreen seats(program, marks, program.Menu());
        PlaceScreen(program, seats, ScreenRole::SetUp);
        if (seats.exec() != QDialog::Accepted || program.Closing()) return false;
        marks = seats.Marks();
        auto* host = new NetworkHost(program, marks);
        if (auto refusal = host->Listen(seats.Port())) {
            delete host;
            program.ShowMessage(*refusal, "Network game");
            continue;
        }
        HostWaitingScreen waiting(program, *host, program.Menu());
        PlaceScreen(program, waiting, ScreenRole::SetUp);
        if (waiting.exec() != QDialog::Accepted || program.Closing()) {
            host->Leave(kCancelled);
            return false;
        }
        host->StartPlay();
        return true;
    }
}

}  // namespace tycorra::app
