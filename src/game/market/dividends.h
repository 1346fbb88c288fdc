#pragma once
// Share dividends, splits and reverse splits.

#include <array>
#include <string>

#include "game/core/play.h"

namespace tycorra {

// What the dividend screen shows: a heading ("No dividend!" or empty), the text line, and one line per
// shareholder offered a dividend (players 1..4 in order, the rest empty).
struct DividendNotice {
    std::string heading;
    std::string text;
    std::array<std::string, kSeats> holderLines;
    CompanyId company = kNoCompany;  // 0 when no dividend is paid
    Money perShare;
};

// True when any of seats 1..4 holds shares of the company.
bool AnyShareholder(const State& state, CompanyId company);

// Credits every player still in the game with Int(shares x perShare) in cash and fortune.
void PayDividend(Play& play, CompanyId company, Money perShare);

// The dividend a market period may pay on a company its players hold. Returns true when one was paid.
bool RandomDividend(Play& play, CompanyId company);

// The share dividend square: a company some player holds pays 5 to 15 percent, shown on the screen.
DividendNotice DividendSquare(Play& play);

DividendNotice DividendNoticeFor(const State& state, CompanyId company, Money perShare);
// The dividend screen for a notice; it closes itself for a computer player.
EventScreen DividendScreen(const Play& play, const DividendNotice& notice);

enum class ShareAction { None, Split, ReverseSplit };

// Pulls very low prices up (reverse split) and very high prices down (split). Silent: the warm-up, which
// touches no holdings and writes no messages. The factor of the split, when one was made, goes to factor.
ShareAction SplitOrReverseSplit(Play& play, CompanyId company, bool silent, int* factor = nullptr);

}  // namespace tycorra
