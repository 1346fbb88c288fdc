/*
 * Turns game state into what the board shows, and turns the board's keys and menu actions back
 * into changes. It provides short company names, the top gainers and losers over the price
 * history, the index-change label, ticker entries, player-panel figures and their layout, market
 * figures, key sequences and the menus. Most functions only read state and return text or rows.
 * LayoutPanels writes each player's PanelCompact, which PanelFigures reads, so the layout must run
 * first. ApplyHiddenSequence and ToggleMenuOption act on the results of BoardKeys and the menus.
 */
#include "game/board/board_view.h"

#include <cctype>
#include <cmath>

#include "game/board/turn_phase.h"
#include "game/core/code_page.h"
#include "game/core/format.h"
#include "game/core/setup.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {

// Splits on spaces only and drops the empty words that runs of spaces would make. "  a  b " gives
// "a" and "b"; a name of only spaces gives no words.
std::vector<std::u32string> Words(const std::string& name) {
    std::vector<std::u32string> words(1);
    for (char32_t c : DecodeUtf8(name)) {
        if (c == U' ') {
            if (!words.back().empty()) words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    // Removes the empty word left by a trailing space or an empty name.
    if (words.back().empty()) words.pop_back();
    return words;
}

std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

// Words a shortened name must not end on.
bool Joiner(const std::u32string& word) { return word == U"&" || word == U"and" || word == U"of" || word == U"-"; }

}  // namespace

// Lengths count code points, not bytes. Example, maxChars 10: "The Iron and Steel Co" is too long
// and "The" is dropped. "Iron" (4) fits, "Iron and" (8) fits but ends on a joiner, and "Iron and
// Steel" (14) ends the loop, so the result is "Iron".
std::string ShortCompanyName(const std::string& name, int maxChars) {
    // A limit of zero or less gives an empty name.
    if (maxChars < 1) return {};
    const auto limit = static_cast<std::size_t>(maxChars);
    std::vector<std::u32string> words = Words(name);
    if (words.empty()) return {};
    std::u32string whole = words.front();
    for (std::size_t i = 1; i < words.size(); ++i) whole += U' ' + words[i];
    // When the whole name, rejoined with single spaces, fits, it is returned unchanged, even with
    // a leading "The".
    if (whole.size() <= limit) return Utf8(whole);
    // "The" is dropped only when other words follow it.
    if (words.size() > 1 && (words.front() == U"The" || words.front() == U"the")) words.erase(words.begin());
    // The most leading words that fit, not ending on a joining word.
    std::u32string best;
    std::u32string lead;
    for (const std::u32string& w : words) {
        lead += (lead.empty() ? U"" : U" ") + w;
        // The lead only grows, so once it passes the limit no later word can fit.
        if (lead.size() > limit) break;
        if (!Joiner(w)) best = lead;
    }
    if (!best.empty()) return Utf8(best);
    const std::u32string& first = words.front();
    // When even the first word is too long it is cut to limit-1 characters plus a dot:
    // "Constellation" with limit 6 gives "Const.". A limit of 1 gives only the first character.
    if (limit == 1) return Utf8(first.substr(0, 1));
    return Utf8(first.substr(0, limit - 1) + U".");
}


// --- Movers lists and index change -------------------------------------------------------------

namespace {

// Label colours for a rising, falling and flat index.
constexpr Rgb kIndexUp{64, 64, 255};
constexpr Rgb kIndexDown{255, 32, 32};
constexpr Rgb kIndexFlat{0, 0, 0};

// Rounds to the nearest step of 10^-decimals in the current rounding mode: RoundTo(104.26, 1)
// gives 104.3.
double RoundTo(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

MoverRow MakeMoverRow(const State& state, CompanyId company, float ratio) {
    const CompanyRecord& c = state.Company(company);
    return {company, c.Name + " (" + std::to_string(Number(company)) + ")", FormatFixed(RoundTo(100.0 * ratio - 100.0, 1), 1),
            c.SharePrice.ToPlainString()};
}

// Three passes, each picking the best company not picked yet; on equal ratios the later company wins.
template <typename Better, typename Shown>
std::array<std::optional<MoverRow>, 3> PickMovers(const State& state, const std::array<float, kCompanies + 1>& ratio,
                                                  Better better, Shown shown) {
    // A company picked but not shown still counts as picked. If only one company rose, gainer rows
    // 2 and 3 stay empty rather than filling with flat companies.
    std::array<std::optional<MoverRow>, 3> rows;
    std::array<bool, kCompanies + 1> picked{};
    for (auto& row : rows) {
        CompanyId best = kNoCompany;
        for (CompanyId c : AllCompanies())
            if (!picked[CompanyIndex(c)] &&
                (best == kNoCompany || better(ratio[CompanyIndex(c)], ratio[CompanyIndex(best)])))
                best = c;
        picked[CompanyIndex(best)] = true;
        float r = ratio[CompanyIndex(best)];
        // The shown test uses the ratio as a percentage rounded to one decimal, so a ratio of
        // 1.0004 gives 100.0 and appears in neither list.
        if (shown(RoundTo(100.0 * r, 1))) row = MakeMoverRow(state, best, r);
    }
    return rows;
}

}  // namespace

Movers ComputeMovers(const State& state) {
    Movers movers;
    const MarketRecord& m = state.market;
    // Both lists stay empty until there are more than 30 history entries. Newest is entry
    // HistoryCount-1 and earlier is HistoryCount-30, both taken modulo the ring size; with 31
    // entries they are entries 30 and 1.
    if (m.HistoryCount <= 30) return movers;
    auto newest = static_cast<std::size_t>((m.HistoryCount - 1) % kMarketRing);
    auto earlier = static_cast<std::size_t>((m.HistoryCount - 30) % kMarketRing);
    std::array<float, kCompanies + 1> ratio{};
    for (std::size_t c = 1; c <= kCompanies; ++c) {
        float before = m.PriceHistory[earlier][c];
        // A zero earlier price counts as unchanged (ratio 1), which avoids dividing by zero; slot
        // 0 of ratio is unused.
        ratio[c] = before == 0.0f ? 1.0f : m.PriceHistory[newest][c] / before;
    }
    movers.gainers = PickMovers(state, ratio, [](float a, float b) { return a >= b; }, [](double p) { return p > 100.0; });
    movers.losers = PickMovers(state, ratio, [](float a, float b) { return a <= b; }, [](double p) { return p < 100.0; });
    return movers;
}

std::optional<IndexChangeLabel> ComputeIndexChange(const MarketRecord& market) {
    Money before = market.AverageBefore;
    // A zero earlier average gives no label at all.
    if (before == Money()) return std::nullopt;
    Money diff = market.AverageAfter - market.AverageBefore;
    double r = market.AverageAfter.ToDouble() / before.ToDouble() - 1.0;
    // 100 x r against 0.1 compared exactly: 1000 x (after - before) against before.
    if (diff * 1000 >= before) return IndexChangeLabel{"+" + FormatPercent(100.0 * r), kIndexUp};
    if (-(diff * 1000) >= before) return IndexChangeLabel{FormatPercent(100.0 * r), kIndexDown};
    // Changes that reach neither threshold show the flat label in black.
    return IndexChangeLabel{"\xC2\xB1" "0.00%", kIndexFlat};
}

// --- Stock ticker ------------------------------------------------------------------------------

std::string TickerEntry(const State& state, CompanyId company) {
    const CompanyRecord& c = state.Company(company);
    // The change is taken as a share of the current price, and a zero price shows 0.
    double change = c.SharePrice == Money() ? 0.0 : c.PriceChange.ToDouble() / c.SharePrice.ToDouble() * 100.0;
    return c.Name + " (" + std::to_string(Number(company)) + ")  " + FormatFixed(change, 2) + "%";
}

// --- Player panels -----------------------------------------------------------------------------

std::vector<PanelFigure> PanelFigures(const PlayerRecord& p) {
    // Each bond series is valued at 1,000,000.
    const Money bonds = p.BondSeries * Money::FromWhole(1'000'000);
    // PanelCompact, set by LayoutPanels, chooses the four-figure panel.
    if (p.PanelCompact == 1)
        return {{"Cash", FormatAmount(p.Cash)},
                {"Assets", FormatAmount(AssetsOf(p))},
                {"Loans", FormatAmount(p.Loans)},
                {"Total", FormatAmount(p.Fortune)}};
    return {{"Cash", FormatAmount(p.Cash)},           {"Sites", FormatAmount(p.SitesValue)},
            {"Buildings", FormatAmount(p.BuildingsValue)}, {"Shares", FormatAmount(p.SharesValue)},
            {"Bonds", FormatAmount(bonds)},           {"Loans", FormatAmount(p.Loans)},
            {"Total", FormatAmount(p.Fortune)},       {"Salary", FormatAmount(p.Salary)}};
}

// Counts the active seats that have a status, then stacks their panels top down; a compact panel
// takes one slot and a full one two. With three players the first gets a full panel and the tops
// are 0, 2 and 3. With four or more every panel is compact, and with one or two none is.
std::vector<PanelPlace> LayoutPanels(State& state) {
    std::vector<PanelPlace> places;
    int remaining = 0;
    for (Seat s : AllSeats()) remaining += state.IsActive(s) && state.Player(s).Status != PlayerStatus::None;
    int top = 0;
    bool first = true;
    for (Seat s : AllSeats()) {
        PlayerRecord& p = state.Player(s);
        if (!state.IsActive(s) || p.Status == PlayerStatus::None) continue;
        bool compact = remaining >= 4 || (remaining == 3 && !first);
        p.PanelCompact = compact ? 1 : 0;
        places.push_back({s, top, compact});
        top += compact ? 1 : 2;
        first = false;
    }
    return places;
}

// --- Market figures ----------------------------------------------------------------------------

std::array<MarketFigureRow, 6> MarketFigures(const EconomyRecord& e, bool largeLayout, bool showChanges) {
    // RateIndex is the current slot, and the previous one wraps: slot 0 looks back to
    // kRateSlots-1.
    auto now = static_cast<std::size_t>(e.RateIndex);
    auto prev = (now + kRateSlots - 1) % kRateSlots;
    auto rate = [&](const char* caption, const std::array<float, kRateSlots>& h) {
        // Changes show as 0 when showChanges is off.
        double change = showChanges ? static_cast<double>(h[now]) - static_cast<double>(h[prev]) : 0.0;
        return MarketFigureRow{caption, FormatFixed(change, 2), FormatFixed(h[now], 2)};
    };
    auto index = [&](const char* caption, const std::array<std::int32_t, kRateSlots>& h) {
        // The values are widened before subtracting, so the difference of two int32 values cannot
        // overflow.
        long long change = showChanges ? static_cast<long long>(h[now]) - h[prev] : 0;
        return MarketFigureRow{caption, FormatAmount(change), FormatAmount(static_cast<long long>(h[now]))};
    };
    // The small layout abbreviates the two long captions.
    return {rate("Cash interest", e.CashInterest),
            rate("Loan interest", e.LoanInterest),
            rate("Bond interest", e.BondInterest),
            index("Site price index", e.SitePriceIndex),
            index(largeLayout ? "Construction price index" : "Constr. price index", e.ConstructionPriceIndex),
            index(largeLayout ? "Consumer price index" : "Consum. price Index", e.ConsumerPriceIndex)};
}

// --- Keys --------------------------------------------------------------------------------------

BoardKeys::BoardKeys(std::array<std::string, 4> sequences) : sequences_(std::move(sequences)) {}

// Order matters: sequence i yields the action i steps after HiddenCash.
std::array<std::string, 4> BoardKeys::DefaultSequences() {
    // Twelve, twelve, ten and eight letters; none starts with t, r or p, so those keys keep their meaning.
    return {"fortunefavor", "hourglassout", "extratimes", "checkers"};
}

// True when the typed tail matches the start of any sequence, at any length. After typing "for",
// the "r" matches the start of "fortunefavor", so it does not throw the dice.
bool BoardKeys::EndsWithStartOfSequence() const {
    for (const auto& seq : sequences_)
        for (std::size_t n = 1; n <= seq.size() && n <= typed_.size(); ++n)
            if (typed_.compare(typed_.size() - n, n, seq, 0, n) == 0) return true;
    return false;
}

BoardKeyAction BoardKeys::Typed(const Play& play, char key) {
    // Matching ignores case.
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    // In hall-of-fame games only P counts and nothing is recorded, so no sequence can be typed.
    if (IsHallOfFameGame(play.state)) return lower == 'p' ? BoardKeyAction::Pause : BoardKeyAction::None;
    typed_ += lower;
    // Past 240 characters only the last 20 are kept; the longest sequence is 12 letters, so a
    // sequence in progress survives.
    if (typed_.size() > 240) typed_ = typed_.substr(typed_.size() - 20);
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        const std::string& seq = sequences_[i];
        // The first sequence that typed_ ends with wins.
        if (typed_.size() >= seq.size() && typed_.compare(typed_.size() - seq.size(), seq.size(), seq) == 0)
            return static_cast<BoardKeyAction>(static_cast<int>(BoardKeyAction::HiddenCash) + static_cast<int>(i));
    }
    // No sequence contains p, so P always pauses outside hall-of-fame games.
    if (lower == 'p') return BoardKeyAction::Pause;
    // Space always counts as a throw key; t and r count only when they are not continuing a
    // sequence.
    bool throwKey = lower == ' ' || ((lower == 't' || lower == 'r') && !EndsWithStartOfSequence());
    return throwKey && ThrowKeyAllowed(play) ? BoardKeyAction::Throw : BoardKeyAction::None;
}

BoardKeyAction BoardKeys::Enter(const Play& play) const {
    if (IsHallOfFameGame(play.state)) return BoardKeyAction::None;
    return ThrowKeyAllowed(play) ? BoardKeyAction::Throw : BoardKeyAction::None;
}

BoardKeyAction BoardKeys::Escape(const Play& play) const {
    if (IsHallOfFameGame(play.state)) return BoardKeyAction::None;
    // Escape asks to exit only when no seat is human.
    return NoHumanLeft(play.state) ? BoardKeyAction::ExitRequest : BoardKeyAction::None;
}

bool ThrowKeyAllowed(const Play& play) {
    const GameRecord& g = play.Game();
    // Throwing needs a game that is not Busy and a current seat played by a human.
    return !Busy(g) && g.CurrentPlayer != kNoSeat && play.Player(g.CurrentPlayer).Status == PlayerStatus::Human;
}

bool NoHumanLeft(const State& state) {
    for (Seat s : AllSeats())
        if (state.Player(s).Status == PlayerStatus::Human) return false;
    return true;
}

void ApplyHiddenSequence(Play& play, BoardKeyAction action) {
    // Ignored in hall-of-fame games, like the sequences themselves.
    if (IsHallOfFameGame(play.state)) return;
    GameRecord& g = play.Game();
    switch (action) {
        case BoardKeyAction::HiddenCash: {
            // Gives the current player 10,000,000 and redraws the panels.
            Receive(play.Current(), Money::FromWhole(10'000'000));
            play.table.Redraw(play, Redraw::Panels);
            break;
        }
        case BoardKeyAction::HiddenLessTime:
            // The clock never goes below 10 minutes: 20 becomes 10, while 15 stays.
            if (g.ClockMinutes >= 20) g.ClockMinutes -= 10;
            play.table.Redraw(play, Redraw::Clock);
            break;
        case BoardKeyAction::HiddenMoreTime:
            // The clock never goes above 600 minutes.
            if (g.ClockMinutes <= 590) g.ClockMinutes += 10;
            play.table.Redraw(play, Redraw::Clock);
            break;
        default:
            break;
    }
}

// --- Business buttons and display ------------------------------------------------------------

std::optional<std::string> BusinessRefusal(const Play& play, int button) {
    // Returns the refusal message for a business button, or nothing when the button is allowed.
    // The prison check comes first and applies only to human players.
    const GameRecord& g = play.Game();
    const PlayerRecord& p = play.Player(g.CurrentPlayer);
    if (p.Status == PlayerStatus::Human && p.PrisonTurns >= 1) return "You can't do any business while in prison!";
    if (button == static_cast<int>(Button::Buildings) && p.SitesOwned == 0)
        return "You can't build because you don't own any sites.";
    if (button == static_cast<int>(Button::Companies)) {
        // Companies is allowed as soon as any company has an owner.
        for (CompanyId c : AllCompanies())
            if (play.Company(c).Owner != kNoSeat) return std::nullopt;
        return "You don't own any companies that can be sold and there are no companies for sale.";
    }
    return std::nullopt;
}

bool FullscreenOffered(const UiRecord& ui, const Options& options) {
    // Offered on any screen larger than 1024 x 768 in either direction. On exactly 1024 x 768 it
    // is offered only while the option is on, so it can be switched off there.
    const bool larger = ui.ScreenWidth > 1024 || ui.ScreenHeight > 768;
    const bool exact = ui.ScreenWidth == 1024 && ui.ScreenHeight == 768;
    return larger || (exact && options.Fullscreen);
}

// --- Menus -------------------------------------------------------------------------------------

namespace {

MenuItem Item(std::string text, std::string action, bool enabled = true) {
    MenuItem m;
    m.text = std::move(text);
    m.action = std::move(action);
    m.enabled = enabled;
    return m;
}

MenuItem Check(std::string text, std::string action, bool checked, bool enabled = true) {
    MenuItem m = Item(std::move(text), std::move(action), enabled);
    m.checkable = true;
    m.checked = checked;
    return m;
}

MenuItem Separator() {
    MenuItem m;
    m.separator = true;
    return m;
}

MenuItem Submenu(std::string text, std::vector<MenuItem> items) {
    MenuItem m;
    m.text = std::move(text);
    m.submenu = std::move(items);
    return m;
}

// The orders in which the two message submenus list their switches.
constexpr std::array<MessageSwitch, 9> kComputerMessages = {
    MessageSwitch::Build,      MessageSwitch::BuyShares,     MessageSwitch::BuyBonds,
    MessageSwitch::Loans,      MessageSwitch::SellShares,    MessageSwitch::SellBuildings,
    MessageSwitch::SellCompany, MessageSwitch::SellBonds,    MessageSwitch::TakeOver};
constexpr std::array<MessageSwitch, 5> kMarketMessages = {MessageSwitch::ShareDividend, MessageSwitch::ShareSplit,
                                                          MessageSwitch::ConstructionPrices, MessageSwitch::SitePrices,
                                                          MessageSwitch::ConsumerPrices};

template <std::size_t N>
std::vector<MenuItem> MessageItems(const Options& o, const std::array<MessageSwitch, N>& order) {
    std::vector<MenuItem> items;
    for (MessageSwitch sw : order) {
        const MessageSwitchInfo& info = kMessageSwitches[static_cast<std::size_t>(sw)];
        // The caption starts one character into menuItem. The action carries the switch's number,
        // which ToggleMenuOption parses back.
        items.push_back(Check(info.menuItem + 1, "prefs.msg." + std::to_string(static_cast<int>(sw)), o.Message(sw)));
    }
    return items;
}

}  // namespace

// Save needs a game that has a file and Save as needs a running game. Token sound is enabled only
// with a sound device and sound switched on.
std::array<std::vector<MenuItem>, 3> BoardMenus(const Options& o, const MenuContext& ctx) {
    std::vector<MenuItem> file = {Item("New...", "file.new"),
                                  Item("Open...", "file.open"),
                                  Item("Save", "file.save", ctx.gameHasFile),
                                  Item("Save as...", "file.saveas", ctx.gameRunning),
                                  Separator(),
                                  Item("Hall of Fame", "file.halloffame"),
                                  Separator(),
                                  Item("Exit", "file.exit")};

    std::vector<MenuItem> speeds;
    const char* names[] = {"Off", "Slow", "Medium", "Fast"};
    // Speeds 0 to 3; the item whose index equals TokenAnimation is checked.
    for (int i = 0; i < 4; ++i)
        speeds.push_back(Check(names[i], "prefs.animation." + std::to_string(i), o.TokenAnimation == i));
    std::vector<MenuItem> token = {Submenu("Animation", speeds),
                                   Check("Sound", "prefs.tokensound", o.TokenSound, ctx.soundDevice && o.Sound)};

    std::vector<MenuItem> prefs = {Check("Sound  (on/off)", "prefs.sound", o.Sound, ctx.soundDevice),
                                   Separator(),
                                   Submenu("Token movements", token),
                                   Check("Dice animation", "prefs.dice", o.DiceAnimation),
                                   Check("Token as mouse pointer", "prefs.tokencursor", o.TokenCursor),
                                   Separator(),
                                   Submenu("Message when computer player", MessageItems(o, kComputerMessages)),
                                   Submenu("Message when", MessageItems(o, kMarketMessages))};
    // The fullscreen switch appears only when FullscreenOffered allowed it.
    if (ctx.fullscreenOffered) {
        prefs.push_back(Separator());
        prefs.push_back(Check("Fullscreen", "prefs.fullscreen", o.Fullscreen));
    }

    std::vector<MenuItem> help = {Item("Help...                 F1", "help.help"), Separator(), Item("Credits", "help.credits"),
                                  Separator(), Item("About Tycorra II...", "help.about")};
    return {file, prefs, help};
}

// Returns false, leaving the options unchanged, for any action it does not know.
bool ToggleMenuOption(Options& o, const std::string& action) {
    const std::string msg = "prefs.msg.";
    const std::string anim = "prefs.animation.";
    if (action == "prefs.sound") {
        o.Sound = !o.Sound;
        // Switching sound on or off sets token sound to the same value.
        o.TokenSound = o.Sound;
    } else if (action == "prefs.tokensound") {
        o.TokenSound = !o.TokenSound;
    } else if (action == "prefs.dice") {
        o.DiceAnimation = !o.DiceAnimation;
    } else if (action == "prefs.tokencursor") {
        o.TokenCursor = !o.TokenCursor;
    } else if (action == "prefs.fullscreen") {
        o.Fullscreen = !o.Fullscreen;
    } else if (action.rfind(anim, 0) == 0) {
        // The number after the prefix is the speed index BoardMenus wrote into the action.
        o.TokenAnimation = static_cast<std::int16_t>(std::stoi(action.substr(anim.size())));
    } else if (action.rfind(msg, 0) == 0) {
        // The number after the prefix is the switch's number, as MessageItems wrote it.
        auto sw = static_cast<MessageSwitch>(std::stoi(action.substr(msg.size())));
        o.SetMessage(sw, !o.Message(sw));
    } else {
        return false;
    }
    return true;
}

}  // namespace tycorra
