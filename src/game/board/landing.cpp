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

SquareEvent SquareEventOf(Square square) {
    if (CompanyOnSquare(square) != 0) return SquareEvent::Company;
    switch (square) {
        case 1: return SquareEvent::Mayor;
        case 5: return SquareEvent::DiceGame;
        case 9:
        case 16:
        case 34: return SquareEvent::ChanceCard;
        case 10: return SquareEvent::Court;
        case 11:
        case 32: return SquareEvent::Insider;
        case 17: return SquareEvent::ElectricityBill;
        case 22: return SquareEvent::ShareDividend;
        case 23: return SquareEvent::Robbery;
        case 24: return SquareEvent::Vacation;
        case 28: return SquareEvent::SalaryChange;
        case 33: return SquareEvent::LuckCoin;
        case 39: return SquareEvent::CarRace;
        case 40: return SquareEvent::WaterBill;
        default: return SquareEvent::BondDrawing;  // square 45
    }
}

void LandingDispatch(Play& play) {
    Seat seat = play.Game().CurrentPlayer;
    const Square square = play.Player(seat).Position;
    switch (SquareEventOf(square)) {
        case SquareEvent::Company: {
            const CompanyId company = CompanyOnSquare(square);
            play.Game().LandedCompany = company;
            const Seat owner = play.Company(company).Owner;
            if (owner == 0)
                OfferSite(play);
            else if (owner != seat)
                ChargeVisitor(play);
            break;
        }
        case SquareEvent::Mayor: MayorSquare(play); break;
        case SquareEvent::DiceGame: DiceGameSquare(play); break;
        case SquareEvent::ChanceCard: ChanceCardSquare(play); break;
        case SquareEvent::Court: CourtSquare(play); break;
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
        default:
            // Each square's event is opened here as it is built.
            break;
    }
    if (play.options.Sound) play.table.Wait(play, 200);
}

}  // namespace tycorra
