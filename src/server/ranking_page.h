#pragma once
// The hall of fame as a web page and as JSON. Names are shown exactly as sent: escaped, never
// interpreted as markup.

#include <string>
#include <vector>

#include "store.h"

namespace tycorra::server {

constexpr int kRankingSize = 100;

std::string EscapeHtml(const std::string& text);
std::string EscapeJson(const std::string& text);
// "2026-12-13" and "2026-12-13T12:57:03Z" of a time in seconds since 1970, UTC.
std::string DateText(std::int64_t seconds);
std::string DateTimeText(std::int64_t seconds);

std::string RankingHtml(const std::vector<Entry>& entries);
// {"entries":[{"rank":1,"name":"...","fortune":123456789.5,"date":"..."}]}; the fortune is the exact
// amount, as the game wrote it.
std::string RankingJson(const std::vector<Entry>& entries);

}  // namespace tycorra::server
