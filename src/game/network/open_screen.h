#pragma once
// An event screen that waits for a player who sits elsewhere: the one-step screens (a notice, the site
// offer) and the screens of several steps (court, car race, dice game, luck coin, salary, bond drawing).
// It takes the presses and texts of the seats that may give them, refuses the rest, and closes as the
// screen on the board would.

#include <optional>
#include <string>

#include "game/core/outcome.h"
#include "game/core/table.h"
#include "game/network/requests.h"

namespace tycorra::net {

class OpenScreen {
public:
    // A one-step screen: the first press of an offered button closes it.
    OpenScreen(const EventScreen& screen, Seat waitsFor);
    // A screen of several steps: it closes when its session does.
    OpenScreen(EventSession& session, Seat waitsFor);

    const EventScreen& View() const;
    bool Closed() const;
    // The seat whose answer closes the screen: the player whose turn it is.
    Seat WaitsFor() const { return waitsFor_; }
    // The button that closed a one-step screen.
    int Pressed() const { return pressed_; }

    Outcome<Done> Press(Seat sender, int button);
    Outcome<Done> Text(Seat sender, int field, const std::string& text, bool entered);
    // The seat is gone: its answer is the one the screen gives for it, as a table that answers for a
    // human gives it (a fixed choice that draws nothing), or the screen's timer where it has one.
    void AnswerForAbsent();

private:
    // The seat that may press the button or type in the field: a car race's rows belong to their players,
    // everything else to the seat the screen waits for.
    Seat ButtonOwner(int button) const;
    Seat FieldOwner(int field) const;

    const EventScreen* screen_ = nullptr;
    EventSession* session_ = nullptr;
    Seat waitsFor_;
    int pressed_ = -1;
};

}  // namespace tycorra::net
