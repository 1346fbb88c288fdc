#pragma once
// Numbers that say what they count: a seat at the table, a company, a square of the board, a business group,
// a bond loan. Each is a closed type over the game's own number: a seat is never compared with a company,
// added to a square or multiplied by a price. A plain number becomes one only when it is said, with ToSeat(n)
// and its kin, which refuse a number outside the game; Number() gives the game's number back for texts and
// files, and SeatIndex() and its kin the index of the state's arrays.

#include <cstddef>
#include <cstdint>

namespace tycorra {

constexpr int kSeats = 4;
constexpr int kCompanies = 28;
constexpr int kSquares = 45;
constexpr int kGroups = 8;
constexpr int kBondIssues = 100;

// Seat 1..4; kNoSeat where a record holds nobody (a site nobody owns, no mayor yet).
enum class Seat : std::int16_t {};
// Company 1..28, numbered along the board; kNoCompany where a record holds none.
enum class CompanyId : std::int16_t {};
// Board square 1..45; kNoSquare before a token is placed.
enum class Square : std::int16_t {};
// Business group 1..8: companies 1-3, 4-6, 7-10, 11-14, 15-17, 18-20, 21-24 and 25-28.
enum class GroupId : std::int8_t {};
// One of Tycorra City's 100 bond loans, 0..99; the players know it by its loan number 100..199.
enum class BondLoan : std::int16_t {};

constexpr Seat kNoSeat{0};
constexpr CompanyId kNoCompany{0};
constexpr Square kNoSquare{0};
constexpr GroupId kNoGroup{0};

constexpr Seat kFirstSeat{1};
constexpr Seat kLastSeat{kSeats};
constexpr CompanyId kFirstCompany{1};
constexpr CompanyId kLastCompany{kCompanies};
constexpr Square kFirstSquare{1};
constexpr Square kLastSquare{kSquares};
constexpr GroupId kFirstGroup{1};
constexpr GroupId kLastGroup{kGroups};
constexpr BondLoan kFirstBondLoan{0};
constexpr BondLoan kLastBondLoan{kBondIssues - 1};

// The game's own number: what a text shows and a saved game stores.
constexpr int Number(Seat s) { return static_cast<int>(s); }
constexpr int Number(CompanyId c) { return static_cast<int>(c); }
constexpr int Number(Square q) { return static_cast<int>(q); }
constexpr int Number(GroupId g) { return static_cast<int>(g); }
// The loan number the players see, 100..199.
constexpr int Number(BondLoan loan) { return 100 + static_cast<int>(loan); }

// Whether the value is one of the game's seats, companies, squares or groups (not "none").
constexpr bool IsSeat(Seat s) { return Number(s) >= 1 && Number(s) <= kSeats; }
constexpr bool IsCompany(CompanyId c) { return Number(c) >= 1 && Number(c) <= kCompanies; }
constexpr bool IsSquare(Square q) { return Number(q) >= 1 && Number(q) <= kSquares; }
constexpr bool IsGroup(GroupId g) { return Number(g) >= 1 && Number(g) <= kGroups; }
constexpr bool IsBondLoan(BondLoan loan) { return loan >= kFirstBondLoan && loan <= kLastBondLoan; }

// Stepping through seats, companies, squares, groups and loans in a loop.
constexpr Seat& operator++(Seat& s) { return s = static_cast<Seat>(Number(s) + 1); }
constexpr CompanyId& operator++(CompanyId& c) { return c = static_cast<CompanyId>(Number(c) + 1); }
constexpr Square& operator++(Square& q) { return q = static_cast<Square>(Number(q) + 1); }
constexpr GroupId& operator++(GroupId& g) { return g = static_cast<GroupId>(Number(g) + 1); }
constexpr BondLoan& operator++(BondLoan& loan) { return loan = static_cast<BondLoan>(static_cast<int>(loan) + 1); }
constexpr Seat& operator--(Seat& s) { return s = static_cast<Seat>(Number(s) - 1); }
constexpr CompanyId& operator--(CompanyId& c) { return c = static_cast<CompanyId>(Number(c) - 1); }
constexpr GroupId& operator--(GroupId& g) { return g = static_cast<GroupId>(Number(g) - 1); }

// A number that is not one of the game's seats, companies or squares reached a place that needs one: a
// fault of the program, never a player's mistake (those are refused with the game's own texts).
[[noreturn]] void ThrowBadNumber(const char* what, int number);

// The seat, company, square or group with number n; n may be 0 for "none". Throws std::logic_error naming
// the number for anything else.
inline Seat ToSeat(int n) {
    if (n < 0 || n > kSeats) ThrowBadNumber("seat", n);
    return static_cast<Seat>(n);
}
inline CompanyId ToCompany(int n) {
    if (n < 0 || n > kCompanies) ThrowBadNumber("company", n);
    return static_cast<CompanyId>(n);
}
inline Square ToSquare(int n) {
    if (n < 0 || n > kSquares) ThrowBadNumber("square", n);
    return static_cast<Square>(n);
}
inline GroupId ToGroup(int n) {
    if (n < 0 || n > kGroups) ThrowBadNumber("business group", n);
    return static_cast<GroupId>(n);
}
// The loan with index 0..99 (not its number 100..199).
inline BondLoan ToBondLoan(int index) {
    if (index < 0 || index >= kBondIssues) ThrowBadNumber("bond loan index", index);
    return static_cast<BondLoan>(index);
}

// The array index of a seat 1..4 or a company 1..28 (element 0 of the state's seat and company arrays is
// unused), of a square 1..45 in the board's arrays, of a group 1..8 in the groups array (0..7) and of a
// bond loan (0..99); each throws for anything else.
inline std::size_t SeatIndex(Seat seat) {
    if (!IsSeat(seat)) ThrowBadNumber("seat", Number(seat));
    return static_cast<std::size_t>(seat);
}
inline std::size_t CompanyIndex(CompanyId company) {
    if (!IsCompany(company)) ThrowBadNumber("company", Number(company));
    return static_cast<std::size_t>(company);
}
inline std::size_t SquareIndex(Square square) {
    if (!IsSquare(square)) ThrowBadNumber("square", Number(square));
    return static_cast<std::size_t>(square);
}
inline std::size_t GroupIndex(GroupId group) {
    if (!IsGroup(group)) ThrowBadNumber("business group", Number(group));
    return static_cast<std::size_t>(Number(group) - 1);
}
inline std::size_t BondLoanIndex(BondLoan loan) {
    if (!IsBondLoan(loan)) ThrowBadNumber("bond loan index", static_cast<int>(loan));
    return static_cast<std::size_t>(loan);
}

// The square a token reaches after the given number of steps forward (0..kSquares) from a square, round
// the ring: square 45 is followed by square 1.
inline Square SquareAfter(Square from, int steps) {
    return ToSquare((Number(from) + steps - 1) % kSquares + 1);
}

// The next company round the board (direction above 0: company 28 is followed by company 1) or the one
// before (direction below 0). From no company, the first or the last but one.
inline CompanyId CompanyAfter(CompanyId from, int direction) {
    return ToCompany((Number(from) - 1 + (direction < 0 ? kCompanies - 1 : 1)) % kCompanies + 1);
}

// Every seat, company, square, group or loan in order: for (Seat s : AllSeats()).
template <class Id>
class IdRange {
public:
    class Iterator {
    public:
        constexpr explicit Iterator(int n) : n_(n) {}
        constexpr Id operator*() const { return static_cast<Id>(n_); }
        constexpr Iterator& operator++() { ++n_; return *this; }
        constexpr bool operator!=(const Iterator& other) const { return n_ != other.n_; }
    private:
        int n_;
    };
    constexpr IdRange(Id first, Id last) : first_(first), last_(last) {}
    constexpr Iterator begin() const { return Iterator(static_cast<int>(first_)); }
    constexpr Iterator end() const { return Iterator(static_cast<int>(last_) + 1); }
private:
    Id first_, last_;
};

constexpr IdRange<Seat> AllSeats() { return {kFirstSeat, kLastSeat}; }
constexpr IdRange<CompanyId> AllCompanies() { return {kFirstCompany, kLastCompany}; }
constexpr IdRange<GroupId> AllGroups() { return {kFirstGroup, kLastGroup}; }
constexpr IdRange<BondLoan> AllBondLoans() { return {kFirstBondLoan, kLastBondLoan}; }
// Seats 1..count: the seats of a game that has count of them (none for 0).
inline IdRange<Seat> SeatsUpTo(int count) { return {kFirstSeat, ToSeat(count)}; }

}  // namespace tycorra
