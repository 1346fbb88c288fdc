#include "game/core/saved_game.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#include "game/core/code_page.h"
#include "game/core/rounding.h"
#include "game/core/saved_game_items.h"

namespace tycorra {

namespace {

constexpr std::int64_t kHistoryUnit = 100'000;  // the fortune history is kept in units of 100,000
constexpr double kRateScale = 1'000'000;       // rates and the market ratio carry six decimals

// A real number as the writer rounds it (halves to even); nothing for one beyond 64 bits.
std::optional<std::int64_t> RoundedWhole(double v) {
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || std::fabs(r) >= 9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(r);
}

std::int64_t HistoryUnits(Money fortune) { return DivideHalfEven(fortune.Raw(), kHistoryUnit * Money::kScale); }

// A seat 1..4 whose player has left the game. Nobody (0) is not, and neither is a number the reader has not
// taken yet: the checks are evaluated by the writer too, and by the reader after its first error.
// Takes any number a saved game may hold where a seat belongs: only a seat of the table can be out of the game.
bool SeatOutOfGame(const State& s, Seat seat) { return IsSeat(seat) && s.Player(seat).Status == PlayerStatus::Out; }

bool Blank(char c) { return c == ' ' || c == '\t'; }

// A bond owner's line as the writer writes it, the digit in the place of the 0.
constexpr std::string_view kBondLine = " 0 \r\n";

// Without the spaces and tabs around it. A saved game has a hundred thousand lines, most of them " 0 ".
std::string_view Trim(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

bool InRange(const ItemBounds& b, std::int64_t v) { return v >= b.lowest && v <= b.highest; }

// What the state check says of a field outside its item's range, or of a number no whole number can hold.
// Kept out of line: the check runs after every throw and almost never fails, and GCC 12, inlining these
// into the check, warns of string copies out of bounds that never happen.
[[gnu::noinline]] std::string OutOfRangeText(const ItemBounds& b, std::int64_t v) {
    std::string text(b.field);
    text += ' ';
    text += b.kind == ItemKind::Amount ? Money::FromRaw(v).ToPlainString() : std::to_string(v);
    text += " is outside its range: it should be ";
    text += ExpectedText(b);
    return text;
}
[[gnu::noinline]] std::string BeyondWholeText(const ItemBounds& b) {
    std::string text(b.field);
    text += " is beyond any whole number";
    return text;
}

// The characters a name or text item counts, and whether that count is allowed: a seat that never took
// part in the game has no name.
std::size_t TextLength(const ItemBounds& b, const std::string& text) {
    return CharacterCount(b.kind == ItemKind::Name ? CleanedName(text) : text);
}
bool TextFits(const ItemBounds& b, std::size_t length, bool mayBeEmpty) {
    return (mayBeEmpty && length == 0) || InRange(b, static_cast<std::int64_t>(length));
}

// The owner of every bond series, one item a series: the writer's and the reader's walk over them.
template <class Io, class St>
void BondBlock(Io& io, St& s) {
    for (BondLoan loan : AllBondLoans()) {
        for (int serial = 0; serial < kBondSerials; ++serial) {
            Seat owner = s.bonds.Owner(loan, serial);
            io.Int(owner, Item::BondsOwner);
            io.Require(!SeatOutOfGame(s, owner), io.Line(), "a bond belongs to a seat out of the game");
            if constexpr (!std::is_const_v<St>) s.bonds.SetOwner(loan, serial, owner);
        }
    }
}

// The market's last 300 periods: the walk over the periods' slots given.
template <class Io, class Market>
void MarketBlock(Io& io, Market& m, std::size_t firstSlot, std::size_t slots) {
    for (std::size_t k = firstSlot; k < firstSlot + slots; ++k) {
        io.Scaled(m.PriceHistory[k][0], kRateScale, Item::MarketPriceRatio);
        io.RoundedAmount(m.IndexHistory[k], Item::MarketIndexHistory);
    }
    for (std::size_t c = 1; c <= kCompanies; ++c)
        for (std::size_t k = firstSlot; k < firstSlot + slots; ++k)
            io.Scaled(m.PriceHistory[k][c], 1, Item::MarketPriceHistory);
}

// Writes the items. Every method mirrors the reader's method of the same name, so that one walk over the
// parts of the file (Blocks below) serves both and the order can never differ between them.
class Writer {
public:
    Writer(const SavedGameSettings& settings, std::vector<Item>* items) : settings_(settings), items_(items) {
        out.reserve(600'000);
    }

    template <class T>
    void Int(const T& v, Item item) {
        Whole(static_cast<long long>(v), item);
    }
    void Flag(const bool& v, Item item) { Whole(v ? -1 : 0, item); }
    void Amount(const Money& m, Item item) {
        Mark(item);
        if (m >= Money()) out += ' ';
        out += m.ToPlainString();
        out += " \r\n";
    }
    void Text(const std::string& text, Item item, bool = false) {
        Mark(item);
        // A text is one line: a line break inside it would shift every item after it.
        std::string line = text;
        std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        out += ToCodePage(line);
        out += "\r\n";
    }
    void RoundedAmount(const Money& m, Item item) { Whole(m.RoundedWhole(), item); }
    void Count(const Quantity& q, Item item) { Amount(q.Fixed(), item); }
    void Scaled(const float& v, double scale, Item item) { Rounded(static_cast<double>(v) * scale, item); }
    void History(const std::vector<Money>& fortunes, std::int32_t length) {
        for (std::int32_t e = 0; e <= length; ++e) {
            auto i = static_cast<std::size_t>(e);
            Whole(i < fortunes.size() ? HistoryUnits(fortunes[i]) : 0, Item::HistoryFortune);
        }
    }
    void CashCheck(const State& s, Seat seat) { Whole(CashCheckValue(s.Player(seat).Cash, settings_), Item::CashCheck); }
    // The hundred thousand owners, nearly all a single digit, are written straight into the text: " 3 \r\n"
    // as Whole writes it. The list of items, and an owner of two digits, take the common walk.
    void BondOwners(const State& s) {
        if (items_) return BondBlock(*this, s);
        const std::vector<std::uint8_t>& owners = s.bonds.Owners();
        const std::size_t start = out.size();
        out.resize(start + owners.size() * kBondLine.size());
        char* line = out.data() + start;
        std::uint8_t highest = 0;
        for (std::uint8_t owner : owners) {
            highest = std::max(highest, owner);
            kBondLine.copy(line, kBondLine.size());
            line[1] = static_cast<char>('0' + owner);
            line += kBondLine.size();
        }
        if (highest <= 9) return;
        out.resize(start);
        BondBlock(*this, s);
    }
    void MarketHistory(const MarketRecord& m) { MarketBlock(*this, m, 0, kMarketRing); }
    void NewsCapacity(const NewsRecord& news) { Whole(news.Capacity, Item::NewsCapacity); }
    const NewsItem& NewsSlot(const NewsRecord& news, int slot) {
        static const NewsItem kFree{};
        return static_cast<std::size_t>(slot) < news.Queue.size() ? news.Queue[static_cast<std::size_t>(slot)] : kFree;
    }
    int Line() const { return 0; }
    void Require(bool, int, const char*) {}

    std::string out;

private:
    void Mark(Item item) {
        if (items_) items_->push_back(item);
    }
    // The line is put together first and appended once: most items are short whole numbers.
    void Whole(long long v, Item item) {
        Mark(item);
        char line[32];
        char* end = line;
        if (v >= 0) *end++ = ' ';
        end = std::to_chars(end, line + sizeof line, v).ptr;
        *end++ = ' ';
        *end++ = '\r';
        *end++ = '\n';
        out.append(line, end);
    }
    void Rounded(double v, Item item) {
        if (auto whole = RoundedWhole(v)) return Whole(*whole, item);
        Mark(item);
        char buffer[40];
        const double r = std::nearbyint(v);
        auto end = std::to_chars(buffer, buffer + sizeof buffer, std::isfinite(r) ? r : 0.0, std::chars_format::scientific).ptr;
        if (r >= 0) out += ' ';
        out.append(buffer, end);
        out += " \r\n";
    }

    const SavedGameSettings& settings_;
    std::vector<Item>* items_;
};

// Finds the first field of a state outside the range of its item: what the writer would write for it is
// compared with the table, so that the state check and the reader judge alike.
class Checker {
public:
    template <class T>
    void Int(const T& v, Item item) {
        Check(item, static_cast<std::int64_t>(v));
    }
    void Flag(const bool&, Item) {}
    void Amount(const Money& m, Item item) { Check(item, m.Raw()); }
    void Text(const std::string& text, Item item, bool mayBeEmpty = false) {
        const ItemBounds& b = BoundsOf(item);
        const std::size_t length = TextLength(b, text);
        if (!found && !TextFits(b, length, mayBeEmpty))
            found = std::string(b.field) + " has " + std::to_string(length) + " characters, not " +
                    std::to_string(b.lowest) + " to " + std::to_string(b.highest);
    }
    void RoundedAmount(const Money& m, Item item) { Check(item, m.RoundedWhole()); }
    void Count(const Quantity& q, Item item) {
        Check(item, BoundsOf(item).kind == ItemKind::Amount ? q.Fixed().Raw() : q.FloorWhole());
    }
    void Scaled(const float& v, double scale, Item item) {
        const auto whole = RoundedWhole(static_cast<double>(v) * scale);
        if (!whole && !found) found = BeyondWholeText(BoundsOf(item));
        if (whole) Check(item, *whole);
    }
    // Only the newest entry: every earlier one was checked as the fortune of its turn, or by the reader.
    void History(const std::vector<Money>& fortunes, std::int32_t length) {
        const std::size_t newest = std::min(fortunes.size(), static_cast<std::size_t>(std::max(length, 0)) + 1);
        if (newest > 0) Check(Item::HistoryFortune, HistoryUnits(fortunes[newest - 1]));
    }
    void CashCheck(const State&, Seat) {}  // follows from the cash
    // The state check runs after every throw of the simulator's games, so the large blocks are walked
    // quickly. Of the 100,000 bonds most stay with the bank: whole words of unsold bonds are skipped.
    void BondOwners(const State& s) {
        const auto& owners = s.bonds.Owners();
        const std::size_t words = owners.size() - owners.size() % sizeof(std::uint64_t);
        for (std::size_t i = 0; i < words; i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, owners.data() + i, sizeof word);
            if (word != 0) CheckOwners(owners, i, i + sizeof word);
        }
        CheckOwners(owners, words, owners.size());
    }
    // Only the newest period's slot: every other one was checked when it was the newest, or by the reader.
    void MarketHistory(const MarketRecord& m) {
        const auto newest = static_cast<std::size_t>((std::max(m.HistoryCount, 1) - 1) % kMarketRing);
        MarketBlock(*this, m, newest, 1);
    }
    void NewsCapacity(const NewsRecord& news) { Check(Item::NewsCapacity, news.Capacity); }
    const NewsItem& NewsSlot(const NewsRecord& news, int slot) {
        static const NewsItem kFree{};
        return static_cast<std::size_t>(slot) < news.Queue.size() ? news.Queue[static_cast<std::size_t>(slot)] : kFree;
    }
    int Line() const { return 0; }
    void Require(bool, int, const char*) {}  // the rules between fields are the invariants' to check

    std::optional<std::string> found;

private:
    void CheckOwners(const std::vector<std::uint8_t>& owners, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) Check(Item::BondsOwner, owners[i]);
    }
    void Check(Item item, std::int64_t v) {
        const ItemBounds& b = BoundsOf(item);
        if (found || InRange(b, v)) return;
        found = OutOfRangeText(b, v);
    }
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
    void Int(T& v, Item item) {
        std::int64_t n = 0;
        if (Take(item, n)) v = static_cast<T>(n);
    }
    void Flag(bool& v, Item item) {
        std::int64_t n = 0;
        if (Take(item, n)) v = n == -1;
    }
    void Amount(Money& m, Item item) {
        std::int64_t raw = 0;
        if (Take(item, raw)) m = Money::FromRaw(raw);
    }
    void Text(std::string& text, Item item, bool mayBeEmpty = false) {
        const ItemBounds& b = BoundsOf(item);
        if (!Next(b.field)) return;
        std::string read = FromCodePage(std::string(line_));
        if (b.kind == ItemKind::Name) read = CleanedName(read);
        if (!TextFits(b, CharacterCount(read), mayBeEmpty)) return Bad(b);
        text = std::move(read);
    }
    // A quantity is kept in the currency's column, never negative; a whole-number item is a whole count.
    void Count(Quantity& q, Item item) {
        std::int64_t n = 0;
        if (!Take(item, n)) return;
        q = BoundsOf(item).kind == ItemKind::Amount ? Quantity::FromFixed(Money::FromRaw(n)) : Quantity::Whole(n);
    }
    void RoundedAmount(Money& m, Item item) {
        std::int64_t n = 0;
        if (Take(item, n)) m = Money::FromWhole(n);
    }
    void Scaled(float& v, double scale, Item item) {
        std::int64_t n = 0;
        if (Take(item, n)) v = static_cast<float>(static_cast<double>(n) / scale);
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
            std::int64_t units = 0;
            if (!Take(Item::HistoryFortune, units)) return;
            entry = Money::FromWhole(units * kHistoryUnit);  // within range: the bounds are a hundred-thousandth
        }
        fortunes = std::move(read);
    }
    void CashCheck(State& s, Seat seat) {
        std::int64_t value = 0;
        if (!Take(Item::CashCheck, value)) return;
        GameRecord& g = s.game;
        if (g.GameType != GameType::RichestAfterTime || g.GameMinutes != 60 || !g.VersusComputer) return;
        if (value == CashCheckValue(s.Player(seat).Cash, settings_)) return;
        // A cash that does not match its check was edited: it is lost, and with it the hall-of-fame standing.
        // The fortune loses it too, so that it stays the sum of its parts (both are within the playable
        // range, so the difference fits).
        PlayerRecord& p = s.Player(seat);
        p.Fortune -= p.Cash;
        p.Cash = Money();
        g.VersusComputer = false;
    }
    // The hundred thousand owners are taken at once when every line is a seat's digit as the writer writes it
    // and no bond belongs to a seat out of the game; anything else is read line by line, so that a damaged
    // line is reported as any other.
    void BondOwners(State& s) {
        const std::size_t count = s.bonds.Owners().size();
        if (!failed_ && QuickBondOwners(s, count)) return;
        BondBlock(*this, s);
    }
    void MarketHistory(MarketRecord& m) { MarketBlock(*this, m, 0, kMarketRing); }
    void NewsCapacity(NewsRecord& news) {
        std::int16_t capacity = 0;
        Int(capacity, Item::NewsCapacity);
        if (failed_) return;
        if (static_cast<long long>(capacity) * 6 > total_ - read_) {
            failed_ = true;
            error_ = {read_, "line " + std::to_string(read_) + ": News.Capacity is more than the news slots that follow"};
            return;
        }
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
    bool Next(std::string_view what) {
        if (failed_) return false;
        if (read_ >= total_) {
            failed_ = true;
            error_ = {read_ + 1, "line " + std::to_string(read_ + 1) + ": the file ends before " + std::string(what)};
            return false;
        }
        // Lines are a few characters long: a plain scan finds the end sooner than a library search.
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != '\n') ++end;
        line_ = text_.substr(pos_, end - pos_);
        if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
        pos_ = end + 1;
        ++read_;
        return true;
    }
    // The next line as a number of the item's kind, within its range: the whole number, or the amount in
    // ten-thousandths.
    bool Take(Item item, std::int64_t& out) {
        const ItemBounds& b = BoundsOf(item);
        if (!Next(b.field)) return false;
        if (!ParseNumber(b.kind, out) || !InRange(b, out)) {
            Bad(b);
            return false;
        }
        return true;
    }
    bool QuickBondOwners(State& s, std::size_t count) {
        const std::size_t length = count * kBondLine.size();
        if (text_.size() - pos_ < length || total_ - read_ < static_cast<int>(count)) return false;
        const char* line = text_.data() + pos_;
        for (std::size_t i = 0; i < count; ++i, line += kBondLine.size()) {
            const char digit = line[1];
            if (line[0] != ' ' || line[2] != ' ' || line[3] != '\r' || line[4] != '\n' || digit < '0' ||
                digit > '0' + kSeats || SeatOutOfGame(s, ToSeat(digit - '0')))
                return false;
        }
        line = text_.data() + pos_;
        for (BondLoan loan : AllBondLoans())
            for (int serial = 0; serial < kBondSerials; ++serial, line += kBondLine.size())
                s.bonds.SetOwner(loan, serial, ToSeat(line[1] - '0'));
        pos_ += length;
        read_ += static_cast<int>(count);
        return true;
    }
    // The line as a number of the kind: the whole number, or the amount in ten-thousandths.
    bool ParseNumber(ItemKind kind, std::int64_t& out) const {
        switch (kind) {
            case ItemKind::Amount: return PlainAmount(line_, out);
            case ItemKind::Rounded: return WholeOrExponent(line_, out);
            default: return SingleDigit(line_, out) || PlainWhole(Trim(line_), out);
        }
    }
    void Bad(const ItemBounds& b) {
        std::string shown = FromCodePage(std::string(line_.substr(0, 40)));
        failed_ = true;
        error_ = {read_, "line " + std::to_string(read_) + ": " + std::string(b.field) + " should be " + ExpectedText(b) +
                             ", not \"" + shown + "\""};
    }
    // " 0 " as the writer writes a digit, the commonest line of all (the bonds' owners), read at once; any
    // other line takes the general reading.
    static bool SingleDigit(std::string_view line, std::int64_t& out) {
        if (line.size() != 3 || line[0] != ' ' || line[2] != ' ' || line[1] < '0' || line[1] > '9') return false;
        out = line[1] - '0';
        return true;
    }
    // An optional minus sign and digits, nothing else: no plus sign, point or exponent.
    static bool PlainWhole(std::string_view s, std::int64_t& out) {
        if (s.empty() || s.front() == '+') return false;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && ptr == s.data() + s.size();
    }
    // A plain whole number, or the exponent form ("1.5E+15") of one: a rounded value is whole.
    static bool WholeOrExponent(std::string_view line, std::int64_t& out) {
        std::string_view s = Trim(line);
        if (PlainWhole(s, out)) return true;
        if (s.find_first_of("eE") == std::string_view::npos) return false;
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        double d = 0;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
        if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return false;
        const auto whole = RoundedWhole(d);
        if (!whole || static_cast<double>(*whole) != d) return false;
        out = *whole;
        return true;
    }
    // Decimals as the writer writes an amount: an optional minus sign, digits, and at most four decimals.
    static bool PlainAmount(std::string_view line, std::int64_t& raw) {
        std::string_view s = Trim(line);
        const std::size_t digits = s.find_first_not_of("0123456789", !s.empty() && s.front() == '-' ? 1 : 0);
        if (digits != std::string_view::npos) {
            const std::string_view decimals = s.substr(digits);
            if (decimals.size() < 2 || decimals.size() > 5 || decimals.front() != '.' ||
                decimals.find_first_not_of("0123456789", 1) != std::string_view::npos)
                return false;
        }
        Money m;
        if (!Money::Parse(std::string(s), m)) return false;
        raw = m.Raw();
        return true;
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
    io.Int(p.Status, Item::PlayerStatus);
    io.Require(p.Status == PlayerStatus::Out || Number(seat) <= s.game.PlayerCount, io.Line(),
               "a seat above Game.PlayerCount takes part");
    io.Int(p.StatusAtStart, Item::PlayerStatusAtStart);
    io.Int(p.Colour, Item::PlayerColour);
    io.Int(p.Token, Item::PlayerToken);
    io.Int(p.Position, Item::PlayerPosition);
    io.Require(p.Status == PlayerStatus::Out || p.Position != kNoSquare, io.Line(),
               "a player in the game stands on no square");
    io.Int(p.PrisonTurns, Item::PlayerPrisonTurns);
    io.Text(p.Name, Item::PlayerName, p.StatusAtStart == PlayerStatus::Out);  // a seat that never took part has no name
    io.Amount(p.Cash, Item::PlayerCash);
    io.Int(p.SitesOwned, Item::PlayerSitesOwned);
    io.Amount(p.SitesValue, Item::PlayerSitesValue);
    io.Int(p.BuildingCount, Item::PlayerBuildingCount);
    io.Amount(p.BuildingsValue, Item::PlayerBuildingsValue);
    io.Amount(p.SharesValue, Item::PlayerSharesValue);
    io.Count(p.BondSeries, Item::PlayerBondSeries);
    io.Int(p.CreditRatio, Item::PlayerCreditRatio);
    io.Amount(p.AccruedLoanInterest, Item::PlayerAccruedLoanInterest);
    io.Amount(p.AccruedCashInterest, Item::PlayerAccruedCashInterest);
    io.Amount(p.AccruedBondInterest, Item::PlayerAccruedBondInterest);
    io.Amount(p.Loans, Item::PlayerLoans);
    io.Amount(p.Fortune, Item::PlayerFortune);
    io.Amount(p.Salary, Item::PlayerSalary);
    io.Int(p.HistoryLength, Item::PlayerHistoryLength);
    for (CompanyId c : AllCompanies()) {
        auto& company = s.Company(c);
        io.Count(s.holdings.Shares(seat, c), Item::HoldingsShares);
        io.Amount(s.holdings.ShareCost(seat, c), Item::HoldingsShareCost);
        // Written once per seat with the same values; the last copy read is the one kept.
        for (std::size_t k = 0; k < kInfrastructure; ++k) {
            io.Flag(company.Infrastructure[k], Item::CompanyInfrastructure);
            io.Int(company.Recommendation[k], Item::CompanyRecommendation);
        }
    }
}

// One company.
template <class Io, class St>
void CompanyBlock(Io& io, St& s, CompanyId c) {
    auto& co = s.Company(c);
    io.Int(co.MainBuilding, Item::CompanyMainBuilding);
    int mainBuildingLine = io.Line();
    io.Int(co.Owner, Item::CompanyOwner);
    io.Require(!SeatOutOfGame(s, co.Owner), io.Line(), "a company belongs to a seat out of the game");
    io.Text(co.Name, Item::CompanyName);
    io.Int(co.Kind, Item::CompanyKind);
    io.Amount(co.SitePrice, Item::CompanySitePrice);
    io.Amount(co.ExtraValue, Item::CompanyExtraValue);
    io.Text(co.MainBuildingName, Item::CompanyMainBuildingName);
    io.Int(co.MainLevels, Item::CompanyMainLevels);
    io.Require(co.MainBuilding <= co.MainLevels, mainBuildingLine, "more main-building levels built than the site allows");
    io.Amount(co.MainBuildingCost, Item::CompanyMainBuildingCost);
    io.Amount(co.MainBuildingFee, Item::CompanyMainBuildingFee);
    io.Amount(co.HighPrice, Item::CompanyHighPrice);
    io.Amount(co.LowPrice, Item::CompanyLowPrice);
    io.Amount(co.SharePrice, Item::CompanySharePrice);
    io.Amount(co.AskPrice, Item::CompanyAskPrice);
    io.Amount(co.PriceChange, Item::CompanyPriceChange);
}

// One business group (group index g), with the name of the building type of the same index.
template <class Io, class St>
void GroupBlock(Io& io, St& s, std::size_t g) {
    io.Text(s.BuildingTypeName[g], Item::BuildingTypeName);
    auto& group = s.groups[g];
    for (std::size_t t = 0; t < kSlots; ++t) {
        io.Amount(group.SlotCost[t], Item::GroupSlotCost);
        io.Amount(group.SlotFee[t], Item::GroupSlotFee);
        if (t < kInfrastructure) io.Amount(group.InfraCost[t], Item::GroupInfraCost);
        io.Int(group.SlotType[t], Item::GroupSlotType);
        io.Int(group.SlotMax[t], Item::GroupSlotMax);
        io.Int(group.Built[t], Item::GroupBuilt);
        io.Require(group.Built[t] <= group.SlotMax[t], io.Line(), "more buildings built than the slot allows");
    }
}

template <class Io, class St>
void Blocks(Io& io, St& s) {
    auto& g = s.game;
    // The game record.
    io.Int(g.GameType, Item::GameType);
    io.Amount(g.TargetAmount, Item::TargetAmount);
    io.Int(g.ClockSeconds, Item::ClockSeconds);
    io.Int(g.ClockMinutes, Item::ClockMinutes);
    io.Int(g.GameMinutes, Item::GameMinutes);
    io.Int(g.CurrentPlayer, Item::CurrentPlayer);
    const int currentPlayerLine = io.Line();
    io.Int(g.Mayor, Item::Mayor);
    const int mayorLine = io.Line();
    io.Int(g.PlayerCount, Item::PlayerCount);
    const int playerCountLine = io.Line();
    io.Int(g.ActivePlayerCount, Item::ActivePlayerCount);
    io.Int(g.StartPlayerCount, Item::StartPlayerCount);
    io.Require(g.PlayerCount <= g.StartPlayerCount && g.ActivePlayerCount <= g.PlayerCount, io.Line(),
               "the player counts do not fit together");
    io.Flag(g.VersusComputer, Item::VersusComputer);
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
    io.RoundedAmount(s.market.AverageBefore, Item::MarketAverageBefore);
    io.RoundedAmount(s.market.AverageAfter, Item::MarketAverageAfter);
    io.Int(s.market.HistoryCount, Item::MarketHistoryCount);
    io.MarketHistory(s.market);
    // The owner of every bond series.
    io.BondOwners(s);
    // Every seat's fortune history.
    for (Seat seat : AllSeats()) io.History(s.history.Fortune(seat), s.Player(seat).HistoryLength);
    // The economy: the rates and the price indices up to the current slot.
    auto& e = s.economy;
    io.Int(e.RateIndex, Item::EconomyRateIndex);
    io.Int(e.InterestTrend, Item::EconomyInterestTrend);
    const auto lastSlot = static_cast<std::size_t>(std::clamp<int>(e.RateIndex, 0, kRateSlots - 1));
    for (std::size_t l = 0; l <= lastSlot; ++l) {
        io.Scaled(e.CashInterest[l], kRateScale, Item::EconomyCashInterest);
        io.Scaled(e.LoanInterest[l], kRateScale, Item::EconomyLoanInterest);
        io.Scaled(e.BondInterest[l], kRateScale, Item::EconomyBondInterest);
        io.Int(e.SitePriceIndex[l], Item::EconomySitePriceIndex);
        io.Int(e.ConstructionPriceIndex[l], Item::EconomyConstructionPriceIndex);
        io.Int(e.ConsumerPriceIndex[l], Item::EconomyConsumerPriceIndex);
    }
    // The news queue.
    io.NewsCapacity(s.news);
    for (int m = 1; m <= s.news.Capacity; ++m) {
        auto& item = io.NewsSlot(s.news, m);
        io.Int(item.Stock, Item::NewsStock);
        const int stockLine = io.Line();
        io.Int(item.EffectPercent, Item::NewsEffectPercent);
        io.Int(item.Probability, Item::NewsProbability);
        io.Int(item.Delay, Item::NewsDelay);
        io.Require(item.Delay == 0 || item.Stock != kNoCompany, stockLine, "pending news about no company");
        io.Text(item.InsiderText, Item::NewsInsiderText);
        io.Text(item.TelegramText, Item::NewsTelegramText);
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
    Writer writer(settings, nullptr);
    Blocks(writer, state);
    return std::move(writer.out);
}

std::vector<Item> ItemsOfLines(const State& state) {
    std::vector<Item> items;
    const SavedGameSettings settings;
    Writer writer(settings, &items);
    Blocks(writer, state);
    return items;
}

std::optional<std::string> CheckSavedItems(const State& state) {
    Checker checker;
    Blocks(checker, state);
    return checker.found;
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
