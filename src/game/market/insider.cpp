/*
 * Handles the insider square: it creates a news item and shows its trimmed text on an event
 * screen. A human may open the stock exchange from that screen as often as wanted, coming back to
 * the text each time. For a computer player only the notice is shown, and the player then trades.
 * Bad news leads to a partial sale sized by SaleWillingness; good news leads to a purchase whose
 * budget comes from InsiderBudget. Every random choice draws from play, so the order of draws
 * fixes the outcome.
 */
#include "game/market/insider.h"

#include <cmath>
#include <string>

#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/market/market_math.h"
#include "game/market/news.h"
#include "game/market/stock_trading.h"

namespace tycorra {

namespace {

// A computer player's screen waits the trade delay plus the OK delay, 2300 ms in all.
constexpr int kComputerTradeMs = 2200;
constexpr int kComputerOkMs = 100;

// Counts only the seats up to the current player count whose status is Human.
int HumanCount(const Play& play) {
    int humans = 0;
    for (Seat seat : SeatsUpTo(play.Game().PlayerCount))
        if (play.Player(seat).Status == PlayerStatus::Human) ++humans;
    return humans;
}

std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Button 0 is OK, with its flag set to !computer; a computer player answers 0 by itself. The stock
// exchange button, when added, is index 1.
EventScreen InsiderScreen(const Play& play, const std::vector<std::string>& lines, bool withStockExchange, bool opening) {
    const bool computer = play.IsComputer(play.Game().CurrentPlayer);
    EventScreen screen;
    screen.name = screen_names::kInsider;
    screen.picture = "illustr/insider";
    screen.caption = "Insider Information";
    screen.lines = lines;
    screen.buttons = {{"OK", !computer}};
    if (withStockExchange) screen.buttons.push_back({"Stock exchange", true});
    screen.computerAnswer = 0;
    screen.keys = ClosingKeys(0);
    screen.computerDelayMs = computer ? kComputerTradeMs + kComputerOkMs : 0;
    // The opening sound plays only when the caller marks this as the first screen of the square.
    screen.openingSound = opening ? Sound::Insider : Sound::None;
    return screen;
}

// [n..m]: Int(u x (m - n + 1)) + n.
int Jitter(Play& play, int n, int m) { return DrawRange(play.rnd, n, m); }

// How much of the holding a computer player is willing to sell on bad news; 0 for no sale.
int SaleWillingness(Play& play, int e, int p) {
    // e is the news effect in percent and p its probability, and the single draw b serves every
    // test. Tests run in order, and the first to pass gives the share of the holding. Example:
    // with e = -5 the effect jitter gives -7..-4, always below -3, so the first test passes and
    // the result is 20 whatever b and p are.
    const float b = play.Draw();
    // Every jitter of a test is drawn, as written, before the test is decided.
    auto test = [&](bool chance, int pn, int pm, int pOver, int en, int em, int eUnder, bool orEffect) {
        const bool pOk = p + Jitter(play, pn, pm) > pOver;
        const bool eOk = e + Jitter(play, en, em) < eUnder;
        return orEffect ? (chance && pOk) || eOk : chance && pOk && eOk;
    };
    if (test(Above(b, 0.95), -10, 9, 80, -2, 1, -3, true)) return 20;
    if (test(Above(b, 0.94), -10, 9, 60, -2, 1, -4, true)) return 40;
    if (test(Above(b, 0.9), -8, 7, 40, -2, 1, -6, false)) return 60;
    if (test(Above(b, 0.7), -5, 4, 20, -3, 2, -8, false)) return 80;
    // Here the jitter is drawn only when b is above 0.4, because && stops early.
    if (Above(b, 0.4) && e + Jitter(play, -4, 3) < -10) return 60;
    if (Above(b, 0.97)) return 50;
    return 0;
}

enum class Purchase { None, Normal, Strong };

// Mirrors SaleWillingness for good news, with the effect tests turned upward; only the first test
// gives Strong. The || chain stops at the first passing test, so later tests draw no jitters.
Purchase PurchaseKind(Play& play, int e, int p) {
    const float b = play.Draw();
    auto test = [&](bool chance, int pn, int pm, int pOver, int en, int em, int eOver, bool orEffect) {
        const bool pOk = p + Jitter(play, pn, pm) > pOver;
        const bool eOk = e + Jitter(play, en, em) > eOver;
        return orEffect ? (chance && pOk) || eOk : chance && pOk && eOk;
    };
    if (test(Above(b, 0.95), -10, 9, 80, -2, 1, 3, true)) return Purchase::Strong;
    if (test(Above(b, 0.94), -10, 9, 60, -2, 1, 4, true) || test(Above(b, 0.5), -8, 7, 40, -2, 1, 6, false) ||
        test(Above(b, 0.25), -5, 4, 20, -3, 2, 8, false) || (Above(b, 0.4) && e + Jitter(play, -4, 3) > 10) || Above(b, 0.97))
        return Purchase::Normal;
    return Purchase::None;
}

// Int(Int(Int(budget / divisor) / 1000) x 1000): a smaller budget in whole thousands.
std::int64_t Shrink(std::int64_t budget, std::int64_t divisor) { return DivideFloor(DivideFloor(budget, divisor), 1000) * 1000; }

// Keeps the three leading digits of a share count: 123,456 becomes 123,000.
std::int64_t ThreeLeadingDigits(std::int64_t q) {
    // With fewer than four digits t stays 1 and q is unchanged.
    const int digits = WrittenWidth(q);
    std::int64_t t = 1;
    for (int i = 3; i < digits; ++i) t *= 10;
    return DivideFloor(q, t) * t;
}

void ReportTrade(Play& play, const std::string& text, MessageSwitch sw) {
    LogEntry(play, text);
    if (!play.options.Message(sw)) return;
    // The panels are redrawn before the message, so the trade already shows behind it.
    play.table.Redraw(play, Redraw::Panels);
    ShowMessage(play, "\n" + text);
}

void SellOnBadNews(Play& play, Seat seat, const NewsItem& item) {
    const CompanyId c = item.Stock;
    if (play.state.holdings.Shares(seat, c) <= Quantity()) return;
    const int willingness = SaleWillingness(play, item.EffectPercent, item.Probability);
    if (willingness == 0) return;
    const Quantity q = ComputerSaleQuantity(play, c, willingness);
    if (q == Quantity()) return;
    const auto sale = SellShares(play, seat, c, q);
    // A refused sale ends the trade without a log line. A profit of exactly 0 is reported as a
    // loss of $0.
    if (sale.Refused()) return;
    const Money profit = sale->profit;
    const std::string& name = play.Player(seat).Name;
    ReportTrade(play,
                name + " was given insider information and sold " + FormatAmount(q) + " shares for a total amount of " +
                    FormatDollars(sale->order.amount) + ". " + name + (profit > Money() ? " made a profit" : " took a loss") +
                    " of " + FormatDollars(Abs(profit)) + ".",
                MessageSwitch::SellShares);
}

void BuyOnGoodNews(Play& play, Seat seat, const NewsItem& item) {
    const CompanyId c = item.Stock;
    const Purchase kind = PurchaseKind(play, item.EffectPercent, item.Probability);
    if (kind == Purchase::None) return;
    const Money budget = InsiderBudget(play, play.Player(seat).Cash, kind == Purchase::Strong);
    // A budget of 500,000 or less buys nothing.
    if (budget <= Dollars(500'000)) return;
    const Money ask = play.Company(c).AskPrice;
    // Example: a 2,000,000 budget at an ask of 37 buys 54,054 shares, trimmed to 54,000.
    const std::int64_t q = ThreeLeadingDigits(Floor(budget.ToDouble() / ask.ToDouble()));
    if (q <= 0) return;
    const Quantity quantity = Quantity::Whole(q);
    const auto purchase = BuyShares(play, seat, c, quantity);
    if (purchase.Refused()) return;
    ReportTrade(play,
                play.Player(seat).Name + " was given insider information and purchased " + FormatAmount(quantity) +
                    " shares in ??? for a total amount of " + FormatDollars(purchase->order.amount) + ".",
                MessageSwitch::BuyShares);
}

}  // namespace

// m is 10 to the number of digits minus one, and leading is the first digit. Example: cash
// 3,456,789 gives m = 1,000,000 and leading 3; a draw of 0.5 gives 40 hundredths and a budget of
// 1,200,000.
Money InsiderBudget(Play& play, Money cash, bool strong) {
    const std::int64_t whole = cash.FloorWhole();
    std::int64_t m = 1;
    for (std::size_t i = 1; i < std::to_string(whole).size(); ++i) m *= 10;
    const std::int64_t leading = DivideFloor(whole, m);
    // u x 4 + 2 to one decimal, then a tenth of it: 0.2 to 0.6 in hundredths.
    const auto hundredths = static_cast<std::int64_t>(std::round((play.Draw() * 4.0 + 2) * 10));
    std::int64_t budget = DivideFloor(m * hundredths * leading, 100);
    const Money cashNow = cash;
    auto above = [&](std::int64_t b) { return cashNow < Dollars(b); };
    // A strong purchase quarters the budget while it exceeds the cash, then halves it once more.
    // Both kinds then halve it while it exceeds the cash. Each Shrink floors to whole thousands:
    // 1,234,567 halved becomes 617,000, and the strong example above ends at 600,000.
    if (strong) {
        while (above(budget)) budget = Shrink(budget, 4);
        budget = Shrink(budget, 2);
    }
    while (above(budget)) budget = Shrink(budget, 2);
    return Dollars(budget);
}

std::string InsiderNotice(const Play& play) {
    const PlayerRecord& p = play.Player(play.Game().CurrentPlayer);
    // Two or more humans get the look-away notice, even when the current player is a computer.
    if (HumanCount(play) >= 2)
        return "The following information is only available to " + p.Name + ". You are asked to look away in the meantime.";
    if (p.Status == PlayerStatus::Computer) return "This information is only available to  " + p.Name + " and can't be seen by other players.";
    return "";
}

void ComputerInsiderTrade(Play& play, int slot) {
    const Seat seat = play.Game().CurrentPlayer;
    // The item is copied out of its queue slot before any trade.
    const NewsItem item = play.state.news.Queue[static_cast<std::size_t>(slot)];
    // An effect of zero counts as good news and goes to the purchase path.
    if (item.EffectPercent < 0)
        SellOnBadNews(play, seat, item);
    else
        BuyOnGoodNews(play, seat, item);
}

void InsiderSquare(Play& play) {
    const bool computer = play.IsComputer(play.Game().CurrentPlayer);
    const std::string notice = InsiderNotice(play);
    // Returns the queue slot of the new item; item refers into the queue at that slot.
    const int slot = GenerateInsiderNews(play);
    const NewsItem& item = play.state.news.Queue[static_cast<std::size_t>(slot)];
    play.ui.InsiderCompany = item.Stock;
    const std::string text = Trim(item.InsiderText);

    // A computer current player is shown only the notice, never the text, and the trade follows
    // the screen.
    if (computer) {
        play.table.ShowEventScreen(play, InsiderScreen(play, {notice}, false, true));
        ComputerInsiderTrade(play, slot);
        return;
    }
    // With several humans at the table the text waits until the others have looked away.
    if (!notice.empty()) play.table.ShowEventScreen(play, InsiderScreen(play, {notice}, false, true));
    // The stock exchange button trades on the text and comes back to it; OK ends the screen.
    constexpr int kStockExchangeButton = 1;
    // The text screen plays the opening sound only when no notice screen has already played it.
    bool opening = notice.empty();
    while (play.table.ShowEventScreen(play, InsiderScreen(play, {text}, true, opening)) == kStockExchangeButton) {
        play.table.TradeOnInsiderInformation(play);
        // After a visit to the stock exchange, the text comes back without the sound.
        opening = false;
    }
}

}  // namespace tycorra
