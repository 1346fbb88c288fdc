#pragma once
// The game state: plain records, named as in the design of the game. Seats are 1..4, companies 1..28,
// squares 1..45 and business groups 1..8 (game/core/ids.h); the records are asked with them, and the arrays
// behind are padded so that a seat or company indexes them directly (element 0 is unused).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/game_type.h"
#include "game/core/ids.h"
#include "game/core/money.h"
#include "game/core/quantity.h"

namespace tycorra {

constexpr int kSlots = 4;             // building slots per business group
constexpr int kInfrastructure = 3;    // 0 communications, 1 plumbing and sewer, 2 electricity
constexpr int kBuildingTypes = 8;
constexpr int kAnalysts = 3;
constexpr int kMarketRing = 300;      // periods kept in the price and index histories
constexpr int kRateSlots = 100;       // slots of the rate and price-index histories
constexpr int kBondSerials = 1000;

constexpr char kUntitled[] = "namnl\xC3\xB6s";  // the file path of a game never saved

// Who sits at a seat: a human, a computer player, or nobody any more (the seat never took part, or its
// player went bankrupt). None only before a game is set up. The numbers are those a saved game stores.
enum class PlayerStatus : std::int16_t { None = 0, Human = 1, Computer = 2, Out = 3 };

// Where the turn stands. Every path of the throw, the computer driver, the clock and the end of the game
// moves it on; the board, the menus, the clock and the exit request only read it.
enum class TurnPhase : std::uint8_t {
    NoGame,           // no game on the board: before play starts
    HumanToMove,      // a human's business phase: the board is enabled
    ComputerToMove,   // a computer player's driver is armed after a computer's throw or at the start of play
    ComputerAfterHuman,  // armed right after a human's throw or a bankruptcy: the clock waits for its turn to end
    ComputerDealing,  // a computer player's business phase
    Throwing,         // the throw runs: market period, dice, walk, the square's event, the hand-over
    WaitingForClock,  // the time is up and a computer player would move: nobody moves until the clock ends the game
    GameOver,         // the game has reached its end: the winner screen or the report, then the main menu
};

struct GameRecord {
    tycorra::GameType GameType = tycorra::GameType::None;
    Money TargetAmount;
    std::int16_t ClockMinutes = 0;
    std::int16_t ClockSeconds = 0;
    std::int16_t GameMinutes = 0;
    std::int16_t HallOfFameGame = 0;  // 2 for a game played for the Internet hall of fame
    Seat CurrentPlayer = kNoSeat;
    Seat Mayor = kNoSeat;
    std::int16_t PlayerCount = 0;        // highest seat taking part
    std::int16_t ActivePlayerCount = 0;  // players still in the game
    std::int16_t StartPlayerCount = 0;
    bool VersusComputer = false;
    std::string FilePath;
    Square MoveTarget = kNoSquare;  // where the token of the throw stops
    std::int16_t Die1 = 0;
    std::int16_t Die2 = 0;
    CompanyId LandedCompany = kNoCompany;
    // Turn control: where the turn stands (board/turn_phase.h asks it what may happen now), and the
    // requests and answers that come from outside the turn.
    TurnPhase Phase = TurnPhase::NoGame;
    bool TimeUp = false;
    bool ContinueAfterWin = false;
    bool ExitRequested = false;
    bool ExitConfirmed = false;
    bool DiceShown = false;
    bool WaitForHuman = false;
};

struct PlayerRecord {
    PlayerStatus Status = PlayerStatus::None;
    PlayerStatus StatusAtStart = PlayerStatus::None;
    std::int32_t Colour = 0;  // 24-bit, blue-green-red order
    std::int16_t Token = 0;   // 1..5
    Square Position = kNoSquare;
    std::int16_t PrisonTurns = 0;
    std::string Name;
    Money Cash;
    std::int16_t SitesOwned = 0;
    Money SitesValue;
    std::int16_t BuildingCount = 0;
    Money BuildingsValue;
    Money SharesValue;
    Quantity BondSeries;
    std::int16_t CreditRatio = 0;
    Money AccruedLoanInterest;
    Money AccruedCashInterest;
    Money AccruedBondInterest;
    Money Loans;
    Money Fortune;
    Money Salary;
    std::int32_t HistoryLength = 0;
    std::int16_t PanelCompact = 0;
};

struct CompanyRecord {
    std::string Name;
    std::int16_t Kind = 0;  // 1 service company, otherwise trading company
    Money SitePrice;
    Money ExtraValue;
    std::string MainBuildingName;
    std::int16_t MainLevels = 0;
    Money MainBuildingCost;
    Money MainBuildingFee;
    std::int16_t MainBuilding = 0;
    Seat Owner = kNoSeat;
    std::array<bool, kInfrastructure> Infrastructure{};
    Money SharePrice;
    Money AskPrice;
    Money HighPrice;
    Money LowPrice;
    Money PriceChange;
    std::array<std::int16_t, kAnalysts> Recommendation{};
};

// One business group, asked with State::Group.
struct GroupRecord {
    std::array<std::int16_t, kSlots> SlotType{};  // building type 1..8
    std::array<std::int16_t, kSlots> SlotMax{};
    std::array<Money, kSlots> SlotCost{};
    std::array<Money, kSlots> SlotFee{};
    std::array<Money, kInfrastructure> InfraCost{};
    std::array<std::int16_t, kSlots> Built{};
};

// The shares each player holds of each company and what he paid for them, both asked by seat, then company.
class HoldingsRecord {
public:
    Quantity& Shares(Seat seat, CompanyId company) { return shares_[SeatIndex(seat)][CompanyIndex(company)]; }
    const Quantity& Shares(Seat seat, CompanyId company) const {
        return shares_[SeatIndex(seat)][CompanyIndex(company)];
    }
    // Whether any seat holds shares of the company: asked for every company every market period.
    bool AnyHolder(CompanyId company) const {
        const std::size_t c = CompanyIndex(company);
        for (std::size_t seat = 1; seat <= kSeats; ++seat)
            if (shares_[seat][c] > Quantity()) return true;
        return false;
    }
    // A seat's holdings of every company, by company number (element 0 unused): for the loops that value
    // all of them.
    const std::array<Quantity, kCompanies + 1>& SharesOf(Seat seat) const { return shares_[SeatIndex(seat)]; }
    Money& ShareCost(Seat seat, CompanyId company) { return shareCost_[SeatIndex(seat)][CompanyIndex(company)]; }
    const Money& ShareCost(Seat seat, CompanyId company) const {
        return shareCost_[SeatIndex(seat)][CompanyIndex(company)];
    }

private:
    std::array<std::array<Quantity, kCompanies + 1>, kSeats + 1> shares_{};
    std::array<std::array<Money, kCompanies + 1>, kSeats + 1> shareCost_{};
};

// Each player's fortune at each of his turns, asked by seat; entry 0 is the starting capital.
class HistoryRecord {
public:
    std::vector<Money>& Fortune(Seat seat) { return fortune_[SeatIndex(seat)]; }
    const std::vector<Money>& Fortune(Seat seat) const { return fortune_[SeatIndex(seat)]; }

private:
    std::array<std::vector<Money>, kSeats + 1> fortune_;
};

// The owner of every series of every bond loan, kNoSeat while the bank holds it. Kept a byte a series, loan
// after loan, so that a loan's series lie side by side.
class BondsRecord {
public:
    BondsRecord() {
        for (auto& held : held_) held[0] = kBondSerials;
    }
    Seat Owner(BondLoan loan, int serial) const { return static_cast<Seat>(owners_[Place(loan, serial)]); }
    void SetOwner(BondLoan loan, int serial, Seat seat) {
        if (seat != kNoSeat && !IsSeat(seat)) ThrowBadNumber("seat", Number(seat));
        std::uint8_t& owner = owners_[Place(loan, serial)];
        auto& held = held_[BondLoanIndex(loan)];
        --held[owner];
        owner = static_cast<std::uint8_t>(Number(seat));
        ++held[owner];
    }
    // How many of a loan's series a seat holds (kNoSeat: the bank), kept as the owners change: the computer
    // players look through all hundred loans for their own series and for free ones before every throw.
    int SeriesHeld(BondLoan loan, Seat seat) const {
        if (seat != kNoSeat && !IsSeat(seat)) return 0;
        return held_[BondLoanIndex(loan)][static_cast<std::size_t>(Number(seat))];
    }
    // A loan's series in order, one byte each, for the walks that look for a seat's next series.
    const std::uint8_t* SeriesOf(BondLoan loan) const { return &owners_[Place(loan, 0)]; }
    // Every series of every loan.
    const std::vector<std::uint8_t>& Owners() const { return owners_; }

private:
    static std::size_t Place(BondLoan loan, int serial) {
        return BondLoanIndex(loan) * kBondSerials + static_cast<std::size_t>(serial);
    }
    std::vector<std::uint8_t> owners_ = std::vector<std::uint8_t>(kBondIssues * kBondSerials, 0);
    std::array<std::array<std::int16_t, kSeats + 1>, kBondIssues> held_{};
};

struct MarketRecord {
    std::int32_t HistoryCount = 0;
    std::array<std::array<float, kCompanies + 1>, kMarketRing> PriceHistory{};
    std::array<Money, kMarketRing> IndexHistory{};
    Money AverageBefore;
    Money AverageAfter;
};

struct EconomyRecord {
    std::int16_t RateIndex = 0;
    std::int16_t InterestTrend = 0;
    std::array<float, kRateSlots> CashInterest{};
    std::array<float, kRateSlots> LoanInterest{};
    std::array<float, kRateSlots> BondInterest{};
    std::array<std::int32_t, kRateSlots> SitePriceIndex{};
    std::array<std::int32_t, kRateSlots> ConstructionPriceIndex{};
    std::array<std::int32_t, kRateSlots> ConsumerPriceIndex{};
    // Working value of the price-index steps, cleared by the game reset.
    std::int16_t LastPriceChange = 0;
};

// Working values of the rate steps that live for the whole program run, not for one game.
// Each holds the size of the rate's latest step in percentage points.
struct RateMemory {
    float LastLoanChange = 0;
    float LastBondChange = 0;
    float LastCashChange = 0;
};

// The amounts of the latest bank pass: settled before the token walks, written to the log after it.
struct BankPassRecord {
    tycorra::Seat Seat = kNoSeat;
    Money Salary;
    Money CashInterest;
    Money BondInterest;
    Money LoanInterest;
};

struct NewsItem {
    CompanyId Stock = kNoCompany;
    std::int16_t EffectPercent = 0;
    std::int16_t Probability = 0;
    std::int16_t Delay = 0;  // 0: the slot is free
    std::string InsiderText;
    std::string TelegramText;
};

struct NewsRecord {
    std::int16_t Capacity = 0;     // highest slot of the queue
    std::vector<NewsItem> Queue;   // slots 0..Capacity
};

struct TablesRecord {
    std::array<std::string, kAnalysts> AnalystNames;
    std::array<std::string, 5> Recommendations;
    std::array<std::string, 11> Ratings;
    std::array<double, 11> MaxDebtDegree{};
};

struct BoardRecord {
    std::array<std::int16_t, kSquares + 1> SquareX{};
    std::array<std::int16_t, kSquares + 1> SquareY{};
};

struct UiRecord {
    std::int32_t ScreenWidth = 1024;
    std::int32_t ScreenHeight = 768;
    bool LargeLayout = true;
    CompanyId ChosenCompany = kNoCompany;
    CompanyId ShownCompany = kNoCompany;
    // The insider screen hands its company to the stock exchange; the flag is set while the exchange is
    // open from there.
    bool InsiderTrading = false;
    CompanyId InsiderCompany = kNoCompany;
};

// The whole state of one game.
struct State {
    GameRecord game;
    std::array<PlayerRecord, kSeats + 1> players{};
    std::array<CompanyRecord, kCompanies + 1> companies{};
    std::array<GroupRecord, kGroups> groups{};
    std::array<std::string, kBuildingTypes> BuildingTypeName{};
    HoldingsRecord holdings;
    HistoryRecord history;
    BondsRecord bonds;
    MarketRecord market;
    EconomyRecord economy;
    NewsRecord news;
    TablesRecord tables;
    BoardRecord board;

    // A seat outside 1..4 or a company outside 1..28 is a fault of the program: these throw a logic error
    // naming the number rather than read a neighbouring record.
    PlayerRecord& Player(Seat seat) { return players[SeatIndex(seat)]; }
    const PlayerRecord& Player(Seat seat) const { return players[SeatIndex(seat)]; }
    CompanyRecord& Company(CompanyId c) { return companies[CompanyIndex(c)]; }
    const CompanyRecord& Company(CompanyId c) const { return companies[CompanyIndex(c)]; }
    GroupRecord& Group(GroupId group) { return groups[GroupIndex(group)]; }
    const GroupRecord& Group(GroupId group) const { return groups[GroupIndex(group)]; }

    bool IsActive(Seat seat) const { return Player(seat).Status != PlayerStatus::Out; }
};

// The groups' companies lie in number order: the first company of each group, with the number after the last
// company as a sentinel. The rules ask for a company's group in their inner loops, so the answers are tables.
inline constexpr std::array<int, kGroups + 1> kGroupStart = {1, 4, 7, 11, 15, 18, 21, 25, 29};
// The group of each company number, kNoGroup for 0.
inline constexpr std::array<GroupId, kCompanies + 1> kGroupOfCompany = [] {
    std::array<GroupId, kCompanies + 1> groups{};
    for (int g = 1; g <= kGroups; ++g)
        for (int c = kGroupStart[static_cast<std::size_t>(g - 1)]; c < kGroupStart[static_cast<std::size_t>(g)]; ++c)
            groups[static_cast<std::size_t>(c)] = static_cast<GroupId>(g);
    return groups;
}();

// Business group of a company, kNoGroup for a number outside 1..28.
inline GroupId GroupOf(CompanyId company) {
    return IsCompany(company) ? kGroupOfCompany[static_cast<std::size_t>(company)] : kNoGroup;
}
// First and last company of a group, and a company's place in its group (0 for its first company).
inline CompanyId FirstCompanyOf(GroupId group) { return static_cast<CompanyId>(kGroupStart[GroupIndex(group)]); }
inline CompanyId LastCompanyOf(GroupId group) { return static_cast<CompanyId>(kGroupStart[GroupIndex(group) + 1] - 1); }
int PlaceInGroup(CompanyId company);
// The number of companies in a group: three or four.
inline int GroupSize(GroupId group) { return kGroupStart[GroupIndex(group) + 1] - kGroupStart[GroupIndex(group)]; }
// The court's square, where a prisoner waits out his sentence.
constexpr Square kCourtSquare{10};
// Board square of a company's site, and the company on a square (0 for an event square). A company outside
// 1..28 or a square outside 1..45 throws a logic error naming the number.
Square SquareOfCompany(CompanyId company);
CompanyId CompanyOnSquare(Square square);

}  // namespace tycorra
