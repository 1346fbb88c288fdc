/*
 * Generates insider news and later settles it. GenerateInsiderNews draws a company 1..28 and a
 * kind 0..77; kinds listed in AnalystKindOf move or repeat an analyst's recommendation through the
 * kCallRows table, and the rest build a company event. Either way a Draft with effect, delay
 * range, probability range and two texts is written into a free queue slot. ResolveNews walks the
 * whole queue once per call and counts each pending item down; an item that reaches zero is
 * published and priced in with its probability, then its slot is cleared. A Delay of 0 is the
 * shared marker of a free slot.
 */
#include "game/market/news.h"

#include <cmath>
#include <cstdlib>

#include "game/core/format.h"
#include "game/market/market_math.h"

namespace tycorra {

namespace {

constexpr Rgb kTelegramColour{252, 225, 210};

// A whole number drawn from a..b, negated when sign is -1 (the tables write such a range as -a..-b).
struct Range {
    int a = 0;
    int b = 0;
    int sign = 1;
};
constexpr Range Up(int a, int b) { return {a, b, 1}; }
constexpr Range Down(int a, int b) { return {a, b, -1}; }

// Down(5, 8) draws from 5..8 exactly as Up(5, 8) would and then negates the value, giving -5..-8.
int DrawIn(Play& play, Range r) { return r.sign * DrawRange(play.rnd, r.a, r.b); }

// What a kind of news decides before the delay and the probability are drawn.
struct Draft {
    int effect = 0;
    Range rounds;       // delay in rounds of all players
    Range probability;  // percent
    std::string insider;
    std::string telegram;
};

std::string Figure(long long n) { return FormatAmount(n); }

// The two figure lines of a report telegram.
std::string ReportFigures(Play& play, int effect, long long sales) {
    // The result figure is twice the effect plus floor(r·effect + 2): for effect 15 and r = 0.4
    // that is 30 + 8 = 38 %, and for effect -20 and r = 0.5 it is -40 - 8 = -48 %; the sales
    // figure comes from the caller.
    double r = play.Draw();
    long long result = RoundEven(2.0 * effect + std::floor(r * effect + 2));
    return "\nSales  " + Figure(sales) + "%\nResult  " + Figure(result) + "%";
}

// An order worth about the given percent of the fortune of the player who gets the information.
std::string OrderWorth(const Play& play, int effect, int extra) {
    // Uses the fortune of the game's current player, in whole millions: a fortune of 50,000,000
    // with effect 15 and extra 3 gives 50 × 18 / 100 = 9, so 9,000,000 dollars; when the product
    // is below 0.5 the amount is 0.
    double fortune = play.Player(play.Game().CurrentPlayer).Fortune.ToDouble();
    long long millions = RoundEven(fortune / 1'000'000.0 * (effect + extra) / 100.0);
    return FormatDollars(Money::FromWhole(1'000'000) * millions);
}

Draft CompanyEvent(Play& play, int k, CompanyId c) {
    const CompanyRecord& co = play.Company(c);
    const std::string cn = CompanyTag(play.state, c);
    const std::string cp = CompanyPossessiveTag(play.state, c);
    const bool service = co.Kind == 1;
    Draft d;
    // For a draw in [0, 1), rnd(5, 1) gives 1..5 and rnd(3, 2) gives 2..4.
    auto rnd = [&](double times, double plus) { return static_cast<long long>(std::floor(play.Draw() * times + plus)); };
    if (k <= 3) {
        d = {DrawIn(play, Up(10, 20)), Up(4, 8), Up(50, 80), "", ""};
        d.insider = cn + " will present a much better quarter report than expected...";
        d.telegram = cn + ": Presents a strong quarter report." + ReportFigures(play, d.effect, d.effect);
    } else if (k <= 5) {
        d = {DrawIn(play, Up(12, 24)), Up(3, 6), Up(40, 80), "", ""};
        d.insider = cn + " will be able to present a much stronger semi-annual report than expected...";
        // The sales figure is the effect over four, rounded halves to even: effect 18 gives 4.5,
        // shown as 4.
        d.telegram = cn + ": Presents a very strong semi-annual report." +
                     ReportFigures(play, d.effect, RoundEven(std::abs(d.effect / 4.0)));
    } else if (k <= 7) {
        d = {DrawIn(play, Up(15, 25)), Up(2, 3), Up(40, 70), "", ""};
        d.insider = cn + " will be able to present a much stronger annual report than expected...";
        // Effect 25 gives a sales figure of 12.5, rounded to even as 12.
        d.telegram = cn + ": Presents a very strong annual report." + ReportFigures(play, d.effect, RoundEven(d.effect / 2.0));
    } else if (k <= 11) {
        d = {DrawIn(play, Up(2, 7)), Up(3, 10), Up(60, 80), "", ""};
        // The insider figure and the telegram figure are drawn separately, so they can differ:
        // with effect 4 the rumour says 5..7 positions and the telegram says 6..7.
        long long x = d.effect + rnd(3, 1);
        long long y = d.effect + rnd(2, 2);
        d.insider = cn + " has climbed " + Figure(x) + " positions among the 100 most valuable trademarks...";
        d.telegram = cn + ": The company's trademark has climbed " + Figure(y) + " positions among the 100 most valuable.";
    } else if (k <= 17) {
        d = {DrawIn(play, Up(3, 5)), Up(5, 10), Up(70, 90), "", ""};
        long long x = 5 * d.effect + rnd(5, 1);
        long long y = 5 * d.effect + rnd(3, 2);
        d.insider = cp + " sales revenue has increased by " + Figure(x) + "% during the last six months...";
        d.telegram = cn + ": Presents a " + Figure(y) + "% increase in sales revenues.";
    } else if (k <= 24) {
        d = {DrawIn(play, Up(5, 10)), Up(3, 5), Up(80, 100), "", ""};
        long long x = 5 * d.effect + rnd(5, 1);
        // The telegram's margin figure builds on the effect itself and the insider's on five times
        // it: effect 6 gives 31..35 % in the rumour against 8..10 % in the telegram.
        long long y = d.effect + rnd(3, 2);
        d.insider = cp + (service ? " services market price has lately increased by " : " products market price has increased by ") +
                    Figure(x) + "% and should therefore be able to present a better net margin...";
        d.telegram = cn + ": The company's net margin on its " + (service ? "services" : "products") + " has increased with " +
                     Figure(y) + "%.";
    } else if (k <= 29) {
        d = {DrawIn(play, Up(15, 25)), Up(1, 3), Up(40, 60), "", ""};
        d.insider = "A persistent rumor says that one of " + cp + " subsidiaries will be bought by foreign investors...";
        d.telegram = cn + ": Subsidiary has profitably been sold to foreign investors.";
    } else if (k <= 32) {
        d = {DrawIn(play, Up(30, 50)), Up(1, 2), Up(20, 25), "", ""};
        d.insider = "A hot rumor within the financing world says a large company will buy one of " + cp +
                    " fully owned subsidiaries...";
        d.telegram = cn + ": Subsidiary has been sold to an unknown larger company and generated a large profit.";
    } else if (k <= 55) {
        d = {DrawIn(play, Up(10, 20)), Up(3, 7), Up(60, 80), "", ""};
        std::string x = OrderWorth(play, d.effect, static_cast<int>(rnd(5, 1)));
        std::string y = OrderWorth(play, d.effect, static_cast<int>(rnd(3, 2)));
        d.insider = cn + " has received a great order worth approx. " + x + "...";
        d.telegram = cn + ": Has received a great order worth " + y + ".";
    } else if (k <= 58) {
        d = {DrawIn(play, Up(3, 7)), Up(4, 10), Up(70, 90), "", ""};
        std::string x = OrderWorth(play, d.effect, static_cast<int>(rnd(3, 1)));
        std::string y = OrderWorth(play, d.effect, static_cast<int>(rnd(2, 1)));
        d.insider = cn + " has received a order worth approx. " + x + "...";
        d.telegram = cn + ": Has received a order worth " + y + ".";
    } else if (k <= 62) {
        d = {DrawIn(play, Up(2, 9)), Up(3, 10), Up(70, 90), "", ""};
        // Effect 5 announces 10000 cuts in the rumour and 7500 notices in the telegram.
        d.insider = cn + " is expected to cut an additional " + Figure(d.effect * 2000LL) +
                    " in personnel, as a part in the ongoing efficiency program...";
        d.telegram = cn + ": Gives notice to " + Figure(d.effect * 1500LL) + " employees.";
    } else if (k <= 70) {
        d = {DrawIn(play, Down(5, 8)), Up(3, 10), Up(60, 80), "", ""};
        long long x = std::abs(d.effect) + rnd(5, 2);
        // Here the draw is added inside the absolute value, so it shrinks the figure: effect -6
        // with 2..5 added gives 4 down to 1 positions, while the rumour's x gives 8..12.
        long long y = std::abs(d.effect + rnd(4, 2));
        d.insider = cp + " has lost " + Figure(x) + " positions among the 100 most valuable trademarks...";
        d.telegram = cn + ": The company's trademark has lost " + Figure(y) + " positions among the 100 most valuable.";
    } else if (k == 71) {
        d = {DrawIn(play, Down(15, 25)), Up(4, 8), Up(40, 70), "", ""};
        d.insider = cn + " will present a weaker quarter report than expected...";
        d.telegram = cn + ": Presents a weaker quarter report than expected." + ReportFigures(play, d.effect, d.effect);
    } else if (k == 72) {
        d = {DrawIn(play, Down(15, 30)), Up(3, 6), Up(30, 60), "", ""};
        d.insider = cn + " will present a much weaker semi-annual report than expected...";
        d.telegram = cn + ": Presents a much weaker semi-annual report than expected." +
                     ReportFigures(play, d.effect, RoundEven(std::abs(d.effect / 4.0)));
    } else if (k == 73) {
        d = {DrawIn(play, Down(21, 36)), Up(2, 3), Up(30, 60), "", ""};
        d.insider = cn + " will present a much worse annual report than expected...";
        d.telegram = cn + ": Presents a much worse annual report than expected." +
                     ReportFigures(play, d.effect, RoundEven(d.effect / 2.0));
    } else if (k <= 76) {
        d = {DrawIn(play, Down(4, 11)), Up(5, 10), Up(70, 90), "", ""};
        // Effect -6 gives |-30 + 1..5|, that is 29 down to 25 %.
        long long x = std::abs(5 * d.effect + rnd(5, 1));
        long long y = std::abs(5 * d.effect + rnd(3, 2));
        d.insider = cp + " sales have decreased by " + Figure(x) + "% during the last six months...";
        d.telegram = cn + ": Sales have decreased by " + Figure(y) + "%.";
    } else {
        d = {DrawIn(play, Down(10, 20)), Up(3, 5), Up(80, 100), "", ""};
        long long x = std::abs(5 * d.effect) + rnd(5, 1);
        // Subtracting the draw from a negative effect enlarges the figure: effect -12 gives |-12 -
        // 2..4| = 14..16 %.
        long long y = std::abs(d.effect - rnd(3, 2));
        d.insider = cp + (service ? " services market price has lately decreased by " : " products market price has lately decreased by ") +
                    Figure(x) + "% and should therefore be able to present a lower net margin....";
        d.telegram = cn + ": The company's net margin on its " + (service ? "services" : "products") + " has decreased with " +
                     Figure(y) + "%.";
    }
    return d;
}

// ---- Analysts ----

enum class Call { RepeatTop, UpOne, UpTwo, Repeat, RepeatBottom, DownOne, DownTwo };

// The effect by the new recommendation: above p the first range, otherwise the second (p < 0: always the first).
struct Effect {
    float p = -1;
    Range above;
    Range otherwise;
};
constexpr Effect Only(Range r) { return {-1, r, r}; }
constexpr Effect Either(float p, Range above, Range otherwise) { return {p, above, otherwise}; }

// One row per Call for one analyst; byRecommendation is indexed by the recommendation after the
// call, 0..4, and rounds and probability go unchanged into the Draft.
struct CallRow {
    std::array<Effect, 5> byRecommendation;
    float zero;  // above this draw the effect becomes 0
    Range rounds;
    Range probability;
};

constexpr std::array<Effect, 5> All(Effect e) { return {e, e, e, e, e}; }
constexpr Effect kNone = Only(Up(0, 0));  // a recommendation a call cannot lead to
// A draw above 0.5 gives 0 or -1, otherwise 0 or +1; each analyst's Repeat row uses it for a
// 'Hold' (recommendation 2).
constexpr Effect kSmallEither = Either(0.5f, Down(0, 1), Up(0, 1));

// Rows in the order of Call, for analysts 0, 1 and 2.
constexpr std::array<std::array<CallRow, 7>, kAnalysts> kCallRows = {{
    {{
        {All(Either(0.75f, Up(5, 20), Down(5, 35))), 0.3f, Up(1, 3), Up(85, 100)},
        {{kNone, Only(Up(0, 0)), Only(Up(0, 1)), Either(0.1f, Up(8, 20), Down(3, 13)), Either(0.5f, Up(15, 45), Down(5, 35))},
         0.5f, Up(1, 3), Up(85, 95)},
        {{kNone, kNone, Only(Up(1, 4)), Either(0.25f, Up(5, 15), Down(5, 20)), Either(0.7f, Up(20, 70), Down(10, 40))},
         0.7f, Up(1, 3), Up(75, 85)},
        {{Either(0.55f, Down(3, 23), Up(8, 28)), Either(0.15f, Down(2, 9), Up(5, 14)), kSmallEither,
          Either(0.15f, Up(5, 14), Down(2, 9)), Either(0.55f, Up(8, 28), Down(3, 23))},
         0.35f, Up(1, 3), Up(85, 100)},
        {All(Either(0.75f, Down(5, 20), Up(5, 35))), 0.3f, Up(1, 3), Up(85, 100)},
        {{Either(0.2f, Up(3, 14), Down(5, 13)), Either(0.25f, Up(2, 10), Down(4, 9)), Only(Down(3, 6)),
          Either(0.8f, Up(2, 7), Down(2, 5)), kNone},
         0.5f, Up(1, 3), Up(85, 95)},
        {{Either(0.15f, Up(5, 40), Down(10, 30)), Either(0.3f, Up(4, 24), Down(5, 20)), Only(Down(3, 13)), kNone, kNone},
         0.7f, Up(1, 3), Up(75, 85)},
    }},
    {{
        {All(Only(Up(3, 10))), 0.7f, Up(2, 5), Up(60, 80)},
        {{kNone, Only(Up(1, 2)), Only(Up(2, 4)), Only(Up(6, 9)), Only(Up(10, 20))}, 0.8f, Up(2, 7), Up(50, 60)},
        {{kNone, kNone, Only(Up(3, 6)), Only(Up(8, 14)), Only(Up(15, 40))}, 0.95f, Up(2, 9), Up(40, 50)},
        {{Only(Down(8, 15)), Only(Down(4, 6)), kSmallEither, Only(Up(4, 8)), Only(Up(10, 19))}, 0.75f, Up(2, 5), Up(60, 80)},
        {All(Only(Down(5, 10))), 0.7f, Up(2, 5), Up(60, 80)},
        {{Only(Down(8, 11)), Only(Down(5, 7)), Only(Down(4, 6)), Only(Down(3, 4)), kNone}, 0.8f, Up(2, 7), Up(50, 60)},
        {{Only(Down(14, 19)), Only(Down(8, 12)), Only(Down(5, 8)), kNone, kNone}, 0.95f, Up(2, 9), Up(40, 50)},
    }},
    {{
        {All(Only(Up(5, 15))), 0.5f, Up(1, 5), Up(80, 100)},
        {{kNone, Only(Up(0, 2)), Only(Up(1, 3)), Only(Up(3, 12)), Only(Up(5, 25))}, 0.65f, Up(1, 6), Up(60, 70)},
        {{kNone, kNone, Only(Up(1, 4)), Only(Up(5, 20)), Only(Up(10, 55))}, 0.8f, Up(1, 8), Up(40, 50)},
        {{Only(Down(4, 16)), Only(Down(3, 9)), kSmallEither, Only(Up(2, 12)), Only(Up(7, 24))}, 0.6f, Up(2, 5), Up(70, 90)},
        {All(Only(Down(4, 14))), 0.5f, Up(1, 5), Up(80, 100)},
        {{Only(Down(5, 20)), Only(Down(3, 12)), Only(Down(3, 10)), Only(Down(2, 6)), kNone}, 0.65f, Up(1, 6), Up(60, 70)},
        {{Only(Down(8, 33)), Only(Down(5, 20)), Only(Down(3, 13)), kNone, kNone}, 0.8f, Up(1, 8), Up(40, 50)},
    }},
}};

// How far below an analyst's threshold a downgrade takes two steps instead of one.
constexpr std::array<float, kAnalysts> kDowngradeThreshold = {0.2f, 0.1f, 0.15f};

enum class Intent { Upgrade, Repeat, Downgrade };

struct AnalystKind {
    int analyst;
    Intent intent;
};

// The analyst kinds among 0..77; the rest are company events.
bool AnalystKindOf(int k, AnalystKind& out) {
    struct Span {
        int from, to, analyst;
        Intent intent;
    };
    // Of the 78 kinds, 27 are analyst kinds: 12 for analyst 0, 6 for analyst 1 and 9 for analyst
    // 2, each split into upgrade, repeat and downgrade spans.
    static constexpr Span kSpans[] = {
        {33, 36, 0, Intent::Upgrade}, {37, 38, 1, Intent::Upgrade}, {39, 41, 2, Intent::Upgrade},
        {42, 46, 0, Intent::Repeat},  {47, 49, 1, Intent::Repeat},  {50, 53, 2, Intent::Repeat},
        {63, 65, 0, Intent::Downgrade}, {66, 66, 1, Intent::Downgrade}, {67, 68, 2, Intent::Downgrade},
    };
    for (const Span& s : kSpans)
        if (k >= s.from && k <= s.to) {
            out = {s.analyst, s.intent};
            return true;
        }
    return false;
}

bool IsMove(Call call) { return call == Call::UpOne || call == Call::UpTwo || call == Call::DownOne || call == Call::DownTwo; }
bool IsUpgrade(Call call) { return call == Call::UpOne || call == Call::UpTwo; }
bool IsTwoSteps(Call call) { return call == Call::UpTwo || call == Call::DownTwo; }

// Where the analyst's recommendation goes; stores the new one at once.
Call DecideCall(Play& play, AnalystKind kind, std::int16_t& recommendation) {
    int r = recommendation;
    switch (kind.intent) {
        // A repeat draws nothing and leaves the recommendation as it is.
        case Intent::Repeat: return Call::Repeat;
        case Intent::Upgrade: {
            // At 'Strong Buy' (4) there is no room to rise, so the call becomes RepeatTop with no
            // draw and no change.
            if (r == 4) return Call::RepeatTop;
            // From 3 a second step would pass 4, so the move is forced to one step; from 1 a
            // two-step upgrade lands on 3 ('Buy').
            bool one = Above(play.Draw(), 0.3) || r == 3;
            recommendation = static_cast<std::int16_t>(r + (one ? 1 : 2));
            return one ? Call::UpOne : Call::UpTwo;
        }
        case Intent::Downgrade: {
            if (r == 0) return Call::RepeatBottom;
            // Two steps only when the draw is at or below the analyst's threshold and the
            // recommendation is at least 2: analyst 1 at 3 with a draw of 0.05 goes to 1.
            bool one = play.Draw() > kDowngradeThreshold[static_cast<std::size_t>(kind.analyst)] || r == 1;
            recommendation = static_cast<std::int16_t>(r - (one ? 1 : 2));
            return one ? Call::DownOne : Call::DownTwo;
        }
    }
    return Call::Repeat;
}

int DrawEffect(Play& play, const Effect& e) {
    if (e.p < 0) return DrawIn(play, e.above);
    // With p set, one draw picks the range and a second draws the value in it; Only rows spend
    // just one draw.
    return play.Draw() > e.p ? DrawIn(play, e.above) : DrawIn(play, e.otherwise);
}

std::string RepeatPhrase(int analyst, Call call) {
    if (call == Call::RepeatTop && analyst == 1) return " will probably soon repeat its recommendation ";
    if (call == Call::RepeatTop && analyst == 2) return " will probably soon repeat its recommendation to ";
    return " will soon repeat its recommendation ";
}

std::string MovePhrase(int analyst, Call call) {
    bool up = IsUpgrade(call);
    if (analyst == 1) return up ? " will upgrade its recommendation for " : " will downgrade its recommendation for ";
    if (analyst == 2 && call == Call::UpTwo) return " will probably soon upgrade its recommendation to ";
    return up ? " will soon upgrade its recommendation for " : " will soon downgrade its recommendation for ";
}

Draft AnalystItem(Play& play, AnalystKind kind, CompanyId c) {
    CompanyRecord& co = play.Company(c);
    const TablesRecord& tables = play.state.tables;
    const std::string& name = tables.AnalystNames[static_cast<std::size_t>(kind.analyst)];
    std::int16_t& recommendation = co.Recommendation[static_cast<std::size_t>(kind.analyst)];
    // DecideCall writes through the reference, so the recommendation is read before and after it
    // to get the old and the new text.
    const int before = recommendation;
    const Call call = DecideCall(play, kind, recommendation);
    const int after = recommendation;
    const CallRow& row = kCallRows[static_cast<std::size_t>(kind.analyst)][static_cast<std::size_t>(call)];

    Draft d;
    d.rounds = row.rounds;
    d.probability = row.probability;
    // The effect range is looked up by the new recommendation: analyst 1 moving one step up to
    // 'Buy' (3) uses Up(6, 9).
    d.effect = DrawEffect(play, row.byRecommendation[static_cast<std::size_t>(after)]);
    // Tycorra Bank names a course; its course follows the effect as drawn, before it may become 0.
    const bool withCourse = kind.analyst == 1 && IsMove(call);
    std::string course;
    if (withCourse) {
        double sign = Above(play.Draw(), 0.5) ? 1.0 : -1.0;
        double r = play.Draw();
        double steps = IsTwoSteps(call) ? 2.0 : 3.0;
        double price = co.SharePrice.ToDouble();
        // The course is the price moved by the effect plus or minus a part of it: price 200,
        // effect 8, one step (divisor 3), r = 0.9 and sign +1 give floor(2.4) = 2, so 200 × 1.10 =
        // 220.
        course = Figure(RoundEven(price * (1 + (d.effect + sign * std::floor(r * d.effect / steps)) / 100.0)));
    }
    // A draw above the row's zero leaves an item that is announced but moves no price: analyst 1's
    // UpOne row zeroes it on draws above 0.8.
    if (play.Draw() > row.zero) d.effect = 0;

    // For a repeat, before equals after, so only newText is used.
    const std::string& oldText = tables.Recommendations[static_cast<std::size_t>(before)];
    const std::string& newText = tables.Recommendations[static_cast<std::size_t>(after)];
    const std::string cn = CompanyTag(play.state, c);
    if (!IsMove(call)) {
        d.insider = name + RepeatPhrase(kind.analyst, call) + newText + " for " + cn + "...";
        d.telegram = cn + ": " + name + " repeats its recommendation " + newText + ".";
    } else {
        d.insider = name + MovePhrase(kind.analyst, call) + cn + " from " + oldText + " to " + newText +
                    (withCourse ? " with a course direction on " + course : "") + "...";
        d.telegram = cn + ": " + name + (IsUpgrade(call) ? " upgrades" : " downgrades") + " its recommendation from " +
                     oldText + " to " + newText + (withCourse ? ". Course direction " + course : "") + ".";
    }
    return d;
}

// The first free slot from 1; slot 0 is never used, since a saved game keeps slots 1..Capacity only.
std::size_t FreeSlot(NewsRecord& news) {
    // A Delay of 0 marks a free slot. When slots 1..Capacity are all taken, the next index becomes
    // the new slot and the queue grows by ten: Capacity 30 gives slot 31, Capacity 40 and 41
    // entries.
    for (std::size_t s = 1; s <= static_cast<std::size_t>(news.Capacity) && s < news.Queue.size(); ++s)
        if (news.Queue[s].Delay == 0) return s;
    std::size_t slot = static_cast<std::size_t>(news.Capacity) + 1;
    news.Capacity = static_cast<std::int16_t>(news.Capacity + 10);
    news.Queue.resize(static_cast<std::size_t>(news.Capacity) + 1);
    return slot;
}

}  // namespace

std::string CompanyTag(const State& state, CompanyId company) {
    return state.Company(company).Name + " (" + std::to_string(company) + ")";
}

std::string CompanyPossessiveTag(const State& state, CompanyId company) {
    const std::string& name = state.Company(company).Name;
    return name + Possessive(name) + " (" + std::to_string(company) + ")";
}

int GenerateInsiderNews(Play& play) {
    NewsRecord& news = play.state.news;
    const std::size_t slot = FreeSlot(news);
    // Company 1..28 and kind 0..77 for draws in [0, 1); the company is drawn before the kind.
    const CompanyId company = ToCompany(static_cast<int>(std::floor(play.Draw() * 28.0 + 1)));
    const int k = static_cast<int>(std::floor(play.Draw() * 78.0));
    AnalystKind kind{};
    // For an analyst kind this already changes the company's stored recommendation, long before
    // the item is announced.
    Draft d = AnalystKindOf(k, kind) ? AnalystItem(play, kind, company) : CompanyEvent(play, k, company);

    const int players = play.Game().ActivePlayerCount;
    // r is drawn before the rounds, and the delay counts ResolveNews steps: 3 rounds with 4 active
    // players and r = 0.6 give 3 × 4 + 2 = 14.
    const double r = play.Draw();
    const int rounds = DrawIn(play, d.rounds);
    NewsItem& item = news.Queue[slot];
    item.Stock = company;
    item.EffectPercent = static_cast<std::int16_t>(d.effect);
    item.Delay = static_cast<std::int16_t>(rounds * players + static_cast<int>(std::floor(r * players)));
    // A percentage that ResolveNews compares with its own draw of 1..100.
    item.Probability = static_cast<std::int16_t>(DrawIn(play, d.probability));
    item.InsiderText = std::move(d.insider);
    item.TelegramText = std::move(d.telegram);
    return static_cast<int>(slot);
}

std::string StockTelegram(const Play& play, const std::string& text) {
    // The banner is indented 19 spaces on screens at least 1024 wide and 13 otherwise.
    std::string indent(play.ui.ScreenWidth >= 1024 ? 19 : 13, ' ');
    return "\n" + indent + "...::: Stock telegram :::...\n" + text;
}

void ResolveNews(Play& play, PriceAdjustments& adjustments) {
    for (NewsItem& item : play.state.news.Queue) {
        // Free slots, slot 0 among them, are skipped and keep Delay 0.
        if (item.Delay == 0) continue;
        item.Delay -= 1;
        if (item.Delay != 0) continue;
        // An item comes true when its Probability is at least k in 1..100: Probability 70 passes
        // for k = 1..70.
        const int k = static_cast<int>(std::floor(play.Draw() * 100.0 + 1));
        if (item.Probability >= k) {
            LogFixedColour(play, StockTelegram(play, item.TelegramText), kTelegramColour);
            if (item.EffectPercent != 0) {
                // The adjustment is the floored price times the effect over 100, halves to even:
                // price 245 and effect -12 give -2940 / 100 = -29.4, so -29. Several items on one
                // company in the same period add up.
                std::int64_t price = play.Company(item.Stock).SharePrice.FloorWhole();
                adjustments[static_cast<std::size_t>(item.Stock)] +=
                    static_cast<int>(DivideRoundEven(price * item.EffectPercent, 100));
            }
        }
        // Cleared whether the item came true or not, which frees the slot for FreeSlot.
        item = NewsItem{};
    }
}

}  // namespace tycorra
