/*
 * Runs the car-race square through a session object that holds one row per active player. The
 * session takes each human's car and stake, drives a whole simulated race at once, and settles
 * every row's bet. The constructor fills the rows and places computer bets with ComputerBet, and
 * Press, Enter and TimerFired are the screen's inputs. Drive checks that every stake has a car,
 * locks the rows, computes the race with DriveRace, fills the animation and calls Settle. Refresh
 * rebuilds the car buttons after each change and redraws the texts only on a table that shows
 * screens.
 */
#include "game/events/car_race.h"

#include <cmath>

#include "game/core/format.h"
#include "game/core/setup.h"
#include "game/events/event_basics.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

const Money kLeastCashToBet = Money::FromWhole(200'000);
const Money kMostComputerBet = Money::FromWhole(999'999'999);

// An exponent of 0 gives 1.
std::int64_t PowerOfTen(int exponent) {
    std::int64_t p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

std::string StakeQuestion(const PlayerRecord& p) {
    // Zero or negative cash gets the refusal text instead of a range.
    if (p.Cash <= Money()) return "You have no money to bet!";
    return "How much money do you bet (0 - " + FormatDollars(p.Cash) + ")?";
}

}  // namespace

Race DriveRace(RandomSource& rnd) {
    Race race;
    // All cars start at kRaceStartX, and a move subtracts from x.
    std::array<int, 3> x = {kRaceStartX, kRaceStartX, kRaceStartX};
    float speed = 1.15f;
    auto crossed = [&](int car) {
        // Records the first car whose x falls below the finish; later cars are not checked once a
        // winner exists.
        if (x[static_cast<std::size_t>(car - 1)] >= kRaceFinishX) return false;
        race.winner = car;
        return true;
    };
    while (race.winner == 0) {
        // Starting at 1.15, the speed grows by 2% a tick, and by 4% once it is above 280.
        speed = static_cast<float>(speed * (speed > 280.0f ? 1.04 : 1.02));
        int first = DrawRange(rnd, 1, 3);
        // The drawn car goes first, then the other two in cyclic order; a draw of 3 gives {3,1,2}.
        // The coin below swaps the last two, so all six orders can occur.
        std::array<int, 3> order = {first, first % 3 + 1, (first + 1) % 3 + 1};
        if (Above(rnd.Draw(), 0.5)) std::swap(order[1], order[2]);
        for (int car : order) {
            int& pos = x[static_cast<std::size_t>(car - 1)];
            // The position stays an integer, rounded to the nearest after subtracting the current
            // speed.
            pos = static_cast<int>(std::nearbyint(pos - static_cast<double>(speed)));
            // Once a car crosses, the cars after it in the order do not move in that tick.
            if (crossed(car)) break;
        }
        // The jump happens only when nobody has crossed yet, and the jump itself can end the race.
        if (race.winner == 0) {
            int jumper = DrawRange(rnd, 1, 3);
            x[static_cast<std::size_t>(jumper - 1)] -= DrawRange(rnd, 2, 6);
            crossed(jumper);
        }
        // Every tick is recorded, the last included, so ticks.back() holds the winning position.
        race.ticks.push_back(x);
    }
    return race;
}

Money ComputerBet(Money cash, float shareDraw) {
    // Cash of $200,000 or less places no bet.
    if (cash <= kLeastCashToBet) return Money();
    // M is the place of the cash's leading digit and D the number of whole M's; the share is
    // 0.05 to 0.30 in steps of 0.01, from the draw rounded to one decimal.
    std::int64_t whole = cash.FloorWhole();
    int digits = static_cast<int>(std::to_string(whole).size());
    std::int64_t m = PowerOfTen(digits - 1);
    std::int64_t d = whole / m;
    // This is floor(25 × draw + 5.5), which gives 5 to 30 for a draw in [0, 1). For cash of
    // $3,456,789, m is 1,000,000 and d is 3; a draw of 0.4 gives 15 tenths and a bet of 10,000 × 3
    // × 15 = $450,000.
    std::int64_t tenths = static_cast<std::int64_t>(std::floor((shareDraw * 25.0 / 10 + 0.5) * 10 + 0.5));
    std::int64_t bet = m / 100 * d * tenths;
    // At most a quarter of the cash (whole dollars compare the same as the cash with its cents).
    while (bet * 4 > whole || Money::FromWhole(bet) > kMostComputerBet) bet = bet / 2 / 1000 * 1000;
    return Money::FromWhole(bet);
}

CarRaceSession::CarRaceSession(Play& play) : play_(play) {
    view_.name = screen_names::kCarRace;
    view_.picture = "forms/carrace";
    bool computerBet = false;
    // Rows exist only for active seats, in seat order, so a row index is not a seat number.
    for (Seat s : SeatsUpTo(play.Game().PlayerCount)) {
        if (!play.IsActive(s)) continue;
        const PlayerRecord& p = play.Player(s);
        RaceRow row;
        row.seat = s;
        if (p.Status == PlayerStatus::Human) {
            humans_ = true;
        } else if (p.Cash > kLeastCashToBet) {
            row.car = DrawRange(play.rnd, 1, 3);
            row.bet = ComputerBet(p.Cash, play.Draw());
            row.stake = FormatAmount(row.bet);
            // Computer rows and humans' rows without cash to bet are locked, so Open refuses their
            // cars and stake boxes.
            row.locked = computerBet = true;
        } else {
            row.stake = "-";
            row.locked = true;
        }
        rows_.push_back(row);
    }
    // Drive appears when a human can still bet or a computer has bet; otherwise only OK is
    // offered.
    const bool drive = humans_ || computerBet;
    view_.buttons = {ScreenButton{"Drive", true, drive}, ScreenButton{"OK", true, !drive}};
    view_.computerAnswer = kDrive;
    // A table of computers only drives on its own after 1500 ms.
    view_.computerDelayMs = humans_ ? 0 : 1500;
    // The keys close the screen once the race is over; drive takes a click.
    view_.keys = ClosingKeys(kOk);
    Refresh();
}

bool CarRaceSession::Open(const RaceRow& row) const {
    // A row is open only for a human before the race who still has cash above 0.
    return !row.locked && play_.Player(row.seat).Cash > Money();
}

void CarRaceSession::Refresh() {
    // Keeps drive and OK and rebuilds three car pictures per row, so button indices always follow
    // CarButton.
    view_.buttons.resize(2);
    for (const RaceRow& row : rows_) {
        for (int car = 1; car <= 3; ++car) {
            ScreenButton picture{kCarColours[static_cast<std::size_t>(car - 1)], Open(row)};
            picture.selected = row.car == car;
            view_.buttons.push_back(picture);
        }
    }
    if (play_.table.ShowsScreens()) DrawTexts();
}

void CarRaceSession::DrawTexts() {
    view_.caption.clear();
    if (raced_)
        view_.caption = std::string("The race was won\nby the ") +
                        kCarColours[static_cast<std::size_t>(race_.winner - 1)] + " car!";
    view_.lines.clear();
    view_.fields.clear();
    for (const RaceRow& row : rows_) {
        const PlayerRecord& p = play_.Player(row.seat);
        view_.lines.push_back("On which car does " + p.Name + " bet?");
        view_.fields.push_back(InputField{StakeQuestion(p), row.stake, Open(row), 0, true});
    }
    // results_ gets lines only for rows that chose the winning car or lost a bet, in row order.
    // The padding makes the result lines as many as the rows.
    for (std::size_t i = 0; i < rows_.size(); ++i) view_.lines.push_back(i < results_.size() ? results_[i] : "");
}

void CarRaceSession::Press(int button) {
    if (!CanPress(view_, button)) return;
    if (button == kDrive) return Drive();
    if (button == kOk) {
        PlaySound(play_, Sound::Click);
        closed_ = true;
        return;
    }
    // For example, button 7 gives row (7-2)/3 = 1 and car (7-2)%3+1 = 3.
    RaceRow& row = rows_[static_cast<std::size_t>((button - 2) / 3)];
    row.car = (button - 2) % 3 + 1;
    Refresh();
}

void CarRaceSession::TimerFired() {
    // A computer-only table uses the timer twice: the first firing drives, and the second closes
    // the screen.
    if (!raced_) return Drive();
    PlaySound(play_, Sound::Click);
    closed_ = true;
}

std::optional<std::string> CarRaceSession::Enter(int field, const std::string& text) {
    // Out-of-range fields and locked rows accept nothing, and no refusal text is returned.
    if (field < 0 || field >= static_cast<int>(rows_.size())) return std::nullopt;
    RaceRow& row = rows_[static_cast<std::size_t>(field)];
    if (!Open(row)) return std::nullopt;
    const PlayerRecord& p = play_.Player(row.seat);
    // A stake too large for the currency is refused like any stake the cash does not cover.
    std::optional<Money> stake = ReadTypedAmount(text);
    // A refusal shows the message and also returns its text; nullopt means the stake was taken.
    if (!stake || *stake > p.Cash) {
        std::string refusal = p.Name + " doesn't have that money to bet.";
        ShowMessage(play_, refusal);
        return refusal;
    }
    row.bet = *stake;
    row.stake = text.empty() ? "" : FormatAmount(row.bet);
    Refresh();
    return std::nullopt;
}

void CarRaceSession::Drive() {
    for (const RaceRow& row : rows_) {
        // A stake without a car stops the drive before anything is locked, so the player can still
        // choose a car.
        if (row.bet > Money() && row.car == 0) {
            ShowMessage(play_, play_.Player(row.seat).Name + " hasn't chosen any car to win.");
            return;
        }
    }
    // Locking every row before Refresh turns off all car buttons and stake boxes for the rest of
    // the screen.
    for (RaceRow& row : rows_) row.locked = true;
    PlaySound(play_, Sound::CarRace);
    race_ = DriveRace(play_.rnd);
    raced_ = true;
    // A table that shows nothing gets the race's length without the cars' places.
    const bool shown = play_.table.ShowsScreens();
    view_.animation.clear();
    view_.animation.reserve(race_.ticks.size());
    for (const auto& tick : race_.ticks)
        view_.animation.push_back(AnimationFrame{kRaceTickMs, shown ? std::vector<int>{tick[0], tick[1], tick[2]} : std::vector<int>{}});
    Settle();
    // Refresh keeps the first two buttons, so the kDrive and kOk indices stay valid here.
    view_.buttons[kDrive].visible = false;
    view_.buttons[kOk].visible = true;
    view_.computerAnswer = kOk;
    view_.computerDelayMs = humans_ ? 0 : 2000;
    Refresh();
}

void CarRaceSession::Settle() {
    for (const RaceRow& row : rows_) {
        PlayerRecord& p = play_.Player(row.seat);
        // Rows on the winning car without a bet get the "didn't bet anything" line.
        if (row.car == race_.winner) {
            results_.push_back(row.bet > Money() ? p.Name + " won \n" + FormatDollars(row.bet * 4)
                                                 : p.Name + " didn't bet anything!");
            // The stake is never taken from the cash, so the cash grows by three times the bet,
            // while the line names four times it.
            Receive(p, row.bet * 3);
        } else if (row.bet > Money()) {
            results_.push_back(p.Name + " lost \n" + FormatDollars(row.bet));
            // A row with no bet on a losing car gets no result line and no payment.
            Pay(p, row.bet);
        }
    }
    play_.table.Redraw(play_, Redraw::Panels);
}

void CarRaceSquare(Play& play) {
    CarRaceSession race(play);
    play.table.RunEventSession(play, race);
}

}  // namespace tycorra
