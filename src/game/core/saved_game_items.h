#pragma once
// The items of a saved game and the range each may hold. The reader refuses a line outside its item's
// range, the state check (CheckSavedItems) finds a field that left it during play, and the tests walk the
// table: one list says what a saved game may hold.
//
// A range is what the rules can produce, and no wider than the next turns can carry: every amount stays
// within kLargestPlayable (under half of what the currency holds, so that the sums of the coming turns
// still fit), every rate and price index is small enough that a lap's interest or a step of prices on the
// largest amount stays in the currency's range, and every count that grows as the game goes on leaves
// room for far more than the next thousand throws before its type overflows.

#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "game/core/money.h"
#include "game/core/state.h"

namespace tycorra {

// How an item is written, and so in what unit its lowest and highest value are given.
enum class ItemKind {
    Whole,    // a whole number: an optional minus sign and digits, nothing else
    Flag,     // -1 (true) or 0 (false)
    Amount,   // an amount with up to four decimals; the range in ten-thousandths
    Rounded,  // a whole number rounded from an amount or a real number (a rate in millionths, a fortune in
              // units of 100,000); the exponent form of a whole number is read too, as very large
              // rounded values may have been written so
    Text,     // one line of text; the range counts its characters
    Name,     // a player's name; the range counts its characters after the cleaning of the players' screen
};

// Every field a saved game carries, in the order of the file.
enum class Item {
    GameType, TargetAmount, ClockSeconds, ClockMinutes, GameMinutes, CurrentPlayer, Mayor, PlayerCount,
    ActivePlayerCount, StartPlayerCount, VersusComputer,
    PlayerStatus, PlayerStatusAtStart, PlayerColour, PlayerToken, PlayerPosition, PlayerPrisonTurns, PlayerName,
    PlayerCash, PlayerSitesOwned, PlayerSitesValue, PlayerBuildingCount, PlayerBuildingsValue, PlayerSharesValue,
    PlayerBondSeries, PlayerCreditRatio, PlayerAccruedLoanInterest, PlayerAccruedCashInterest,
    PlayerAccruedBondInterest, PlayerLoans, PlayerFortune, PlayerSalary, PlayerHistoryLength,
    HoldingsShares, HoldingsShareCost, CompanyInfrastructure, CompanyRecommendation,
    CompanyMainBuilding, CompanyOwner, CompanyName, CompanyKind, CompanySitePrice, CompanyExtraValue,
    CompanyMainBuildingName, CompanyMainLevels, CompanyMainBuildingCost, CompanyMainBuildingFee, CompanyHighPrice,
    CompanyLowPrice, CompanySharePrice, CompanyAskPrice, CompanyPriceChange,
    BuildingTypeName, GroupSlotCost, GroupSlotFee, GroupInfraCost, GroupSlotType, GroupSlotMax, GroupBuilt,
    CashCheck,
    MarketAverageBefore, MarketAverageAfter, MarketHistoryCount, MarketPriceRatio, MarketIndexHistory,
    MarketPriceHistory,
    BondsOwner,
    HistoryFortune,
    EconomyRateIndex, EconomyInterestTrend, EconomyCashInterest, EconomyLoanInterest, EconomyBondInterest,
    EconomySitePriceIndex, EconomyConstructionPriceIndex, EconomyConsumerPriceIndex,
    NewsCapacity, NewsStock, NewsEffectPercent, NewsProbability, NewsDelay, NewsInsiderText, NewsTelegramText,
};

struct ItemBounds {
    Item item;
    std::string_view field;  // as the messages name it: "Player.Cash"
    ItemKind kind;
    std::int64_t lowest;     // in the unit of the kind: a whole number, ten-thousandths, characters
    std::int64_t highest;
};

// The largest amount a game holds.
inline constexpr std::int64_t kLargestPlayableWhole = 400'000'000'000'000;
inline constexpr Money kLargestPlayable = Money::FromRaw(kLargestPlayableWhole * Money::kScale);

namespace item_bounds {

constexpr std::int64_t kAmount = kLargestPlayableWhole * Money::kScale;  // the largest amount, in ten-thousandths
constexpr std::int64_t kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kInt16Max = std::numeric_limits<std::int16_t>::max();

// The company data allows at most 1,000 buildings in a slot and 4 main-building levels on a site.
constexpr std::int64_t kMostSlotBuildings = 1000;
constexpr std::int64_t kMostMainLevels = 4;
constexpr std::int64_t kMostBuildings = kGroups * kSlots * kMostSlotBuildings + kCompanies * kMostMainLevels;

// Market periods and fortune history entries grow by one a throw. A billion is more than a game of the
// simulator reaches in a day, and leaves over a billion throws before a 32-bit count overflows.
constexpr std::int64_t kMostThrows = 1'000'000'000;
// The news queue starts with 30 slots and grows by 10 when it is full, at most once a throw: real games
// stay below a few hundred slots, and 20,000 leave room for a thousand throws of growth in 16 bits.
constexpr std::int64_t kMostNewsSlots = 20'000;

// Rates in millionths of a percent. The rules keep the loan rate below about 8%, the bond rate below about
// 4.25% and the cash rate below about 2.75%, and hold each at most a step (of at most one point) below the
// rate under it; a lap's interest at 10% on the largest amount is a tenth of it.
constexpr std::int64_t kLowestRate = -1'000'000;
constexpr std::int64_t kHighestRate = 10'000'000;
// Price indices start at 100, step by at most 28% and are divided by ten once above 1,000; a step of the
// highest index times 128 stays far inside 32 bits.
constexpr std::int64_t kHighestPriceIndex = 1'000'000;
// The ratio of the market averages of one period, in millionths: prices move by a few percent a period,
// a split or reverse split by a small factor.
constexpr std::int64_t kHighestPriceRatio = 1'000'000'000;

// Names as the players' screen takes them; texts from the company data and the renaming screen (20
// characters), and news texts built from them.
constexpr std::int64_t kLongestPlayerName = 14;
constexpr std::int64_t kLongestCompanyText = 40;
constexpr std::int64_t kLongestNewsText = 400;

constexpr std::int64_t kHistoryUnit = 100'000;

using enum ItemKind;

inline constexpr ItemBounds kItems[] = {
    {Item::GameType, "Game.GameType", Whole, 0, 4},
    {Item::TargetAmount, "Game.TargetAmount", Amount, 0, kAmount},
    {Item::ClockSeconds, "Game.ClockSeconds", Whole, 0, 59},
    {Item::ClockMinutes, "Game.ClockMinutes", Whole, 0, 600},
    {Item::GameMinutes, "Game.GameMinutes", Whole, 0, 600},
    {Item::CurrentPlayer, "Game.CurrentPlayer", Whole, 1, kSeats},
    {Item::Mayor, "Game.Mayor", Whole, 0, kSeats},
    {Item::PlayerCount, "Game.PlayerCount", Whole, 2, kSeats},
    {Item::ActivePlayerCount, "Game.ActivePlayerCount", Whole, 1, kSeats},
    {Item::StartPlayerCount, "Game.StartPlayerCount", Whole, 2, kSeats},
    {Item::VersusComputer, "Game.VersusComputer", Flag, -1, 0},
    {Item::PlayerStatus, "Player.Status", Whole, kHuman, kOut},
    {Item::PlayerStatusAtStart, "Player.StatusAtStart", Whole, kHuman, kOut},
    {Item::PlayerColour, "Player.Colour", Whole, 0, 0xFFFFFF},
    {Item::PlayerToken, "Player.Token", Whole, 0, 5},
    {Item::PlayerPosition, "Player.Position", Whole, 0, kSquares},
    {Item::PlayerPrisonTurns, "Player.PrisonTurns", Whole, 0, 8},  // the court sentences at most 8 turns
    {Item::PlayerName, "Player.Name", Name, 1, kLongestPlayerName},
    {Item::PlayerCash, "Player.Cash", Amount, -kAmount, kAmount},
    {Item::PlayerSitesOwned, "Player.SitesOwned", Whole, 0, kCompanies},
    {Item::PlayerSitesValue, "Player.SitesValue", Amount, 0, kAmount},
    {Item::PlayerBuildingCount, "Player.BuildingCount", Whole, 0, kMostBuildings},
    {Item::PlayerBuildingsValue, "Player.BuildingsValue", Amount, 0, kAmount},
    {Item::PlayerSharesValue, "Player.SharesValue", Amount, 0, kAmount},
    {Item::PlayerBondSeries, "Player.BondSeries", Whole, 0, kBondIssues * kBondSerials},
    {Item::PlayerCreditRatio, "Player.CreditRatio", Whole, 0, 10},
    {Item::PlayerAccruedLoanInterest, "Player.AccruedLoanInterest", Amount, -kAmount, kAmount},
    {Item::PlayerAccruedCashInterest, "Player.AccruedCashInterest", Amount, -kAmount, kAmount},
    {Item::PlayerAccruedBondInterest, "Player.AccruedBondInterest", Amount, -kAmount, kAmount},
    {Item::PlayerLoans, "Player.Loans", Amount, 0, kAmount},
    {Item::PlayerFortune, "Player.Fortune", Amount, -kAmount, kAmount},
    {Item::PlayerSalary, "Player.Salary", Amount, 0, kAmount},
    {Item::PlayerHistoryLength, "Player.HistoryLength", Whole, 0, kMostThrows},
    {Item::HoldingsShares, "Holdings.Shares", Amount, 0, kAmount},  // a split can leave a fraction
    {Item::HoldingsShareCost, "Holdings.ShareCost", Amount, -kAmount, kAmount},
    {Item::CompanyInfrastructure, "Company.Infrastructure", Flag, -1, 0},
    {Item::CompanyRecommendation, "Company.Recommendation", Whole, 0, 4},
    {Item::CompanyMainBuilding, "Company.MainBuilding", Whole, 0, kMostMainLevels},
    {Item::CompanyOwner, "Company.Owner", Whole, 0, kSeats},
    {Item::CompanyName, "Company.Name", Text, 1, kLongestCompanyText},
    {Item::CompanyKind, "Company.Kind", Whole, kInt16Min, kInt16Max},  // 1 a service company, anything else trading
    {Item::CompanySitePrice, "Company.SitePrice", Amount, 0, kAmount},
    {Item::CompanyExtraValue, "Company.ExtraValue", Amount, 0, kAmount},
    {Item::CompanyMainBuildingName, "Company.MainBuildingName", Text, 0, kLongestCompanyText},
    {Item::CompanyMainLevels, "Company.MainLevels", Whole, 0, kMostMainLevels},
    {Item::CompanyMainBuildingCost, "Company.MainBuildingCost", Amount, 0, kAmount},
    {Item::CompanyMainBuildingFee, "Company.MainBuildingFee", Amount, 0, kAmount},
    {Item::CompanyHighPrice, "Company.HighPrice", Amount, 0, kAmount},
    {Item::CompanyLowPrice, "Company.LowPrice", Amount, 0, kAmount},
    {Item::CompanySharePrice, "Company.SharePrice", Amount, 0, kAmount},
    {Item::CompanyAskPrice, "Company.AskPrice", Amount, 0, kAmount},
    {Item::CompanyPriceChange, "Company.PriceChange", Amount, -kAmount, kAmount},
    {Item::BuildingTypeName, "BuildingType.Name", Text, 0, kLongestCompanyText},
    {Item::GroupSlotCost, "Group.SlotCost", Amount, 0, kAmount},
    {Item::GroupSlotFee, "Group.SlotFee", Amount, 0, kAmount},
    {Item::GroupInfraCost, "Group.InfraCost", Amount, 0, kAmount},
    {Item::GroupSlotType, "Group.SlotType", Whole, 1, kBuildingTypes},
    {Item::GroupSlotMax, "Group.SlotMax", Whole, 0, kMostSlotBuildings},
    {Item::GroupBuilt, "Group.Built", Whole, 0, kMostSlotBuildings},
    {Item::CashCheck, "the cash check", Rounded, -kLargestPlayableWhole, kLargestPlayableWhole},
    {Item::MarketAverageBefore, "Market.AverageBefore", Rounded, 0, kLargestPlayableWhole},
    {Item::MarketAverageAfter, "Market.AverageAfter", Rounded, 0, kLargestPlayableWhole},
    {Item::MarketHistoryCount, "Market.HistoryCount", Whole, kMarketRing, kMostThrows},  // the warm-up runs 300
    {Item::MarketPriceRatio, "Market.PriceHistory", Rounded, 0, kHighestPriceRatio},
    {Item::MarketIndexHistory, "Market.IndexHistory", Rounded, 0, kLargestPlayableWhole},
    {Item::MarketPriceHistory, "Market.PriceHistory", Rounded, 0, kLargestPlayableWhole},
    {Item::BondsOwner, "Bonds.Owner", Whole, 0, kSeats},
    {Item::HistoryFortune, "History.Fortune", Rounded, -kLargestPlayableWhole / kHistoryUnit,
     kLargestPlayableWhole / kHistoryUnit},
    {Item::EconomyRateIndex, "Economy.RateIndex", Whole, 0, kRateSlots - 1},
    {Item::EconomyInterestTrend, "Economy.InterestTrend", Whole, 0, 2},
    {Item::EconomyCashInterest, "Economy.CashInterest", Rounded, kLowestRate, kHighestRate},
    {Item::EconomyLoanInterest, "Economy.LoanInterest", Rounded, kLowestRate, kHighestRate},
    {Item::EconomyBondInterest, "Economy.BondInterest", Rounded, kLowestRate, kHighestRate},
    {Item::EconomySitePriceIndex, "Economy.SitePriceIndex", Whole, 1, kHighestPriceIndex},
    {Item::EconomyConstructionPriceIndex, "Economy.ConstructionPriceIndex", Whole, 1, kHighestPriceIndex},
    {Item::EconomyConsumerPriceIndex, "Economy.ConsumerPriceIndex", Whole, 1, kHighestPriceIndex},
    {Item::NewsCapacity, "News.Capacity", Whole, 30, kMostNewsSlots},
    {Item::NewsStock, "NewsItem.Stock", Whole, 0, kCompanies},
    {Item::NewsEffectPercent, "NewsItem.EffectPercent", Whole, -100, 100},
    {Item::NewsProbability, "NewsItem.Probability", Whole, 0, 100},
    {Item::NewsDelay, "NewsItem.Delay", Whole, 0, 100},  // at most 10 rounds of 4 players, in throws
    {Item::NewsInsiderText, "NewsItem.InsiderText", Text, 0, kLongestNewsText},
    {Item::NewsTelegramText, "NewsItem.TelegramText", Text, 0, kLongestNewsText},
};

constexpr bool InItemOrder() {
    for (std::size_t i = 0; i < std::size(kItems); ++i)
        if (static_cast<std::size_t>(kItems[i].item) != i) return false;
    return static_cast<std::size_t>(Item::NewsTelegramText) + 1 == std::size(kItems);
}
static_assert(InItemOrder(), "one row per item, in the order of Item");

}  // namespace item_bounds

// The whole table, one row per item, in the order of Item. In the header, so that the reader and the state
// check compare with constants.
constexpr std::span<const ItemBounds> SavedGameItems() { return item_bounds::kItems; }
constexpr const ItemBounds& BoundsOf(Item item) { return item_bounds::kItems[static_cast<std::size_t>(item)]; }

// The characters of a text as the file counts them: one per character of the code page (a UTF-8
// sequence counts once).
std::size_t CharacterCount(std::string_view utf8);
// A name as the players' screen stores a typed one, without cutting it to length.
std::string CleanedName(const std::string& name);

// "a whole number from 0 to 4", "an amount from 0 to 400000000000000", "a text of 1 to 14 characters":
// what a line of the item should be, for the reader's messages.
std::string ExpectedText(const ItemBounds& bounds);

}  // namespace tycorra
