/*
 * Runs the vacation square: it draws the trip and its cost, shows them, and charges the cost with
 * the leisure re-rating once OK is pressed.
 */
#include "game/events/vacation.h"

#include <cmath>

#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/finance/fortune.h"

namespace tycorra {

Vacation DrawVacation(Play& play) {
    // k is 1..101, the nearest whole number with halves to even.
    int k = static_cast<int>(std::nearbyint(100.0 * play.Draw() + 1));
    Vacation trip;
    int base;  // in units of $10,000
    // A k of 1..49 picks the weekend trip, 50..84 the cruise, and 85..101 the world trip.
    if (k < 50) {
        trip.sentence = " is taking a weekend trip with colleagues after some successful business.";
        base = DrawRange(play.rnd, 20, 29);
    } else if (k < 85) {
        trip.sentence = " is going on a luxurious West Indian cruise with friends!";
        base = DrawRange(play.rnd, 40, 59);
    } else {
        trip.sentence = " decides to travel a couple of laps around the world with relatives...";
        base = DrawRange(play.rnd, 80, 99);
    }
    // For example, a base of 45 at a wealth factor of 10 gives 45 x $10,000 x 10 = $4,500,000.
    trip.amount = Money::FromWhole(std::int64_t{base} * 10'000 * WealthFactor(AverageFortune(play.state)));
    return trip;
}

void PayVacation(Play& play, const Vacation& trip) {
    const Seat seat = play.Game().CurrentPlayer;
    // Unlike the robbery, the cost goes through ChargeExpense with the leisure re-rating.
    ChargeExpense(play, seat, trip.amount, kLeisureRerating);
    play.table.Redraw(play, Redraw::Panels);
}

void VacationSquare(Play& play) {
    Vacation trip = DrawVacation(play);
    EventScreen screen;
    screen.name = screen_names::kVacation;
    screen.picture = "illustr/vacation";
    screen.caption = "Luxurious vacation";
    screen.lines = {play.Current().Name + trip.sentence, "The trip costs " + FormatDollars(trip.amount)};
    screen.openingSound = Sound::Vacation;
    ShowOkScreen(play, screen, 4000);
    PayVacation(play, trip);
}

}  // namespace tycorra
