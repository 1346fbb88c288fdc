#pragma once
// The car race of square 39: three cars race from right to left, and every player still in the game may
// bet on one of them. A winning bet pays four times the stake, a losing one costs the stake. Computer
// players bet when the screen opens; humans type their stakes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/play.h"

namespace tycorra {

constexpr int kRaceStartX = 626;
constexpr int kRaceFinishX = 62;  // a car whose x falls below this has won
constexpr int kRaceTickMs = 30;
constexpr std::array<int, 3> kRaceRowY = {132, 167, 203};
constexpr std::array<const char*, 3> kCarColours = {"blue", "green", "red"};

struct Race {
    std::vector<std::array<int, 3>> ticks;  // the x of the blue, green and red car after each tick
    int winner = 0;                         // 1 blue, 2 green, 3 red
};

// Runs a whole race from the start: the speed grows 2% a tick; the three cars move in a random order
// and the race ends the moment one crosses the finish; then one car jumps 2 to 6 pixels further.
Race DriveRace(RandomSource& rnd);

// A computer player's bet on its cash (0 for cash of $200,000 or less): a tenth-step share of the cash's
// leading digits, halved to whole thousands until it is at most a quarter of the cash and below $1,000,000,000.
// The share draw is the one given; the car is drawn separately.
Money ComputerBet(Money cash, float shareDraw);

struct RaceRow {
    Seat seat = kNoSeat;
    int car = 0;  // 0 none, 1 blue, 2 green, 3 red
    Money bet;
    std::string stake;  // the stake box
    bool locked = false;
};

// The car race screen. Buttons: 0 drive and 1 OK, sharing one place; then three car pictures per row,
// button 2 + 3 x row + (car - 1). Lines: the rows' questions, then the result lines from the first row
// on. Input field i is row i's stake box. Caption: the headline once the race is over.
class CarRaceSession final : public EventSession {
public:
    static constexpr int kDrive = 0;
    static constexpr int kOk = 1;
    static int CarButton(int row, int car) { return 2 + 3 * row + (car - 1); }

    // Opening: the rows of the active players in seat order, and the computer players' bets.
    explicit CarRaceSession(Play& play);

    const EventScreen& View() const override { return view_; }
    bool Closed() const override { return closed_; }
    void Press(int button) override;
    // Only when no human is in the game: starts the race, and after it closes the screen.
    void TimerFired() override;
    std::optional<std::string> Enter(int field, const std::string& text) override;

    const std::vector<RaceRow>& Rows() const { return rows_; }
    const Race& Result() const { return race_; }

private:
    void Drive();
    void Settle();
    void Refresh();
    // The caption, the questions, the stakes and the results: what only a screen shows.
    void DrawTexts();
    bool Open(const RaceRow& row) const;  // a human's row that still takes a car and a stake

    Play& play_;
    EventScreen view_;
    std::vector<RaceRow> rows_;
    std::vector<std::string> results_;
    Race race_;
    bool humans_ = false;
    bool raced_ = false;
    bool closed_ = false;
};

// Square 39.
void CarRaceSquare(Play& play);

}  // namespace tycorra
