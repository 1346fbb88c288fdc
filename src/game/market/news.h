#pragma once
// Company news and the analysts' recommendations: items created for the insider squares, pending in the
// news queue, and resolved by the market period when their delay runs out.

#include <array>
#include <string>

#include "game/core/play.h"

namespace tycorra {

// Price adjustments of one market period in whole dollars, by company 1..28.
using PriceAdjustments = std::array<int, kCompanies + 1>;

// Creates one pending news item and returns its queue slot, 1..News.Capacity. The queue grows by ten
// slots when it is full. An analyst's recommendation changes at once; the announcement waits.
int GenerateInsiderNews(Play& play);

// Counts down every pending item. An item whose delay runs out comes true with its probability: it is
// published as a stock telegram and its effect is added to the company's adjustment. Either way its slot
// is free again.
void ResolveNews(Play& play, PriceAdjustments& adjustments);

// The stock telegram entry of the game log for a news text.
std::string StockTelegram(const Play& play, const std::string& text);

// "Name (7)" and its possessive "Name´s (7)" (a name ending in s takes "´").
std::string CompanyTag(const State& state, CompanyId company);
std::string CompanyPossessiveTag(const State& state, CompanyId company);

}  // namespace tycorra
