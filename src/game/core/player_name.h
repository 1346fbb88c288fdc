#pragma once
// How long a player's name may be: the players screen takes no more, and the hall of fame refuses more.

#include <cstddef>

namespace tycorra {

constexpr std::size_t kLongestPlayerName = 14;

}  // namespace tycorra
