#include "game/market/share_prices.h"

#include <cmath>

#include "game/finance/fortune.h"
#include "game/market/dividends.h"
#include "game/market/market_math.h"
#include "game/market/news.h"

namespace tycorra {

namespace {

enum class Move { None, Up, Down };

// What every company's move of a period shares: whether it is a game period or the silent warm-up with its
// slightly smaller falls, whether the market rose in the last period, and the ring slot of its prices.
struct PeriodKind {
    bool warmUp = false;
    bool marketRose = false;
    std::size_t slot = 0;
};

int Slot(std::int32_t n) { return static_cast<int>(n % kMarketRing); }
int LastSlot(std::int32_t n) { return n == 0 ? kMarketRing - 1 : Slot(n - 1); }

// A ring slot some periods back, for the growth windows of the market mode.
double IndexRatio(const MarketRecord& m, std::int32_t n, int back) {
    double from = m.IndexHistory[static_cast<std::size_t>(Slot(n - back))].ToDouble();
    return m.IndexHistory[static_cast<std::size_t>(LastSlot(n))].ToDouble() / from;
}

// Someone so rich that the market may crash under him.
bool CrashTest(Play& play, Seat seat) {
    const double f = play.Player(seat).Fortune.ToDouble();
    const double s = play.Player(seat).SharesValue.ToDouble();
    struct Test {
        double fortune, shares, threshold;
    };
    static constexpr Test kTests[] = {{5e14, 5e14, 0.8}, {2e14, 2e14, 0.99}, {1e14, 8e13, 0.998}, {1e9, 1e10, 0.999}};
    for (const Test& t : kTests) {
        bool rich = f > t.fortune || s > t.shares;
        if (Above(play.Draw(), t.threshold) && rich) return true;
    }
    return false;
}

bool AnyCrash(Play& play) {
    bool crash = false;
    for (Seat seat : SeatsUpTo(play.Game().PlayerCount))
        if (play.IsActive(seat) && CrashTest(play, seat)) crash = true;
    return crash;
}

// The direction table: momentum of the company's last change and the market's last period.
Move DrawDirection(Play& play, Money momentum, bool marketRose) {
    struct Row {
        float noMove, split;
        Move above, atOrBelow;
    };
    static constexpr Row kRising[] = {{0.95f, 0.09f, Move::Up, Move::Down},
                                      {0.93f, 0.35f, Move::Down, Move::Up},
                                      {0.94f, 0.4f, Move::Up, Move::Down}};
    static constexpr Row kFalling[] = {{0.94f, 0.4f, Move::Up, Move::Down},
                                       {0.95f, 0.15f, Move::Down, Move::Up},
                                       {0.92f, 0.4f, Move::Down, Move::Up}};
    const int which = momentum > Money() ? 0 : momentum < Money() ? 1 : 2;
    const Row& row = (marketRose ? kRising : kFalling)[which];
    float x = play.Draw();
    float y = play.Draw();
    if (y > row.noMove) return Move::None;
    return x > row.split ? row.above : row.atOrBelow;
}

int DrawSizeClass(Play& play, double range) { return static_cast<int>(Floor(play.Draw() * range + 1)); }

// The market mode may overrule the company's own direction and size class.
void ApplyMode(Play& play, MarketMode mode, Move& move, int& sizeClass) {
    struct Push {
        Move target;
        float switchAbove;
        double range;
        float capAbove;
    };
    const float z = play.Draw();
    Push push{};
    bool pushed = true;
    if (z > 0.97f || mode == MarketMode::StrongUp)
        push = {Move::Up, 0.04f, 50, 0.93f};
    else if (mode == MarketMode::Up)
        push = {Move::Up, 0.1f, 70, 0.9f};
    else if (mode == MarketMode::Down)
        push = {Move::Down, 0.1f, 70, 0.9f};
    else
        pushed = false;
    if (pushed) {
        float r = play.Draw();
        sizeClass = DrawSizeClass(play, push.range);
        if (r > push.switchAbove) move = push.target;
        if (play.Draw() > push.capAbove) sizeClass = 100;
        return;
    }
    if (play.Draw() > 0.97f || mode == MarketMode::StrongDown) {
        if (Above(play.Draw(), 0.04)) move = Move::Down;
        sizeClass = DrawSizeClass(play, 50);
        if (Above(play.Draw(), 0.94)) sizeClass = 100;
    }
}

// The size of a move in whole dollars, negative for a fall. Size classes 94 and above do not move.
std::int64_t MoveSize(Play& play, Move move, int g, double p, PeriodKind kind) {
    if (move == Move::None || g >= 94) return 0;
    const double r = play.Draw();
    if (move == Move::Up) {
        if (g < 7) return Floor(p / 100 * 4) + Floor(r * (p / 100 * 5) + p / 1000 * 18);
        if (g < 46) return Floor(p / 100 * 3) + Floor(r * (p / 100 * 3) + 1);
        return Floor(r * (p / 1000 * 22) + 1);
    }
    const bool w = kind.warmUp;
    if (g < 9) return -(Floor(p / 1000 * (w ? 35 : 38)) + Floor(r * (p / 1000 * 60) + p / 1000 * (w ? 13 : 15)));
    if (g < 43) return -(Floor(p / 1000 * (w ? 27 : 28)) + Floor(r * (p / 100 * 3) + 1));
    return -Floor(r * (p / 1000 * (w ? 18 : 20)) + 1);
}

// Applies a change to one company; a change that would take the price below 1 is dropped whole.
void MovePrice(Play& play, CompanyRecord& c) {
    const Money one = Dollars(1);
    if (c.SharePrice + c.PriceChange < one) {
        c.PriceChange = Money();
        return;
    }
    c.SharePrice += c.PriceChange;
    double price = c.SharePrice.ToDouble();
    c.AskPrice = c.SharePrice + Dollars(Floor(play.Draw() * price / 1000 * 5 + 1));
    if (c.AskPrice <= c.SharePrice) c.AskPrice = c.SharePrice + one;
    if (c.HighPrice < c.SharePrice) c.HighPrice = c.SharePrice;
    if (c.LowPrice > c.SharePrice) c.LowPrice = c.SharePrice;
}

// The price sums of a period in whole dollars, before and after the moves.
struct Sums {
    std::int64_t before = 0;
    std::int64_t after = 0;
};

// One company's move of a period: direction, size class, market mode, crash and news, then the new price.
void MoveCompany(Play& play, CompanyId w, MarketMode mode, bool crash, int adjustment, const PeriodKind& kind, Sums& sums) {
    MarketRecord& m = play.state.market;
    CompanyRecord& c = play.state.Company(w);
    const Money adjust = Dollars(adjustment);
    c.PriceChange += adjust;
    Move move = DrawDirection(play, c.PriceChange, kind.marketRose);
    int g = DrawSizeClass(play, 100);
    ApplyMode(play, mode, move, g);
    const double p = c.SharePrice.ToDouble();
    c.PriceChange = Dollars(MoveSize(play, move, g, p, kind));
    if (crash) c.PriceChange = -Dollars(RoundEven(p * 0.25) + RoundEven(play.Draw() * p * 0.1));
    c.PriceChange += adjust;
    sums.before += c.SharePrice.FloorWhole();
    MovePrice(play, c);
    sums.after += c.SharePrice.FloorWhole();
    m.PriceHistory[kind.slot][CompanyIndex(w)] = static_cast<float>(c.SharePrice.ToDouble());
}

// Every company's move of a period, in company order. A game period first pays a random dividend and
// weighs a split or reverse split, which rescales the company's news; the warm-up weighs its splits
// silently and has no news. Sums the prices before and after.
Sums MoveCompanies(Play& play, MarketMode mode, bool crash, PriceAdjustments& adjustments, const PeriodKind& kind,
                   PeriodEvents& events) {
    Sums sums;
    for (CompanyId w : AllCompanies()) {
        if (!kind.warmUp && RandomDividend(play, w)) ++events.dividends;
        // The news of this period was weighed on the price before any split: it is scaled with the price,
        // so a split share moves by the same percentage as an unsplit one would.
        int& adjustment = adjustments[CompanyIndex(w)];
        int factor = 1;
        switch (SplitOrReverseSplit(play, w, kind.warmUp, &factor)) {
            case ShareAction::Split:
                ++events.splits;
                adjustment = static_cast<int>(DivideRoundEven(adjustment, factor));
                break;
            case ShareAction::ReverseSplit:
                ++events.reverseSplits;
                adjustment *= factor;
                break;
            case ShareAction::None: break;
        }
        MoveCompany(play, w, mode, crash, adjustment, kind, sums);
    }
    return sums;
}

bool MarketRose(const MarketRecord& m) { return m.PriceHistory[static_cast<std::size_t>(LastSlot(m.HistoryCount))][0] > 1.0f; }

// 100 x the average price of the 28 companies, rounded to four decimals.
Money Average(std::int64_t sum) {
    return Money::FromRaw(DivideRoundEven(sum * 100 * Money::kScale, kCompanies));
}

// The averages and the index of the period.
void UpdateIndex(MarketRecord& m, const Sums& sums) {
    m.AverageBefore = Average(sums.before);
    m.AverageAfter = Average(sums.after);
    const auto cur = static_cast<std::size_t>(Slot(m.HistoryCount));
    const Money last = m.IndexHistory[static_cast<std::size_t>(LastSlot(m.HistoryCount))];
    if (m.AverageBefore == Money()) {
        m.PriceHistory[cur][0] = 0;
        m.IndexHistory[cur] = last;
        return;
    }
    const double ratio = m.AverageAfter.ToDouble() / m.AverageBefore.ToDouble();
    m.PriceHistory[cur][0] = static_cast<float>(ratio);
    m.IndexHistory[cur] = Money::FromDouble(last.ToDouble() * ratio);
}

void DivideIndexByTen(MarketRecord& m) {
    for (Money& entry : m.IndexHistory) entry = Money::FromDouble(entry.ToDouble() / 10);
}

void CrashMessages(Play& play) {
    LogEntry(play, "\n" + std::string(13, ' ') + "!BLACK MONDAY!\n" + std::string(10, ' ') + "Stock market plunges!!\n");
    ShowMessage(play, "\n" + std::string(12, ' ') + "!BLACK MONDAY!\n\n" + std::string(8, ' ') + "Stock market plunges!!");
}

}  // namespace

MarketMode ChooseMarketMode(Play& play) {
    const MarketRecord& m = play.state.market;
    const std::int32_t n = m.HistoryCount;
    if (Above(play.Draw(), 0.95) && n > 100) {
        double r = IndexRatio(m, n, 100);
        if (r < 1.35) return MarketMode::StrongUp;
        if (r < 1.5) return MarketMode::Up;
        if (r > 1.75) return MarketMode::StrongDown;
        if (r > 1.7) return MarketMode::Down;
        return MarketMode::Neutral;
    }
    if (Above(play.Draw(), 0.98) && n > 30) {
        double r = IndexRatio(m, n, 30);
        if (r < 1.12) return MarketMode::Up;
        if (r > 1.19) return MarketMode::Down;
        return MarketMode::Neutral;
    }
    if (Above(play.Draw(), 0.96)) return Above(play.Draw(), 0.5) ? MarketMode::StrongUp : MarketMode::StrongDown;
    if (Above(play.Draw(), 0.96)) return Above(play.Draw(), 0.5) ? MarketMode::Up : MarketMode::Down;
    return MarketMode::Neutral;
}

void WarmUpMarket(Play& play) {
    MarketRecord& m = play.state.market;
    for (m.HistoryCount = 0; m.HistoryCount <= kMarketRing - 1; ++m.HistoryCount) {
        const MarketMode mode = ChooseMarketMode(play);
        const PeriodKind kind{true, MarketRose(m), static_cast<std::size_t>(Slot(m.HistoryCount))};
        PriceAdjustments noNews{};
        PeriodEvents uncounted;
        UpdateIndex(m, MoveCompanies(play, mode, false, noNews, kind, uncounted));
    }
    // The game starts from an index between 10 and 1000 (one at or below 100 is left as it is).
    const auto newest = static_cast<std::size_t>(kMarketRing - 1);
    if (m.IndexHistory[newest] > Dollars(100)) {
        DivideIndexByTen(m);
        while (m.IndexHistory[newest] > Dollars(1000)) DivideIndexByTen(m);
    }
    m.HistoryCount = kMarketRing;
}

PeriodEvents UpdateSharePrices(Play& play) {
    State& s = play.state;
    MarketRecord& m = s.market;
    PeriodEvents events;
    events.crash = AnyCrash(play);
    const MarketMode mode = ChooseMarketMode(play);
    PriceAdjustments adjustments{};
    ResolveNews(play, adjustments);
    const PeriodKind kind{false, MarketRose(m), static_cast<std::size_t>(Slot(m.HistoryCount))};
    UpdateIndex(m, MoveCompanies(play, mode, events.crash, adjustments, kind, events));
    // A seat out of the game holds shares worth nothing to it.
    for (Seat seat : AllSeats())
        RevalueAsset(s.Player(seat), Asset::Shares, s.IsActive(seat) ? SharesValue(s, seat) : Money());
    if (events.crash) CrashMessages(play);
    // Only ring slot 0 is tested, so the index is normally re-based once every 300 periods.
    if (m.IndexHistory[0] > Dollars(1000)) {
        DivideIndexByTen(m);
        LogEntry(play, "The Tycorra Stock Exchange has re-calculated the stock exchange index, which has been divided by 10.");
    }
    m.HistoryCount += 1;
    return events;
}

}  // namespace tycorra
