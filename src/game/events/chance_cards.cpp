/*
 * Draws, shows and applies the chance cards. DrawChanceCard draws a card number from 1 to 13 and a
 * wealth scale, then lets MakeChanceCard build the card; it draws again whenever the card cannot
 * apply to the current player. ChanceCardSquare shows the card's text on an OK screen, and
 * ApplyChanceCard then moves the money according to the card's kind. Most amounts are whole
 * dollars multiplied by the scale from WealthFactor.
 */
#include "game/events/chance_cards.h"

#include <cmath>

#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

Money Whole(std::int64_t dollars) { return Money::FromWhole(dollars); }

std::string Gifts(const Play& play, Money amount, Money total) {
    std::string text =
        "You are feeling generous and give away " + FormatDollars(amount) + "\nto each one of your competitors.";
    // With fewer than three active players there is only one competitor, so the total line is left
    // out.
    if (play.Game().ActivePlayerCount < 3) return text;
    // An amount above $1,000,000,000 is followed by one line break instead of a blank line.
    text += amount > Whole(1'000'000'000) ? "\n" : "\n\n";
    return text + "This costs you\n" + FormatDollars(total) + ".";
}

}  // namespace

// Fills card and returns true, or returns false when the card cannot apply. This happens for gifts
// whose total exceeds the cash, and for repairs or a fire that would cost nothing. Any number
// outside 1 to 12 gives the parking fine.
bool MakeChanceCard(Play& play, int number, int scale, ChanceCard& card) {
    const PlayerRecord& p = play.Current();
    const std::int64_t s = scale;
    // Resetting the card keeps fields from a rejected attempt, such as total, out of the next one.
    card = ChanceCard{};
    card.number = number;
    card.kind = CardKind::Receives;
    // Each case makes its own draws, so the number of draws taken from play.rnd depends on the
    // card.
    auto k = [&](int low, int high) { return static_cast<std::int64_t>(DrawRange(play.rnd, low, high)); };
    switch (number) {
        case 1:
            // For example, scale 2 and a draw of 3 give 2 × 3 × 150,000 = $900,000.
            card.amount = Whole(s * k(1, 5) * 150'000);
            card.text = "You have bought yourself an old mattress, which turned out to contain " +
                        FormatDollars(card.amount) + ".";
            break;
        case 2:
            card.amount = Whole(s * k(1, 5) * 100'000);
            card.text = "You have won " + FormatDollars(card.amount) + " in an entertainment show!";
            break;
        case 3:
            card.amount = Whole(s * k(1, 3) * 150'000);
            card.text = "The bank has found errors in\nthe interest calculations,\nso now you get back\n" +
                        FormatDollars(card.amount) + ".";
            break;
        case 4:
            card.amount = Whole(s * k(5, 14) * 100'000);
            card.text = "You have found an\nantique wallet, which you sell for " + FormatDollars(card.amount) + ".";
            break;
        case 5:
            card.amount = Whole(s * k(5, 14) * 100'000);
            card.text = "Your new book about\nsmall and large businesses\nhas become a huge success!\n\nYou cash in\n" +
                        FormatDollars(card.amount) + ".";
            break;
        case 6:
            card.kind = CardKind::EveryoneGives;
            card.amount = Whole(s * k(1, 5) * 100'000);
            card.text =
                "Happy Birthday!\n\nYour competitors and the bank each give you\n" + FormatDollars(card.amount) + ".";
            break;
        case 7: {
            // The grandmother draw is taken before the amount draw, and it doubles the per-step
            // amount.
            bool grandmother = Above(play.Draw(), 0.6);
            card.amount = Whole(s * k(5, 19) * (grandmother ? 200'000 : 100'000));
            card.text = "You have inherited " + FormatDollars(card.amount) +
                        (grandmother ? "\nfrom your great great great\ngrandmother."
                                     : "\nfrom your great great\ngrandfather.");
            break;
        }
        case 8:
            card.kind = CardKind::GivesEach;
            card.amount = Whole(s * k(5, 9) * 100'000);
            // For example, 4 active players and $600,000 each give a total of $1,800,000.
            card.total = card.amount * (play.Game().ActivePlayerCount - 1);
            // Cash below the total rejects the card, and DrawChanceCard draws again.
            if (p.Cash < card.total) return false;
            card.text = Gifts(play, card.amount, card.total);
            break;
        case 9:
            card.kind = CardKind::Pays;
            card.amount = WholePercentOf(p.Cash, 5);
            card.text = "Raised fortune tax!\nYou must pay 5%\nof your cash capital.\n\nThis costs you\n" +
                        FormatDollars(card.amount) + ".";
            break;
        case 10:
            card.kind = CardKind::Pays;
            // The multiplication happens before the integer halving. Scale 1, 6 buildings and a
            // draw of 4 give 6 × 20,000 / 2 = $60,000.
            card.amount = Whole(s * p.BuildingCount * (k(3, 5) * 5000) / 2);
            if (card.amount == Money()) return false;
            card.text = "Some of your buildings\nare very old and need repairs,\nwhich costs you \n" +
                        FormatDollars(card.amount) + ".";
            break;
        case 11: {
            card.kind = CardKind::Pays;
            // For example, a draw of 5 at scale 1 gives 125,000 per building. With 6 buildings, 6
            // × 10 / 100 = 0.6, so the fire costs $75,000.
            double perBuilding = static_cast<double>(k(5, 9)) * 50'000.0 * static_cast<double>(s) / 2;
            // The floor keeps whole dollars. A player without buildings gets 0 here, and the card
            // is rejected.
            card.amount = Money::FromDouble(std::floor(p.BuildingCount * 10 / 100.0 * perBuilding));
            if (card.amount == Money()) return false;
            card.text =
                "Fire in some\nof your buildings!\n\nRe-building them costs you " + FormatDollars(card.amount) + ".";
            break;
        }
        case 12:
            card.kind = CardKind::Pays;
            card.amount = Whole(s * k(1, 3) * 100'000);
            card.text = "You have been in a fight!\n\nHospital bill ends up as\n" + FormatDollars(card.amount) + ".";
            break;
        default:
            card.kind = CardKind::Pays;
            card.amount = Whole(s * k(1, 5) * 150'000);
            card.text =
                "You have done some \"bad\" parking lately\n\nPay " + FormatDollars(card.amount) + " in parking fines.";
            break;
    }
    return true;
}

ChanceCard DrawChanceCard(Play& play) {
    ChanceCard card;
    for (;;) {
        // The number is drawn before the scale on every attempt.
        int number = DrawRange(play.rnd, 1, 13);
        int scale = WealthFactor(AverageFortune(play.state));
        if (MakeChanceCard(play, number, scale, card)) return card;
    }
}

void ApplyChanceCard(Play& play, const ChanceCard& card) {
    const Seat seat = play.Game().CurrentPlayer;
    PlayerRecord& p = play.Player(seat);
    switch (card.kind) {
        case CardKind::Receives:
            Receive(p, card.amount);
            break;
        case CardKind::EveryoneGives:
            // The player receives the amount once per active player, which counts the bank along
            // with the competitors. Each other active seat is then charged the amount.
            Receive(p, card.amount * play.Game().ActivePlayerCount);
            for (Seat s : SeatsUpTo(play.Game().PlayerCount)) {
                if (s == seat || !play.IsActive(s)) continue;
                ChargeExpense(play, s, card.amount, kPurchaseRerating);
            }
            break;
        case CardKind::GivesEach:
            // The whole total fixed at the draw is charged first, then each active competitor
            // receives the amount.
            ChargeExpense(play, seat, card.total, kPurchaseRerating);
            for (Seat s : SeatsUpTo(play.Game().PlayerCount)) {
                if (s == seat || !play.IsActive(s)) continue;
                Receive(play.Player(s), card.amount);
            }
            break;
        case CardKind::Pays:
            ChargeExpense(play, seat, card.amount, kPurchaseRerating);
            break;
    }
    play.table.Redraw(play, Redraw::Panels);
}

void ChanceCardSquare(Play& play) {
    ChanceCard card = DrawChanceCard(play);
    EventScreen screen;
    screen.name = screen_names::kChanceCard;
    screen.picture = "illustr/tycocard";
    screen.caption = "Tycorra card";
    screen.lines = {card.text};
    screen.openingSound = Sound::ChanceCard;
    ShowOkScreen(play, screen, 4000);
    // The money moves only after the OK screen has been shown, so the panels redraw with the new
    // figures.
    ApplyChanceCard(play, card);
}

}  // namespace tycorra
