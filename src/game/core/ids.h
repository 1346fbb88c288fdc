#pragma once
// Numbers that say what they count: a seat at the table, a company, a square of the board. Each is an enum
// over the game's own number, so it reads and prints as that number and indexes the state's arrays, but a
// plain number (or a company) never silently becomes a seat: it has to be said, with ToSeat(n) and its
// kin, which refuse a number outside the game.

#include <cstddef>
#include <cstdint>

namespace tycorra {

constexpr int kSeats = 4;
constexpr int kCompanies = 28;
constexpr int kSquares = 45;

// Seat 1..4; kNoSeat where a record holds nobody (a site nobody owns, no mayor yet).
enum Seat : std::int16_t { kNoSeat = 0 };
// Company 1..28, numbered along the board; kNoCompany where a record holds none.
enum CompanyId : std::int16_t { kNoCompany = 0 };
// Board square 1..45; kNoSquare before a token is placed.
enum Square : std::int16_t { kNoSquare = 0 };

constexpr Seat kFirstSeat = static_cast<Seat>(1);
constexpr Seat kLastSeat = static_cast<Seat>(kSeats);
constexpr CompanyId kFirstCompany = static_cast<CompanyId>(1);
constexpr CompanyId kLastCompany = static_cast<CompanyId>(kCompanies);
constexpr Square kFirstSquare = static_cast<Square>(1);
constexpr Square kLastSquare = static_cast<Square>(kSquares);

// Stepping through seats, companies and squares in a loop.
constexpr Seat& operator++(Seat& s) { return s = static_cast<Seat>(s + 1); }
constexpr CompanyId& operator++(CompanyId& c) { return c = static_cast<CompanyId>(c + 1); }
constexpr Square& operator++(Square& q) { return q = static_cast<Square>(q + 1); }
constexpr Seat& operator--(Seat& s) { return s = static_cast<Seat>(s - 1); }
constexpr CompanyId& operator--(CompanyId& c) { return c = static_cast<CompanyId>(c - 1); }

// A number that is not one of the game's seats, companies or squares reached a place that needs one: a
// fault of the program, never a player's mistake (those are refused with the game's own texts).
[[noreturn]] void ThrowBadNumber(const char* what, int number);

// The seat, company or square with number n; n may be 0 for "none". Throws std::logic_error naming the
// number for anything else.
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

// The array index of a seat 1..4 or a company 1..28 (element 0 of the state's arrays is unused); throws for
// any other number.
inline std::size_t SeatIndex(Seat seat) {
    if (seat < 1 || seat > kSeats) ThrowBadNumber("seat", seat);
    return static_cast<std::size_t>(seat);
}
inline std::size_t CompanyIndex(CompanyId company) {
    if (company < 1 || company > kCompanies) ThrowBadNumber("company", company);
    return static_cast<std::size_t>(company);
}

// Every seat, company or square in order: for (Seat s : AllSeats()).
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
    constexpr Iterator begin() const { return Iterator(first_); }
    constexpr Iterator end() const { return Iterator(last_ + 1); }
private:
    Id first_, last_;
};

constexpr IdRange<Seat> AllSeats() { return {kFirstSeat, kLastSeat}; }
constexpr IdRange<CompanyId> AllCompanies() { return {kFirstCompany, kLastCompany}; }
// Seats 1..count: the seats of a game that has count of them (none for 0).
inline IdRange<Seat> SeatsUpTo(int count) { return {kFirstSeat, ToSeat(count)}; }

}  // namespace tycorra
