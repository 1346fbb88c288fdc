// The ranking page in a real browser: headless Chromium loads it from the loopback address; the
// entries come in order of fortune and a name holding HTML shows as plain text.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <regex>

#include "server_fixtures.h"
#include "sqlite_store.h"

namespace tycorra::server {
namespace {

using namespace testing;

// The page as the browser built it, after loading, serialised back to HTML.
std::string BrowserDom(const std::string& url, const TempFolder& folder) {
    const std::string command = std::string("timeout 120 ") + TYCORRA_CHROMIUM +
                                " --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir=" +
                                (folder / "profile").string() + " --dump-dom " + url + " 2>/dev/null";
    std::string dom;
    FILE* browser = popen(command.c_str(), "r");
    if (!browser) return dom;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), browser)) > 0) dom.append(buffer.data(), n);
    pclose(browser);
    return dom;
}

TEST(RankingInABrowser, ShowsTheEntriesInOrderAndNamesAsText) {
    TempFolder folder;
    SqliteStore store(folder / "halloffame.sqlite");
    RunningService service(store, TestSettings());
    HallOfFameService direct(store, TestSettings());
    int installation = 0;
    for (auto [name, fortune] : {std::pair<const char*, std::int64_t>{"Middle", 300'000'000},
                                 {"<b>Bold</b>", 900'000'000},
                                 {"<img src=x>", 150'000'000},
                                 {"Fr\xC3\xA9" "d & Co", 600'000'000}})
        ASSERT_EQ(direct.Register(GameForm(name, Money::FromWhole(fortune), "B" + std::to_string(++installation))).status, 200) << name;

    const std::string dom = BrowserDom("http://127.0.0.1:" + std::to_string(service.port()) + "/halloffame", folder);
    ASSERT_NE(dom.find("<title>Tycorra II - Hall of Fame</title>"), std::string::npos) << "the page did not load:\n" << dom;

    std::vector<std::string> names;
    const std::regex cell(R"(<td class="name">([^<]*)</td><td class="fortune">([^<]*)</td>)");
    for (auto it = std::sregex_iterator(dom.begin(), dom.end(), cell); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1].str() + " " + (*it)[2].str());
    // Text holding "<" is written back escaped; an element made from a name would have broken the cell.
    const std::vector<std::string> expected = {"&lt;b&gt;Bold&lt;/b&gt; $900,000,000", "Fr\xC3\xA9" "d &amp; Co $600,000,000",
                                               "Middle $300,000,000", "&lt;img src=x&gt; $150,000,000"};
    EXPECT_EQ(names, expected) << dom;
    EXPECT_EQ(dom.find("<img"), std::string::npos);
    EXPECT_EQ(dom.find("<b>"), std::string::npos);
}

}  // namespace
}  // namespace tycorra::server
