/*
 * Renders the ranking's entries as an HTML page or a JSON document. Both number entries from 1 in
 * the order given and escape each name for their format. Both print acceptance times, taken as
 * seconds since the epoch, in UTC: the page shows the date only, the JSON a full timestamp. The
 * page is a fixed head, one table row per entry and a fixed foot.
 */
#include "ranking_page.h"

#include <ctime>

#include "game/core/format.h"

namespace tycorra::server {

namespace {

// The first three rows' rank cells are highlighted by the nth-child rule, and names keep their
// spacing through white-space: pre.
constexpr char kPageHead[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Tycorra II - Hall of Fame</title>
<style>
  body { margin: 0; background: #3B2412; color: #2A1B0C; font-family: "DejaVu Serif", "Liberation Serif", Georgia, serif; }
  header { background: linear-gradient(#5A3A1E, #3B2412); border-bottom: 4px solid #B8862B; text-align: center; padding: 28px 12px 18px; }
  header h1 { margin: 0; color: #E2B857; font-size: 46px; letter-spacing: 5px; text-shadow: 0 2px 0 #120904; }
  header p { margin: 6px 0 0; color: #F6DC8C; font-style: italic; }
  main { max-width: 760px; margin: 24px auto 40px; background: #FFF8DD; border: 2px solid #B8862B; outline: 6px solid #5A3A1E; padding: 18px 38px 30px; }
  h2 { color: #5A3A1E; border-bottom: 1px solid #B8862B; font-variant: small-caps; letter-spacing: 1px; }
  table { border-collapse: collapse; width: 100%; }
  th { background: #5A3A1E; color: #FFF8DD; text-align: left; padding: 6px 10px; font-variant: small-caps; }
  td { border-bottom: 1px solid #E4D4A6; padding: 6px 10px; }
  tr:nth-child(even) td { background: #F8EDCB; }
  tbody tr:nth-child(-n+3) td.rank { color: #B8862B; font-weight: bold; }
  .rank, .fortune { text-align: right; font-variant-numeric: tabular-nums; }
  .fortune { font-weight: bold; }
  .name { font-family: "DejaVu Sans", sans-serif; white-space: pre; }
  .date { font-family: "DejaVu Sans", sans-serif; font-size: 90%; color: #5A3A1E; }
  .empty { text-align: center; font-style: italic; padding: 18px; }
  footer { text-align: center; font-size: 85%; margin-top: 18px; }
  footer a { color: #1F4D36; }
</style>
</head>
<body>
<header>
  <h1>TYCORRA II</h1>
  <p>The Hall of Fame: the greatest fortunes made in sixty minutes</p>
</header>
<main>
<h2>The richest players</h2>
<table id="ranking">
<thead><tr><th class="rank">#</th><th>Player</th><th class="fortune">Fortune</th><th>Date</th></tr></thead>
<tbody>
)";

constexpr char kPageFoot[] = R"(</tbody>
</table>
<footer>Also as <a href="/halloffame.json">JSON</a>. Results are registered from the game itself, at the end of a game played for the Hall of Fame.</footer>
</main>
</body>
</html>
)";

// strftime returns 0 when the text does not fit in 32 bytes, which yields an empty string. Both
// formats fit: 0 gives "1970-01-01" or "1970-01-01T00:00:00Z".
std::string TimeText(std::int64_t seconds, const char* format) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, format, &utc));
}

}  // namespace

// Escapes the five characters that can end element text or a quoted attribute value, both quote
// kinds included. All other bytes pass unchanged, so UTF-8 names stay whole.
std::string EscapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string EscapeJson(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // Casting to unsigned char keeps bytes of 0x80 and above out of the control-character
        // branch, so UTF-8 passes through unchanged.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else if (c == '<') {
            out += "\\u003c";  // so that the JSON can never close a script block it is pasted into
        } else {
            out += ch;
        }
    }
    return out;
}

std::string DateText(std::int64_t seconds) { return TimeText(seconds, "%Y-%m-%d"); }
std::string DateTimeText(std::int64_t seconds) { return TimeText(seconds, "%Y-%m-%dT%H:%M:%SZ"); }

std::string RankingHtml(const std::vector<Entry>& entries) {
    std::string page = kPageHead;
    // An empty ranking gets one placeholder row spanning all four columns, so the table is never
    // bare.
    if (entries.empty()) page += "<tr><td class=\"empty\" colspan=\"4\">No fortune has been registered yet.</td></tr>\n";
    int rank = 0;
    for (const Entry& e : entries) {
        page += "<tr><td class=\"rank\">" + std::to_string(++rank) + "</td><td class=\"name\">" + EscapeHtml(e.name) +
                "</td><td class=\"fortune\">" + FormatDollars(e.fortune) + "</td><td class=\"date\">" + DateText(e.acceptedAt) +
                "</td></tr>\n";
    }
    return page + kPageFoot;
}

std::string RankingJson(const std::vector<Entry>& entries) {
    std::string json = "{\"entries\":[";
    int rank = 0;
    for (const Entry& e : entries) {
        if (rank > 0) json += ',';
        // The fortune is written unquoted, as a JSON number from ToPlainString. A comma precedes
        // every entry after the first.
        json += "{\"rank\":" + std::to_string(++rank) + ",\"name\":\"" + EscapeJson(e.name) +
                "\",\"fortune\":" + e.fortune.ToPlainString() + ",\"date\":\"" + DateTimeText(e.acceptedAt) + "\"}";
    }
    return json + "]}\n";
}

}  // namespace tycorra::server
