/*
 * Maps each board square to its event and runs that event for the current player once the token
 * has landed. SquareEventOf asks CompanyOnSquare first and then looks the square up in a fixed
 * table of the squares without sites. LandingDispatch switches on the result: a company square
 * leads to a purchase offer or a visitor's fee, and every other square calls its own event
 * handler. With sound on, a short pause follows.
 */
#include "game/board/landing.h"

#include "game/events/bills.h"
#include "game/events/car_race.h"
#include "game/events/chance_cards.h"
#include "game/events/court.h"
#include "game/events/dice_game.h"
#include "game/events/luck_coin.h"
#include "game/events/mayor.h"
#include "game/events/robbery.h"
#include "game/events/vacation.h"
#include "game/finance/bonds.h"
#include "game/finance/sites_and_fees.h"
#include "game/market/dividends.h"
#include "game/market/insider.h"
#include "game/market/salary.h"

namespace tycorra {

namespace {
// Pairs a square number with its event, giving the table below a constexpr entry type.
struct EventSquare {
    Square square;
    SquareEvent event;
};
// Every square without a site, and what happens there.
constexpr EventSquare kEventSquares[] = {
    {Square{1}, SquareEvent::Mayor},         {Square{5}, SquareEvent::DiceGame},
    {Square{9}, SquareEvent::ChanceCard},    {Square{10}, SquareEvent::Court},
    {Square{11}, SquareEvent::Insider},      {Square{16}, SquareEvent::ChanceCard},
    {Square{17}, SquareEvent::ElectricityBill}, {Square{22}, SquareEvent::ShareDividend},
    {Square{23}, SquareEvent::Robbery},      {Square{24}, SquareEvent::Vacation},
    {Square{28}, SquareEvent::SalaryChange}, {Square{32}, SquareEvent::Insider},
    {Square{33}, SquareEvent::LuckCoin},     {Square{34}, SquareEvent::ChanceCard},
    {Square{39}, SquareEvent::CarRace},      {Square{40}, SquareEvent::WaterBill},
    {Square{45}, SquareEvent::BondDrawing},
};
}  // namespace

SquareEvent SquareEventOf(Square square) {
    // The company lookup comes first, so the table only has to list squares that hold no company.
    if (CompanyOnSquare(square) != kNoCompany) return SquareEvent::Company;
    for (const EventSquare& e : kEventSquares)
        if (e.square == square) return e.event;
    // A square that neither holds a company nor appears in the table does not fall back to a
    // default event; ThrowBadNumber is called with its number.
    ThrowBadNumber("event square", Number(square));
}

void LandingDispatch(Play& play) {
    Seat seat = play.Game().CurrentPlayer;
    const Square square = play.Player(seat).Position;
    switch (SquareEventOf(square)) {
        case SquareEvent::Company: {
            const CompanyId company = CompanyOnSquare(square);
            // Stored before either call because OfferSite and ChargeVisitor receive only play.
            play.Game().LandedCompany = company;
            const Seat owner = play.Company(company).Owner;
            // An owner equal to the current seat matches neither branch, so landing on one's own
            // site does nothing.
            if (owner == kNoSeat)
                OfferSite(play);
            else if (owner != seat)
                ChargeVisitor(play);
            break;
        }
        case SquareEvent::Mayor: MayorSquare(play); break;
        case SquareEvent::DiceGame: DiceGameSquare(play); break;
        case SquareEvent::ChanceCard: ChanceCardSquare(play); break;
        case SquareEvent::Court: CourtSquare(play); break;
        // Both bill squares share BillSquare, and only the Utility argument tells them apart.
        case SquareEvent::ElectricityBill: BillSquare(play, Utility::Electricity); break;
        case SquareEvent::Robbery: RobberySquare(play); break;
        case SquareEvent::Vacation: VacationSquare(play); break;
        case SquareEvent::LuckCoin: LuckCoinSquare(play); break;
        case SquareEvent::CarRace: CarRaceSquare(play); break;
        case SquareEvent::WaterBill: BillSquare(play, Utility::Water); break;
        case SquareEvent::Insider: InsiderSquare(play); break;
        case SquareEvent::ShareDividend: DividendSquare(play); break;
        case SquareEvent::SalaryChange: SalaryChangeSquare(play); break;
        case SquareEvent::BondDrawing: BondDrawing(play); break;
    }
    // This 200 ms pause follows every event, including an empty landing on one's own site, but
    // only with sound on.
    if (play.options.Sound) play.table.Wait(play, 200);
}

}  // namespace tycorra
