/*
 * Charges the utility bills of squares 17 and 40. DrawBill draws a per-building unit price and
 * multiplies it by the current player's building count and by the factor of the wealth line that
 * the table's average fortune falls in. BillSquare shows the bill on an OK screen, and PayBill
 * then charges it. The cost line shows the line's fixed perBuilding figure, not the drawn unit.
 */
#include "game/events/bills.h"

#include <array>

#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

// averageAbove is a strict lower bound on the average fortune, and factor multiplies the drawn
// bill. perBuilding is only the figure shown on the cost line.
struct BillScale {
    double averageAbove;
    int factor;
    std::int64_t perBuilding;
};

// The first line whose threshold the average fortune passes; the last line holds always.
constexpr std::array<BillScale, 6> kElectricity{{
    {100'000'000'000.0, 200, 10'000'000},
    {10'000'000'000.0, 50, 2'500'000},
    {5'000'000'000.0, 10, 500'000},
    {1'000'000'000.0, 5, 250'000},
    {500'000'000.0, 2, 100'000},
    {-1e300, 1, 50'000},
}};
// Water uses the same thresholds as electricity, with its own factors and per-building figures.
constexpr std::array<BillScale, 6> kWater{{
    {100'000'000'000.0, 400, 80'000'000},
    {10'000'000'000.0, 50, 10'000'000},
    {5'000'000'000.0, 10, 2'000'000},
    {1'000'000'000.0, 5, 1'000'000},
    {500'000'000.0, 2, 400'000},
    {-1e300, 1, 200'000},
}};

// Returns the first line whose threshold the average exceeds. The -1e300 line catches any finite
// average; a NaN average fails every comparison and also ends on the last line.
const BillScale& ScaleFor(Utility utility, double average) {
    const auto& table = utility == Utility::Electricity ? kElectricity : kWater;
    for (const BillScale& line : table)
        if (average > line.averageAbove) return line;
    return table.back();
}

}  // namespace

Bill DrawBill(Play& play, Utility utility) {
    const PlayerRecord& p = play.Current();
    // 25,000 to 75,000 for electricity, 100,000 to 300,000 for water, per building.
    std::int64_t unit = utility == Utility::Electricity ? DrawRange(play.rnd, 5, 15) * std::int64_t{5000}
                                                        : DrawRange(play.rnd, 10, 30) * std::int64_t{10'000};
    const BillScale& scale = ScaleFor(utility, AverageFortune(play.state));
    // For example, an electricity draw of 10 gives a unit of 50,000. With 4 buildings and an
    // average of 2,000,000,000, the factor is 5, so the bill is 50,000 × 4 × 5 = $1,000,000 and
    // the cost line shows $250,000.
    return Bill{Money::FromWhole(unit * p.BuildingCount * scale.factor), Money::FromWhole(scale.perBuilding)};
}

std::string CostLine(const Bill& bill) { return "Cost:  ~ " + FormatDollars(bill.perBuilding) + "/building"; }

void PayBill(Play& play, const Bill& bill) {
    // The seat is taken from the game record before the charge, so it names the player whose turn
    // showed the bill.
    const Seat seat = play.Game().CurrentPlayer;
    ChargeExpense(play, seat, bill.amount, kPurchaseRerating);
    play.table.Redraw(play, Redraw::Panels);
}

void BillSquare(Play& play, Utility utility) {
    Bill bill = DrawBill(play, utility);
    const bool power = utility == Utility::Electricity;
    EventScreen screen;
    screen.name = power ? screen_names::kElectricityBill : screen_names::kWaterBill;
    screen.picture = power ? "illustr/el" : "illustr/h2o";
    screen.caption = power ? "The power plant" : "The water plant";
    screen.lines = {power ? "It's time to pay for your buildings' electrical consumption!"
                          : "It's time to pay for your buildings' water consumption!",
                    CostLine(bill), "Pay " + FormatDollars(bill.amount)};
    screen.openingSound = power ? Sound::ElectricityBill : Sound::WaterBill;
    ShowOkScreen(play, screen, power ? 4000 : 4200);
    // The payment follows the screen, so it happens once the OK screen is done.
    PayBill(play, bill);
}

}  // namespace tycorra
