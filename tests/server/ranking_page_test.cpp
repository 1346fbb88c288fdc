// The ranking page and its JSON: every name shown as text, fortunes in the game's format.

#include <gtest/gtest.h>

#include "ranking_page.h"

namespace tycorra::server {
namespace {

TEST(RankingPage, NamesAreTextNeverMarkup) {
    EXPECT_EQ(EscapeHtml("<b>A&B</b> \"q\" 'q'"), "&lt;b&gt;A&amp;B&lt;/b&gt; &quot;q&quot; &#39;q&#39;");
    EXPECT_EQ(EscapeJson("a\"b\\c\n</script>"), "a\\\"b\\\\c\\u000a\\u003c/script>");

    // Raw money is in ten-thousandths: 2,000,000,005,000 is 200,000,000.5. The page shows it as
    // $200,000,000 and the JSON keeps 200000000.5. The second timestamp is 86,400 seconds, one
    // day, after the first.
    const std::vector<Entry> entries = {
        {"<script>alert(1)</script>", Money::FromRaw(2'000'000'005'000), "X-1", 1'765'584'000},  // 2025-12-13
        {"Fr\xC3\xA9" "d", Money::FromWhole(150'000'000), "X-2", 1'765'670'400},
    };
    const std::string page = RankingHtml(entries);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"rank\">1</td><td class=\"name\">&lt;script&gt;alert(1)&lt;/script&gt;</td>"
                        "<td class=\"fortune\">$200,000,000</td><td class=\"date\">2025-12-13</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td class=\"rank\">2</td><td class=\"name\">Fr\xC3\xA9" "d</td><td class=\"fortune\">$150,000,000</td>"),
              std::string::npos);
    EXPECT_NE(RankingHtml({}).find("No fortune has been registered yet."), std::string::npos);

    EXPECT_EQ(RankingJson(entries),
              "{\"entries\":[{\"rank\":1,\"name\":\"\\u003cscript>alert(1)\\u003c/script>\",\"fortune\":200000000.5,"
              "\"date\":\"2025-12-13T00:00:00Z\"},{\"rank\":2,\"name\":\"Fr\xC3\xA9" "d\",\"fortune\":150000000,"
              "\"date\":\"2025-12-14T00:00:00Z\"}]}\n");
    EXPECT_EQ(RankingJson({}), "{\"entries\":[]}\n");
}

}  // namespace
}  // namespace tycorra::server
