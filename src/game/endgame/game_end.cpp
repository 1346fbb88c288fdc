#include "game/endgame/game_end.h"

#include <cmath>

#include "game/board/turn.h"
#include "game/endgame/game_over.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

bool TargetReached(const State& state) {
    Money target;
    if (!WinTargetOf(state.game, target)) return false;
    for (Seat s : AllSeats())
        if (state.IsActive(s) && state.Player(s).Fortune >= target) return true;
    return false;
}

// The lowest seat with a negative fortune, 0 when nobody is bankrupt.
Seat FirstBankrupt(const State& state) {
    for (Seat s : AllSeats())
        if (state.IsActive(s) && state.Player(s).Fortune < Money()) return s;
    return kNoSeat;
}

bool AnyHumanLeft(const State& state) {
    for (Seat s : AllSeats())
        if (state.Player(s).Status == PlayerStatus::Human) return true;
    return false;
}

bool EndTheGame(Play& play, GameEnding ending) {
    RunGameOver(play, ending);
    play.table.CloseBusinessScreens(play);
    return false;
}

// The company returns to the market bare, and its share falls by 10%, softened by up to 5%.
void FreeCompany(Play& play, CompanyId company) {
    CompanyRecord& c = play.Company(company);
    c.Owner = kNoSeat;
    c.Infrastructure = {};
    c.MainBuilding = 0;
    play.state.Group(GroupOf(company)).Built = {};
    play.table.Redraw(play, Redraw::Sites);
    const double price = c.SharePrice.ToDouble();
    const double r = play.Draw();
    c.PriceChange = Money::FromDouble(std::floor(r * (price / 100 * 5) + 1) - std::floor(price / 100 * 10));
    ApplyShareEvent(play, company);
}

}  // namespace

bool WinTargetOf(const GameRecord& game, Money& target) {
    switch (game.GameType) {
        case GameType::FirstToTycorra:
            target = kTycorraFortune;
            return true;
        case GameType::FirstToAmount:
            target = game.TargetAmount;
            return true;
        case GameType::UntilAllBankrupt:
            target = kUltimateFortune;
            return true;
        default:
            return false;
    }
}

std::string BankruptcyNotice(const std::string& name) {
    return name +
           " is bankrupt!!\r\n\r\nYou have no possibility of paying your debts or your assets have decreased in "
           "value. Either way, your debts exceed your assets, which makes you bankrupt. Continue...";
}

std::string BankruptcyClaim(const std::string& name) {
    return name + " is bankrupt!!\r\n\r\nThe Tycorra bank claims all eventual assets.";
}

bool PlayGoesOn(Play& play) {
    GameRecord& g = play.Game();
    if (TargetReached(play.state)) {
        play.table.Redraw(play, Redraw::Panels);
        // Only a win of types 1 and 2 may be played on (the winner screen offers it), and then without a
        // limit but the last one.
        if (!RunGameOver(play, GameEnding::Won)) {
            play.table.CloseBusinessScreens(play);
            return false;
        }
        g.GameType = GameType::UntilAllBankrupt;
    }

    const Seat bankrupt = FirstBankrupt(play.state);
    if (bankrupt == kNoSeat) return true;
    play.table.Redraw(play, Redraw::Panels);
    g.ActivePlayerCount -= 1;
    const std::string name = play.Player(bankrupt).Name;
    ShowMessage(play, BankruptcyNotice(name));
    ShowMessage(play, BankruptcyClaim(name));
    if (g.ActivePlayerCount <= 1) return EndTheGame(play, GameEnding::LastPlayerStanding);

    const bool wasCurrent = bankrupt == g.CurrentPlayer;
    RemoveBankruptPlayer(play, bankrupt);
    // With no human left the computer players do not play on by themselves.
    if (!AnyHumanLeft(play.state)) return EndTheGame(play, GameEnding::OnlyComputersLeft);
    return !wasCurrent;
}

void RemoveBankruptPlayer(Play& play, Seat seat) {
    GameRecord& g = play.Game();
    const bool wasCurrent = seat == g.CurrentPlayer;
    PlayerRecord& p = play.Player(seat);
    const std::string name = p.Name;
    const std::int32_t colour = p.Colour;
    const PlayerStatus statusAtStart = p.StatusAtStart;
    const std::int32_t historyLength = p.HistoryLength;
    // Everything but the name, the colour and the history (the diagrams still show the seat) goes.
    p = PlayerRecord{};
    p.Status = PlayerStatus::Out;
    p.StatusAtStart = statusAtStart;
    p.Name = name;
    p.Colour = colour;
    p.HistoryLength = historyLength;
    if (g.Mayor == seat) g.Mayor = kNoSeat;

    for (CompanyId c : AllCompanies())
        if (play.Company(c).Owner == seat) FreeCompany(play, c);
    auto& holdings = play.state.holdings;
    for (CompanyId c : AllCompanies()) {
        holdings.Shares(seat, c) = Quantity();
        holdings.ShareCost(seat, c) = Money();
    }
    BondsRecord& bonds = play.state.bonds;
    for (BondLoan loan : AllBondLoans())
        for (int serial = 0; serial < kBondSerials && bonds.SeriesHeld(loan, seat) > 0; ++serial)
            if (bonds.Owner(loan, serial) == seat) bonds.SetOwner(loan, serial, kNoSeat);

    // The token leaves the board, and with it the prison picture if nobody else is in prison.
    play.table.Redraw(play, Redraw::Panels);
    play.table.Redraw(play, Redraw::Tokens);

    g.PlayerCount = 0;
    for (Seat s : AllSeats())
        if (play.IsActive(s)) g.PlayerCount = static_cast<std::int16_t>(Number(s));

    if (AnyHumanLeft(play.state) && wasCurrent) {
        HandOver(play, NextPlayer(play.state));
    }
}

}  // namespace tycorra
