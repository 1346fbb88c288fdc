#include "game/core/saved_game.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <type_traits>

#include "game/core/code_page.h"

namespace tycorra {

namespace {

constexpr std::int64_t kHistoryUnit = 100'000;  // the fortune history is kept in units of 100,000
constexpr double kRateScale = 1'000'000;       // rates and the market ratio carry six decimals
constexpr long long kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr long long kInt32Max = std::numeric_limits<std::int32_t>::max();

enum class Sign { Any, NonNegative };

// Whole number of a division by a positive divisor, halves to even.
std::int64_t DivideHalfEven(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    if (r < 0) {
        r += d;
        q -= 1;
    }
    if (r > d - r || (r == d - r && q % 2 != 0)) q += 1;
    return q;
}

// A seat 1..4 whose player has left the game. Nobody (0) is not, and neither is a number the reader has not
// taken yet: the checks are evaluated by the writer too, and by the reader after its first error.
// Takes any number a saved game may hold where a seat belongs: only a seat of the table can be out of the game.
bool SeatOutOfGame(const State& s, Seat seat) { return IsSeat(seat) && s.Player(seat).Status == PlayerStatus::Out; }

// The numbers a saved game stores for a player's status: human 1, computer 2, out 3.
constexpr long long kFirstStatus = static_cast<long long>(PlayerStatus::Human);
constexpr long long kLastStatus = static_cast<long long>(PlayerStatus::Out);

std::string_view Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Writes the items. Every method mirrors the reader's method of the same name, so that one walk over the
// parts of the file (Blocks below) serves both and the order can never differ between them.
class Writer {
public:
    explicit Writer(const SavedGameSettings& settings) : settings_(settings) { out.reserve(600'000); }

    template <class T>
    void Int(const T& v, long long, long long, const char*) {
        Whole(static_cast<long long>(v));
    }
    void Flag(const bool& v, const char*) { Whole(v ? -1 : 0); }
    void Amount(const Money& m, Sign, const char*) {
        if (m >= Money()) out += ' ';
        out += m.ToPlainString();
        out += " \r\n";
    }
    void Text(const std::string& text, const char*) {
        // A text is one line: a line break inside it would shift every item after it.
        std::string line = text;
        std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        out += ToCodePage(line);
        out += "\r\n";
    }
    void RoundedAmount(const Money& m, const char*) { Whole(m.RoundedWhole()); }
    void Count(const Quantity& q, const char* what) { Amount(q.Fixed(), Sign::NonNegative, what); }
    void Scaled(const float& v, double scale, const char*) { Rounded(static_cast<double>(v) * scale); }
    void History(const std::vector<Money>& fortunes, std::int32_t length) {
        for (std::int32_t e = 0; e <= length; ++e) {
            auto i = static_cast<std::size_t>(e);
            Whole(i < fortunes.size() ? DivideHalfEven(fortunes[i].Raw(), kHistoryUnit * Money::kScale) : 0);
        }
    }
    void CashCheck(const State& s, Seat seat) { Whole(CashCheckValue(s.Player(seat).Cash, settings_)); }
    void NewsCapacity(const NewsRecord& news) { Whole(news.Capacity); }
    const NewsItem& NewsSlot(const NewsRecord& news, int slot) {
        static const NewsItem kFree{};
        return static_cast<std::size_t>(slot) < news.Queue.size() ? news.Queue[static_cast<std::size_t>(slot)] : kFree;
    }
    int Line() const { return 0; }
    void Require(bool, int, const char*) {}

    std::string out;

private:
    void Whole(long long v) {
        char buffer[24];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        if (v >= 0) out += ' ';
        out.append(buffer, end);
        out += " \r\n";
    }
    void Rounded(double v) {
        double r = std::nearbyint(v);  // halves to even
        if (std::isfinite(r) && std::fabs(r) < 9.2e18) return Whole(static_cast<long long>(r));
        char buffer[40];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(r) ? r : 0.0, std::chars_format::scientific).ptr;
        if (r >= 0) out += ' ';
        out.append(buffer, end);
        out += " \r\n";
    }

    const SavedGameSettings& settings_;
};

// Reads the items into a state. After the first error every further call does nothing, so the walk over
// the blocks finishes quickly and the first bad line is the one reported.
class Reader {
public:
    Reader(std::string_view text, const SavedGameSettings& settings) : text_(text), settings_(settings) {
        total_ = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        if (!text.empty() && text.back() != '\n') ++total_;
    }

    template <class T>
    void Int(T& v, long long lo, long long hi, const char* what) {
        long long n = 0;
        if (!Next(what)) return;
        if (!WholeNumber(line_, n) || n < lo || n > hi)
            return Bad(what, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        v = static_cast<T>(n);
    }
    void Flag(bool& v, const char* what) {
        long long n = 0;
        if (!Next(what)) return;
        if (!WholeNumber(line_, n) || (n != 0 && n != -1)) return Bad(what, "-1 or 0");
        v = n == -1;
    }
    void Amount(Money& m, Sign sign, const char* what) {
        Money read;
        if (!Next(what)) return;
        if (!Number(line_, read) || (sign == Sign::NonNegative && read < Money()))
            return Bad(what, sign == Sign::NonNegative ? "an amount of 0 or more" : "an amount");
        m = read;
    }
    void Text(std::string& text, const char* what) {
        if (!Next(what)) return;
        text = FromCodePage(std::string(line_));
    }
    // A quantity is kept in the currency's column, never negative.
    void Count(Quantity& q, const char* what) {
        Money fixed = q.Fixed();
        Amount(fixed, Sign::NonNegative, what);
        q = Quantity::FromFixed(fixed);
    }
    void RoundedAmount(Money& m, const char* what) {
        Money read;
        if (!Next(what)) return;
        if (!Number(line_, read) || !read.IsWhole()) return Bad(what, "a whole amount");
        m = read;
    }
    void Scaled(float& v, double scale, const char* what) {
        double d = 0;
        if (!Next(what)) return;
        if (!Real(line_, d) || std::fabs(d / scale) > std::numeric_limits<float>::max()) return Bad(what, "a number");
        v = static_cast<float>(d / scale);
    }
    void History(std::vector<Money>& fortunes, std::int32_t length) {
        if (failed_) return;
        if (static_cast<long long>(length) + 1 > total_ - read_) {
            failed_ = true;
            error_ = {read_ + 1, "line " + std::to_string(read_ + 1) + ": the file ends inside the fortune history"};
            return;
        }
        std::vector<Money> read(static_cast<std::size_t>(length) + 1);
        for (auto& entry : read) {
            Money units;
            if (!Next("History.Fortune")) return;
            if (!Number(line_, units) || !units.IsWhole()) return Bad("History.Fortune", "a whole number");
            try {
                entry = units * kHistoryUnit;
            } catch (const MoneyOverflow&) {
                return Bad("History.Fortune", "a fortune in units of 100,000");
            }
        }
        fortunes = std::move(read);
    }
    void CashCheck(State& s, Seat seat) {
        Money value;
        if (!Next("the cash check")) return;
        if (!Number(line_, value)) return Bad("the cash check", "a whole number");
        GameRecord& g = s.game;
        if (g.GameType != GameType::RichestAfterTime || g.GameMinutes != 60 || !g.VersusComputer) return;
        std::int64_t expected = CashCheckValue(s.Player(seat).Cash, settings_);
        if (value.Raw() % Money::kScale == 0 && value.Raw() / Money::kScale == expected) return;
        // A cash that does not match its check was edited: it is lost, and with it the hall-of-fame standing.
        // The fortune loses it too, so that it stays the sum of its parts.
        PlayerRecord& p = s.Player(seat);
        try {
            p.Fortune -= p.Cash;
        } catch (const MoneyOverflow&) {
            return Bad("the cash check", "the check of a cash within the currency's range");
        }
        p.Cash = Money();
        g.VersusComputer = false;
    }
    void NewsCapacity(NewsRecord& news) {
        std::int16_t capacity = 0;
        Int(capacity, 1, kInt16Max, "News.Capacity");
        if (failed_) return;
        if (static_cast<long long>(capacity) * 6 > total_ - read_) return Bad("News.Capacity", "the number of news slots that follow");
        news.Capacity = capacity;
        news.Queue.resize(static_cast<std::size_t>(capacity) + 1);
    }
    NewsItem& NewsSlot(NewsRecord& news, int slot) {
        return static_cast<std::size_t>(slot) < news.Queue.size() ? news.Queue[static_cast<std::size_t>(slot)] : spare_;
    }
    int Line() const { return read_; }
    void Require(bool holds, int line, const char* what) {
        if (failed_ || holds) return;
        failed_ = true;
        error_ = {line, "line " + std::to_string(line) + ": " + what};
    }
    // Nothing but empty lines may follow the last block.
    void End() {
        while (!failed_ && read_ < total_) {
            Next("");
            if (!Trim(line_).empty()) Require(false, read_, "text after the end of the saved game");
        }
    }

    bool Failed() const { return failed_; }
    const ReadError& Error() const { return error_; }

private:
    bool Next(const char* what) {
        if (failed_) return false;
        if (read_ >= total_) {
            failed_ = true;
            error_ = {read_ + 1, "line " + std::to_string(read_ + 1) + ": the file ends before " + what};
            return false;
        }
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line_ = text_.substr(pos_, end - pos_);
        if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
        pos_ = end + 1;
        ++read_;
        return true;
    }
    void Bad(const char* what, const std::string& expected) {
        std::string shown = FromCodePage(std::string(line_.substr(0, 40)));
        failed_ = true;
        error_ = {read_, "line " + std::to_string(read_) + ": " + what + " should be " + expected + ", not \"" + shown + "\""};
    }
    // Plain decimals, or the exponent form that very large rounded values may take.
    static bool Number(std::string_view line, Money& out) {
        std::string_view s = Trim(line);
        if (s.empty()) return false;
        std::int64_t whole = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), whole);
        if (ec == std::errc() && ptr == s.data() + s.size()) {
            if (whole > INT64_MAX / Money::kScale || whole < INT64_MIN / Money::kScale) return false;
            out = Money::FromRaw(whole * Money::kScale);
            return true;
        }
        if (s.find_first_of("eE") == std::string_view::npos) return Money::Parse(std::string(s), out);
        double d = 0;
        if (!Real(s, d)) return false;
        try {
            out = Money::FromDouble(d);
        } catch (const MoneyOverflow&) {
            return false;
        }
        return true;
    }
    static bool WholeNumber(std::string_view line, long long& out) {
        Money m;
        if (!Number(line, m) || !m.IsWhole()) return false;
        out = m.Raw() / Money::kScale;
        return true;
    }
    static bool Real(std::string_view line, double& out) {
        std::string_view s = Trim(line);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return !s.empty() && ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
    }

    std::string_view text_;
    const SavedGameSettings& settings_;
    std::string_view line_;
    std::size_t pos_ = 0;
    int read_ = 0;
    int total_ = 0;
    bool failed_ = false;
    ReadError error_;
    NewsItem spare_;  // stands in for a slot the queue lacks once reading has already failed
};

// One seat's record with its holdings, and the company items it carries.
template <class Io, class St>
void PlayerBlock(Io& io, St& s, Seat seat) {
    auto& p = s.Player(seat);
    io.Int(p.Status, kFirstStatus, kLastStatus, "Player.Status");
    io.Require(p.Status == PlayerStatus::Out || Number(seat) <= s.game.PlayerCount, io.Line(),
               "a seat above Game.PlayerCount takes part");
    io.Int(p.StatusAtStart, kFirstStatus, kLastStatus, "Player.StatusAtStart");
    io.Int(p.Colour, 0, 0xFFFFFF, "Player.Colour");
    io.Int(p.Token, 0, 5, "Player.Token");
    io.Int(p.Position, 0, kSquares, "Player.Position");
    io.Require(p.Status == PlayerStatus::Out || p.Position != kNoSquare, io.Line(), "a player in the game stands on no square");
    io.Int(p.PrisonTurns, 0, kInt16Max, "Player.PrisonTurns");
    io.Text(p.Name, "Player.Name");
    io.Amount(p.Cash, Sign::Any, "Player.Cash");
    io.Int(p.SitesOwned, 0, kCompanies, "Player.SitesOwned");
    io.Amount(p.SitesValue, Sign::NonNegative, "Player.SitesValue");
    io.Int(p.BuildingCount, 0, kInt16Max, "Player.BuildingCount");
    io.Amount(p.BuildingsValue, Sign::NonNegative, "Player.BuildingsValue");
    io.Amount(p.SharesValue, Sign::NonNegative, "Player.SharesValue");
    io.Count(p.BondSeries, "Player.BondSeries");
    io.Int(p.CreditRatio, 0, 10, "Player.CreditRatio");
    io.Amount(p.AccruedLoanInterest, Sign::Any, "Player.AccruedLoanInterest");
    io.Amount(p.AccruedCashInterest, Sign::Any, "Player.AccruedCashInterest");
    io.Amount(p.AccruedBondInterest, Sign::Any, "Player.AccruedBondInterest");
    io.Amount(p.Loans, Sign::NonNegative, "Player.Loans");
    io.Amount(p.Fortune, Sign::Any, "Player.Fortune");
    io.Amount(p.Salary, Sign::Any, "Player.Salary");
    io.Int(p.HistoryLength, 0, kInt32Max - 1, "Player.HistoryLength");
    for (CompanyId c : AllCompanies()) {
        auto& company = s.Company(c);
        io.Count(s.holdings.Shares(seat, c), "Holdings.Shares");
        io.Amount(s.holdings.ShareCost(seat, c), Sign::Any, "Holdings.ShareCost");
        // Written once per seat with the same values; the last copy read is the one kept.
        for (std::size_t k = 0; k < kInfrastructure; ++k) {
            io.Flag(company.Infrastructure[k], "Company.Infrastructure");
            io.Int(company.Recommendation[k], 0, 4, "Company.Recommendation");
        }
    }
}

// One company.
template <class Io, class St>
void CompanyBlock(Io& io, St& s, CompanyId c) {
    auto& co = s.Company(c);
    io.Int(co.MainBuilding, 0, 100, "Company.MainBuilding");
    int mainBuildingLine = io.Line();
    io.Int(co.Owner, 0, kSeats, "Company.Owner");
    io.Require(!SeatOutOfGame(s, co.Owner), io.Line(), "a company belongs to a seat out of the game");
    io.Text(co.Name, "Company.Name");
    io.Int(co.Kind, -kInt16Max - 1, kInt16Max, "Company.Kind");
    io.Amount(co.SitePrice, Sign::NonNegative, "Company.SitePrice");
    io.Amount(co.ExtraValue, Sign::Any, "Company.ExtraValue");
    io.Text(co.MainBuildingName, "Company.MainBuildingName");
    io.Int(co.MainLevels, 0, 100, "Company.MainLevels");
    io.Require(co.MainBuilding <= co.MainLevels, mainBuildingLine, "more main-building levels built than the site allows");
    io.Amount(co.MainBuildingCost, Sign::NonNegative, "Company.MainBuildingCost");
    io.Amount(co.MainBuildingFee, Sign::NonNegative, "Company.MainBuildingFee");
    io.Amount(co.HighPrice, Sign::NonNegative, "Company.HighPrice");
    io.Amount(co.LowPrice, Sign::NonNegative, "Company.LowPrice");
    io.Amount(co.SharePrice, Sign::NonNegative, "Company.SharePrice");
    io.Amount(co.AskPrice, Sign::NonNegative, "Company.AskPrice");
    io.Amount(co.PriceChange, Sign::Any, "Company.PriceChange");
}

// One business group (group index g), with the name of the building type of the same index.
template <class Io, class St>
void GroupBlock(Io& io, St& s, std::size_t g) {
    io.Text(s.BuildingTypeName[g], "BuildingType.Name");
    auto& group = s.groups[g];
    for (std::size_t t = 0; t < kSlots; ++t) {
        io.Amount(group.SlotCost[t], Sign::NonNegative, "Group.SlotCost");
        io.Amount(group.SlotFee[t], Sign::NonNegative, "Group.SlotFee");
        if (t < kInfrastructure) io.Amount(group.InfraCost[t], Sign::NonNegative, "Group.InfraCost");
        io.Int(group.SlotType[t], 1, kBuildingTypes, "Group.SlotType");
        io.Int(group.SlotMax[t], 0, 1000, "Group.SlotMax");
        io.Int(group.Built[t], 0, group.SlotMax[t], "Group.Built");
    }
}

template <class Io, class St>
void Blocks(Io& io, St& s) {
    auto& g = s.game;
    // The game record.
    io.Int(g.GameType, 0, 4, "Game.GameType");
    io.Amount(g.TargetAmount, Sign::NonNegative, "Game.TargetAmount");
    io.Int(g.ClockSeconds, 0, 59, "Game.ClockSeconds");
    io.Int(g.ClockMinutes, 0, 600, "Game.ClockMinutes");
    io.Int(g.GameMinutes, 0, 600, "Game.GameMinutes");
    io.Int(g.CurrentPlayer, 1, kSeats, "Game.CurrentPlayer");
    const int currentPlayerLine = io.Line();
    io.Int(g.Mayor, 0, kSeats, "Game.Mayor");
    const int mayorLine = io.Line();
    io.Int(g.PlayerCount, 2, kSeats, "Game.PlayerCount");
    const int playerCountLine = io.Line();
    io.Int(g.ActivePlayerCount, 1, kSeats, "Game.ActivePlayerCount");
    io.Int(g.StartPlayerCount, 2, kSeats, "Game.StartPlayerCount");
    io.Require(g.PlayerCount <= g.StartPlayerCount && g.ActivePlayerCount <= g.PlayerCount, io.Line(),
               "the player counts do not fit together");
    io.Flag(g.VersusComputer, "Game.VersusComputer");
    // The seats.
    for (Seat seat : AllSeats()) PlayerBlock(io, s, seat);
    io.Require(!SeatOutOfGame(s, ToSeat(g.PlayerCount)), playerCountLine, "Game.PlayerCount is a seat out of the game");
    io.Require(Number(g.CurrentPlayer) <= g.PlayerCount && !SeatOutOfGame(s, g.CurrentPlayer), currentPlayerLine,
               "Game.CurrentPlayer is not a seat in the game");
    io.Require(!SeatOutOfGame(s, g.Mayor), mayorLine, "Game.Mayor is not a seat in the game");
    // The companies and the business groups.
    for (CompanyId c : AllCompanies()) CompanyBlock(io, s, c);
    for (std::size_t gi = 0; gi < kGroups; ++gi) GroupBlock(io, s, gi);
    // The check of every seat's cash.
    for (Seat seat : AllSeats()) io.CashCheck(s, seat);
    // The market: its averages, the index and the share prices of every period kept.
    io.RoundedAmount(s.market.AverageBefore, "Market.AverageBefore");
    io.RoundedAmount(s.market.AverageAfter, "Market.AverageAfter");
    io.Int(s.market.HistoryCount, 0, kInt32Max, "Market.HistoryCount");
    for (std::size_t k = 0; k < kMarketRing; ++k) {
        io.Scaled(s.market.PriceHistory[k][0], kRateScale, "Market.PriceHistory");
        io.RoundedAmount(s.market.IndexHistory[k], "Market.IndexHistory");
    }
    for (std::size_t c = 1; c <= kCompanies; ++c)
        for (std::size_t k = 0; k < kMarketRing; ++k) io.Scaled(s.market.PriceHistory[k][c], 1, "Market.PriceHistory");
    // The owner of every bond series.
    for (BondLoan loan : AllBondLoans()) {
        for (int serial = 0; serial < kBondSerials; ++serial) {
            Seat owner = s.bonds.Owner(loan, serial);
            io.Int(owner, 0, kSeats, "Bonds.Owner");
            io.Require(!SeatOutOfGame(s, owner), io.Line(), "a bond belongs to a seat out of the game");
            if constexpr (!std::is_const_v<St>) s.bonds.SetOwner(loan, serial, owner);
        }
    }
    // Every seat's fortune history.
    for (Seat seat : AllSeats())
        io.History(s.history.Fortune(seat), s.Player(seat).HistoryLength);
    // The economy: the rates and the price indices up to the current slot.
    auto& e = s.economy;
    io.Int(e.RateIndex, 0, kRateSlots - 1, "Economy.RateIndex");
    io.Int(e.InterestTrend, 0, 2, "Economy.InterestTrend");
    const auto lastSlot = static_cast<std::size_t>(std::clamp<int>(e.RateIndex, 0, kRateSlots - 1));
    for (std::size_t l = 0; l <= lastSlot; ++l) {
        io.Scaled(e.CashInterest[l], kRateScale, "Economy.CashInterest");
        io.Scaled(e.LoanInterest[l], kRateScale, "Economy.LoanInterest");
        io.Scaled(e.BondInterest[l], kRateScale, "Economy.BondInterest");
        io.Int(e.SitePriceIndex[l], -kInt32Max - 1, kInt32Max, "Economy.SitePriceIndex");
        io.Int(e.ConstructionPriceIndex[l], -kInt32Max - 1, kInt32Max, "Economy.ConstructionPriceIndex");
        io.Int(e.ConsumerPriceIndex[l], -kInt32Max - 1, kInt32Max, "Economy.ConsumerPriceIndex");
    }
    // The news queue.
    io.NewsCapacity(s.news);
    for (int m = 1; m <= s.news.Capacity; ++m) {
        auto& item = io.NewsSlot(s.news, m);
        io.Int(item.Stock, 0, kCompanies, "NewsItem.Stock");
        const int stockLine = io.Line();
        io.Int(item.EffectPercent, -kInt16Max - 1, kInt16Max, "NewsItem.EffectPercent");
        io.Int(item.Probability, -kInt16Max - 1, kInt16Max, "NewsItem.Probability");
        io.Int(item.Delay, 0, kInt16Max, "NewsItem.Delay");
        io.Require(item.Delay == 0 || item.Stock != kNoCompany, stockLine, "pending news about no company");
        io.Text(item.InsiderText, "NewsItem.InsiderText");
        io.Text(item.TelegramText, "NewsItem.TelegramText");
    }
}

}  // namespace

std::int64_t CashCheckValue(Money cash, const SavedGameSettings& settings) {
    if (settings.cashCheckUnit <= Money()) return 0;
    std::int64_t units = DivideHalfEven(cash.Raw(), settings.cashCheckUnit.Raw());
    std::int64_t factor = settings.cashCheckFactor;
    if (factor != 0 && (units > INT64_MAX / std::abs(factor) || units < -(INT64_MAX / std::abs(factor)))) return 0;
    return units * factor;
}

std::string WriteGame(const State& state, const SavedGameSettings& settings) {
    Writer writer(settings);
    Blocks(writer, state);
    return std::move(writer.out);
}

std::optional<ReadError> ReadGame(const std::string& bytes, State& state, const SavedGameSettings& settings) {
    State read = state;
    Reader reader(bytes, settings);
    Blocks(reader, read);
    reader.End();
    if (reader.Failed()) return reader.Error();
    state = std::move(read);
    return std::nullopt;
}

}  // namespace tycorra
