/*
 * Handles share dividends and stock splits. A dividend per share is drawn from the share price and
 * announced through a DividendNotice shown as an OK screen. PayDividend then pays it to each
 * active holder. RandomDividend fires rarely, while DividendSquare tries random companies until
 * one has holders. SplitOrReverseSplit draws whether a split happens, scales the company's prices
 * and price history, then the holdings, and logs the change.
 */
#include "game/market/dividends.h"

#include <cmath>

#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/finance/fortune.h"
#include "game/market/market_math.h"

namespace tycorra {

namespace {

constexpr int kComputerCloseMs = 4000;

Quantity& SharesOf(State& s, CompanyId company, Seat seat) {
    return s.holdings.Shares(seat, company);
}

// Int(P / 100 x base) + Int(u x (P / 100 x spread) + 1): a dividend of base to base + spread percent, plus 1.
Money DrawPerShare(Play& play, CompanyId company, double base, double spread) {
    double p = play.Company(company).SharePrice.ToDouble();
    double u = play.Draw();
    // Example: price 200, base 3, spread 3 and a draw of 0.5 give Floor(6) + Floor(3 + 1) = 10.
    return Dollars(Floor(p / 100 * base) + Floor(u * (p / 100 * spread) + 1));
}

void ShowNotice(Play& play, const DividendNotice& notice) { ShowOkScreen(play, DividendScreen(play, notice), kComputerCloseMs); }

// Scales price, ask, high, low and the price history of a split (divide) or reverse split (multiply).
void ScaleCompany(Play& play, CompanyId company, int factor, bool reverse) {
    CompanyRecord& c = play.Company(company);
    auto scale = [&](Money m) {
        // Works on floored whole dollars: a split divides with DivideFloor, and a reverse split
        // multiplies.
        return reverse ? Dollars(m.FloorWhole() * factor) : Dollars(DivideFloor(m.FloorWhole(), factor));
    };
    c.SharePrice = scale(c.SharePrice);
    c.AskPrice = scale(c.AskPrice);
    // Low and high restart at the new share and ask prices rather than being scaled.
    c.LowPrice = c.SharePrice;
    c.HighPrice = c.AskPrice;
    const std::size_t column = CompanyIndex(company);
    for (auto& period : play.state.market.PriceHistory) {
        float& entry = period[column];
        // History entries are floats: a reverse split floors the product, while a split keeps the
        // fraction.
        entry = reverse ? std::floor(entry * static_cast<float>(factor)) : entry / static_cast<float>(factor);
    }
}

void ScaleHoldings(Play& play, CompanyId company, int factor, bool reverse) {
    State& s = play.state;
    // Only active seats within PlayerCount are scaled.
    for (Seat seat : SeatsUpTo(s.game.PlayerCount)) {
        if (!s.IsActive(seat)) continue;
        Quantity& shares = SharesOf(s, company, seat);
        // Example: 7 shares become 2 under a reverse split 1:3, and 21 under a split 3:1.
        shares = reverse ? Quantity::Whole(DivideFloor(shares.FloorWhole(), factor)) : shares * factor;
        // Shares lost to a reverse split take their cost basis with them.
        if (shares == Quantity()) s.holdings.ShareCost(seat, company) = Money();
    }
}

std::string SplitText(const State& s, CompanyId company, int factor, bool reverse) {
    const std::string head = s.Company(company).Name + " (" + std::to_string(Number(company)) + ")";
    const std::string f = std::to_string(factor);
    const std::string price = FormatDollars(s.Company(company).SharePrice);
    if (reverse)
        return head + " has decided to do a reversed split 1:" + f + ". This means each shareholder now has 1/" + f +
               " number of shares but with " + f + " times higher price, which now is " + price + ".";
    return head + " has decided to do a split " + f + ":1. This means every share has been divided into " + f +
           " new shares with the price of " + price + ".";
}

// Both kinds of split want the draw b above this.
constexpr int kLeastSplitDraw = 80;

int ReverseSplitFactor(Play& play, double price, int b) {
    // Tried in order: price 12 with b 97 fails the first test and takes the second. In the third
    // rule, factors 4 to 7 are possible, and 7 becomes 8.
    if (price < 30 && b > 99) return static_cast<int>(Floor(play.Draw() * 3.0 + 2));
    if (price < 20 && b > 95) return static_cast<int>(Floor(play.Draw() * 4.0 + 2));
    if (price < 15 && b > 80) {
        int f = static_cast<int>(Floor(play.Draw() * 4.0 + 4));
        return f == 7 ? 8 : f;
    }
    return 0;
}

int SplitFactor(Play& play, double price, int b) {
    // Example: price 1,200 with b 92 takes the first rule. Price 900 with b 92 matches none, since
    // the second rule wants b above 95.
    if (price > 1000 && b > 90) return static_cast<int>(Floor(play.Draw() * 3.0 + 4));
    if (price > 800 && b > 95) return static_cast<int>(Floor(play.Draw() * 4.0 + 2));
    if (price > 500 && b > 99) return static_cast<int>(Floor(play.Draw() * 3.0 + 2));
    return 0;
}

}  // namespace

bool AnyShareholder(const State& state, CompanyId company) { return state.holdings.AnyHolder(company); }

void PayDividend(Play& play, CompanyId company, Money perShare) {
    // Each active seat receives the floored product of its shares and the per-share amount, so a
    // seat without shares gets nothing added.
    for (Seat seat : AllSeats()) {
        if (!play.IsActive(seat)) continue;
        Receive(play.Player(seat), (SharesOf(play.state, company, seat) * perShare).Floored());
    }
}

DividendNotice DividendNoticeFor(const State& state, CompanyId company, Money perShare) {
    DividendNotice n;
    n.company = company;
    n.perShare = perShare;
    n.text = state.Company(company).Name + " (" + std::to_string(Number(company)) +
             ") has decided to offer a share dividend! Each shareholder is offered " + FormatDollars(perShare) + " per share.";
    // Lines are filled in seat order without gaps, one for each seat holding more than zero
    // shares.
    std::size_t line = 0;
    for (Seat seat : AllSeats()) {
        Quantity shares = state.holdings.Shares(seat, company);
        if (shares <= Quantity()) continue;
        n.holderLines[line++] = state.Player(seat).Name + " is offered: " + FormatDollars((shares * perShare).Floored());
    }
    return n;
}

EventScreen DividendScreen(const Play& play, const DividendNotice& notice) {
    EventScreen screen;
    screen.name = screen_names::kShareDividend;
    screen.picture = "illustr/dividend";
    screen.caption = "Share dividend!";
    screen.lines.push_back(notice.heading);
    screen.lines.push_back(notice.text);
    screen.lines.insert(screen.lines.end(), notice.holderLines.begin(), notice.holderLines.end());
    screen.buttons = {{"OK", true}};
    screen.computerAnswer = 0;
    // Only a computer current player gets the auto-close delay; otherwise the delay is 0.
    screen.computerDelayMs = play.IsComputer(play.Game().CurrentPlayer) ? kComputerCloseMs : 0;
    // A notice without a company plays no sound.
    screen.openingSound = notice.company == kNoCompany ? Sound::None : Sound::Dividend;
    return screen;
}

bool RandomDividend(Play& play, CompanyId company) {
    // Returns before drawing when nobody holds shares, so no draw is used.
    if (!AnyShareholder(play.state, company)) return false;
    if (!Above(play.Draw(), 0.997)) return false;
    Money perShare = DrawPerShare(play, company, 3, 3);
    // The notice depends on the message switch; the payment is made either way.
    if (play.options.Message(MessageSwitch::ShareDividend)) ShowNotice(play, DividendNoticeFor(play.state, company, perShare));
    PayDividend(play, company, perShare);
    return true;
}

DividendNotice DividendSquare(Play& play) {
    // Up to six draws of company numbers 1 to 28. The first company with a holder pays a base of 5
    // and a spread of 10 percent of its price, and the search ends.
    for (int attempt = 0; attempt < 6; ++attempt) {
        CompanyId company = ToCompany(static_cast<int>(Floor(play.Draw() * 28.0 + 1)));
        if (!AnyShareholder(play.state, company)) continue;
        DividendNotice notice = DividendNoticeFor(play.state, company, DrawPerShare(play, company, 5, 10));
        ShowNotice(play, notice);
        PayDividend(play, company, notice.perShare);
        return notice;
    }
    // When none of the picks has holders, a no-dividend notice is shown and returned, and nothing
    // is paid.
    DividendNotice none;
    none.heading = "No dividend!";
    none.text = "\nThis time, there will be\nno share dividend.";
    ShowNotice(play, none);
    return none;
}

ShareAction SplitOrReverseSplit(Play& play, CompanyId company, bool silent, int* madeFactor) {
    const int b = static_cast<int>(Floor(play.Draw() * 100.0 + 1));
    if (b <= kLeastSplitDraw) return ShareAction::None;  // most periods: no split of either kind, and no draw
    const double price = play.Company(company).SharePrice.ToDouble();
    int factor = ReverseSplitFactor(play, price, b);
    const bool reverse = factor != 0;
    // A reverse split takes the place of the draw, so no split follows in the same period.
    if (!reverse) factor = SplitFactor(play, price, b);
    if (factor == 0) return ShareAction::None;
    // madeFactor may be null; it is written only when a split of either kind happens.
    if (madeFactor) *madeFactor = factor;

    ScaleCompany(play, company, factor, reverse);
    // With silent set, only the company's prices and history change; holdings, log and message are
    // left alone.
    if (!silent) {
        ScaleHoldings(play, company, factor, reverse);
        // The log entry and message appear only if someone still holds shares after the scaling.
        if (AnyShareholder(play.state, company)) {
            std::string text = SplitText(play.state, company, factor, reverse);
            LogEntry(play, text);
            if (play.options.Message(MessageSwitch::ShareSplit)) ShowMessage(play, text + "\n\n(Total share capital is the same.)");
        }
    }
    return reverse ? ShareAction::ReverseSplit : ShareAction::Split;
}

}  // namespace tycorra
