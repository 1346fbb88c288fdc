// The service on the loopback address: the game's own submission code registers through src/net and
// its result shows on the page; hostile and broken requests are refused and change nothing.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/endgame/submission.h"
#include "net/post_form.h"
#include "server_fixtures.h"
#include "sqlite_store.h"
#include "test_game.h"

namespace tycorra::server {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Takes the reply by value and lowercases it, so the search ignores case without touching the
// caller's string.
bool HasSuccessWord(std::string reply) {
    std::transform(reply.begin(), reply.end(), reply.begin(), [](unsigned char c) { return std::tolower(c); });
    return reply.find("succeded") != std::string::npos;
}

class Service : public ::testing::Test {
protected:
    // Each call opens the store in the test's folder and starts a fresh service over it; tests
    // needing other budgets or limits pass changed settings.
    void Start(ServiceSettings settings = TestSettings()) {
        store = std::make_unique<SqliteStore>(folder / "halloffame.sqlite");
        service = std::make_unique<RunningService>(*store, settings);
    }
    std::string Post(const std::string& body) { return Exchange(service->port(), RawHttpRequest("POST", kGamePath, body)); }
    // HTTP/1.0 with no headers, so the server answers and closes, and that close ends Exchange's
    // read.
    std::string Get(const std::string& path) { return Exchange(service->port(), "GET " + path + " HTTP/1.0\r\n\r\n"); }

    TempFolder folder;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<RunningService> service;
};

// The game at its end: player 1 with a hall-of-fame fortune, sending through the program's HTTP client.
class GameClient : public Service {
protected:
    // The name carries markup so the test can check escaping. The raw fortune 1,234,567,895,000 is
    // 123,456,789.5, which the page rounds to $123,456,790. The installation id and secret match
    // the server's, so the code verifies.
    GameClient() {
        GameRecord& g = game.play.Game();
        g.GameType = GameType::RichestAfterTime;
        g.GameMinutes = 60;
        g.HallOfFameGame = 2;
        game.play.Player(Seat{1}).Name = "Top <i>Tr</i>";
        game.play.Player(Seat{1}).Fortune = Money::FromRaw(1'234'567'895'000);
        game.table.answerQuestion = [](const MessageRequest&) { return true; };  // "Send"
        settings.host = "127.0.0.1";
        settings.installationId = "4F2A9C01";
        settings.secret = kSecret;
        Start();
    }
    void RunSubmission() {
        net::PostSettings post;
        post.port = service->port();
        post.timeoutMs = 5000;
        // The game's submission code chooses host and path; only the port and timeout come from
        // here, through `post`.
        tycorra::RunSubmission(game.play, settings, [&](const std::string& host, const std::string& path, const std::string& body) {
            return net::PostForm(host, path, body, post);
        });
    }

    tycorra::testing::TestGame game{{1, 2}, {1}};
    SubmissionSettings settings;
};

TEST_F(GameClient, RegistersAndTheResultShowsOnThePage) {
    RunSubmission();
    EXPECT_EQ(game.table.lastMessage,
              "The registration succeeded.\n\nYour result will soon be added on the official Hall of Fame on our website.");
    const std::string page = Get("/halloffame");
    EXPECT_EQ(StatusOf(page), 200);
    EXPECT_NE(page.find("<td class=\"name\">Top &lt;i&gt;Tr&lt;/i&gt;</td><td class=\"fortune\">$123,456,790</td>"), std::string::npos);
    EXPECT_NE(Get("/halloffame.json").find("\"name\":\"Top \\u003ci>Tr\\u003c/i>\",\"fortune\":123456789.5"), std::string::npos);

    // The player sends the same result again: the game hears success, the hall of fame counts it once.
    RunSubmission();
    // rfind at position 0 matches only at the start, so this checks that the message opens with
    // the success sentence even though the second send is not stored again.
    EXPECT_EQ(game.table.lastMessage.rfind("The registration succeeded.", 0), 0u);
    EXPECT_EQ(store->Count(), 1);
}

TEST_F(GameClient, AWrongCodeIsRefusedWithTheGamesFailureText) {
    // A secret other than the server's gives a code that does not verify, so the game falls back
    // to its e-mail text, which quotes the name exactly as entered.
    settings.secret = "not the server's secret";
    RunSubmission();
    EXPECT_EQ(game.table.lastMessage.rfind("The registration failed. To register your result, please send the following "
                                           "information by e-mail to us:\n* Your player name: Top <i>Tr</i>",
                                           0),
              0u)
        << game.table.lastMessage;
    EXPECT_EQ(store->Count(), 0);
    EXPECT_NE(Get("/").find("No fortune has been registered yet."), std::string::npos);
}

TEST_F(Service, RefusesBadRequestsWithAReasonAndStoresNothing) {
    Start();
    const Money fortune = Money::FromWhole(300'000'000);
    const std::string good = GameForm("Ann", fortune, "ID1");
    struct Case {
        std::string request;
        int status;
        const char* reason;
    };
    // The fifth case declares a body of a billion bytes but sends a small one, and is refused with
    // 413 on the length header alone. In "name=+Ann" the '+' decodes to a space, giving the
    // leading blank. "Fifteen letters" is fifteen characters, one over the limit.
    const Case cases[] = {
        {RawHttpRequest("POST", kGamePath, GameForm("Ann", fortune, "ID1", "forged")), 403, "verification code does not match"},
        {RawHttpRequest("POST", kGamePath, good + "&fortune=999999999"), 400, "comes more than once"},
        {RawHttpRequest("POST", kGamePath, "name=Ann&fortune=lots&code=ID1-0123456789"), 400, "not a number"},
        {RawHttpRequest("POST", kGamePath, good + "&padding=" + std::string(1100, 'x')), 413, "longer than 1024 bytes"},
        {"POST /tycorra2/reghof.asp HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 1000000000\r\n\r\n" + good,
         413, "longer than 1024 bytes"},
        {RawHttpRequest("POST", kGamePath, good, "application/json"), 415, "must be sent as a form"},
        {RawHttpRequest("POST", "/tycorra2/other.asp", good), 404, "no such page"},
        {"GET /tycorra2/reghof.asp HTTP/1.0\r\n\r\n", 405, "takes POST only"},
        {"BREW /halloffame HTTP/1.0\r\n\r\n", 405, "takes GET, HEAD only"},
        // What the game's name box and its amounts can never give.
        {RawHttpRequest("POST", kGamePath, GameForm("", fortune, "ID1")), 400, "the name is empty"},
        {RawHttpRequest("POST", kGamePath, GameForm("   ", fortune, "ID1")), 400, "the name is empty"},
        {RawHttpRequest("POST", kGamePath, "name=+Ann&fortune=300000000&code=" + GameCode(fortune, "ID1")), 400, "blanks around it"},
        {RawHttpRequest("POST", kGamePath, GameForm("Fifteen letters", fortune, "ID1")), 400, "longer than 14 characters"},
        {RawHttpRequest("POST", kGamePath, "name=A%81n&fortune=300000000&code=" + GameCode(fortune, "ID1")), 400, "cannot produce"},
        {RawHttpRequest("POST", kGamePath, GameForm("Ann", Money::FromWhole(400'000'000'000'001), "ID1")), 400, "beyond the game's range"},
    };
    for (const Case& c : cases) {
        const std::string reply = Exchange(service->port(), c.request);
        EXPECT_EQ(StatusOf(reply), c.status) << c.request.substr(0, 80) << "\n" << reply;
        EXPECT_NE(reply.find(c.reason), std::string::npos) << reply;
        EXPECT_FALSE(HasSuccessWord(reply)) << reply;
    }
    EXPECT_EQ(store->Count(), 0);
}

TEST_F(Service, ASeenCodeUnderAnotherNameIsRefused) {
    Start();
    const std::string ann = GameForm("Ann", Money::FromWhole(300'000'000), "ID1");
    EXPECT_EQ(StatusOf(Post(ann)), 200);
    std::string eve = ann;
    // GameForm puts the name first, so the first eight characters are "name=Ann". Swapping them
    // keeps the same fortune and code under a new name, which the server must answer with 409.
    eve.replace(0, 8, "name=Eve");
    const std::string reply = Post(eve);
    EXPECT_EQ(StatusOf(reply), 409);
    EXPECT_NE(reply.find("already registered under another name"), std::string::npos);
    ASSERT_EQ(store->Top(5).size(), 1u);
    EXPECT_EQ(store->Top(5)[0].name, "Ann");
}

// One address flooding is turned away; the registrations and the views of the ranking have budgets of
// their own, so reloading the page never costs a result.
TEST_F(Service, RegistrationsAndPageViewsHaveSeparateBudgets) {
    ServiceSettings settings = TestSettings();
    settings.registrationsPerMinute = 3;
    settings.pageViewsPerMinute = 2;
    Start(settings);
    // Both "/" and "/halloffame.json" draw on the page budget of two, so the third view is
    // refused.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(StatusOf(Get(i ? "/halloffame.json" : "/")), 200);
    EXPECT_EQ(StatusOf(Get("/halloffame")), 429);
    // Each fortune differs, giving three distinct results. All of them pass after the page budget
    // is spent, so views cost no registrations, and the fourth is refused.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StatusOf(Post(GameForm("Ann", Money::FromWhole(300'000'000 + i), "ID1"))), 200);
    const std::string reply = Post(GameForm("Ann", Money::FromWhole(400'000'000), "ID1"));
    EXPECT_EQ(StatusOf(reply), 429);
    EXPECT_FALSE(HasSuccessWord(reply));
    EXPECT_EQ(store->Count(), 3);
}

TEST_F(Service, SlowAndEndlessClientsAreCutOff) {
    ServiceSettings settings = TestSettings();
    settings.http.requestDeadline = 1500ms;
    settings.http.idle = 1s;
    Start(settings);
    const std::string request = RawHttpRequest("POST", kGamePath, GameForm("Ann", Money::FromWhole(300'000'000), "ID1"));

    // With an idle limit of 1 s, a connection that sends nothing is closed well within the 4 s
    // wait.
    RawConnection silent(service->port());
    ASSERT_TRUE(silent.connected);
    EXPECT_TRUE(silent.ClosedWithin(4s)) << "a client that sends nothing is dropped";

    // One byte every 300 ms never trips the silence limit; the deadline from the accept ends it.
    RawConnection dripping(service->port());
    ASSERT_TRUE(dripping.connected);
    const auto start = std::chrono::steady_clock::now();
    // Thirty bytes at 300 ms would take 9 s. Send turns false once the server has closed, which
    // ends the loop, and the test expects the 1.5 s deadline to close the connection well inside 8
    // s.
    for (std::size_t i = 0; i < 30 && dripping.Send(request.substr(i, 1)); ++i) std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(dripping.ClosedWithin(4s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
    // A request cut off before its head was complete gets no answer at all.
    EXPECT_EQ(dripping.reply, "");

    // A body in chunks that never ends is read and dropped past the size limit, and ended by the deadline.
    RawConnection endless(service->port());
    ASSERT_TRUE(endless.connected);
    endless.Send("POST /tycorra2/reghof.asp HTTP/1.1\r\nHost: h\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                 "Transfer-Encoding: chunked\r\n\r\n");
    // Each chunk has the hex size 64, which is 100 bytes, so 200 chunks make 20,000 bytes, far
    // past the 1024-byte limit. The loop stops early once Send fails.
    for (int i = 0; i < 200 && endless.Send("64\r\n" + std::string(100, 'a') + "\r\n"); ++i) {
    }
    EXPECT_TRUE(endless.ClosedWithin(4s));
    EXPECT_FALSE(HasSuccessWord(endless.reply));

    EXPECT_EQ(store->Count(), 0);
    EXPECT_EQ(StatusOf(Post(GameForm("Ann", Money::FromWhole(300'000'000), "ID1"))), 200) << "the server still serves others";
}

// A form sent in chunks is held to the same size as one with a length: a small one is taken, a large
// one refused with 413 once it has arrived.
TEST_F(Service, AChunkedFormHasTheSameLimit) {
    Start();
    // Splits the body into pieces of at most 100 bytes, each preceded by its size in hex (64 for
    // 100), and ends with the zero-length chunk. The path's dot is written as %2E, as the game
    // sends it.
    auto chunked = [](const std::string& body) {
        std::string request = "POST /tycorra2/reghof%2Easp HTTP/1.1\r\nHost: h\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                              "Transfer-Encoding: chunked\r\n\r\n";
        for (std::size_t at = 0; at < body.size(); at += 100) {
            const std::string piece = body.substr(at, 100);
            char size[16];
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            request += size + piece + "\r\n";
        }
        return request + "0\r\n\r\n";
    };
    const std::string good = GameForm("Ann", Money::FromWhole(300'000'000), "ID1");
    EXPECT_EQ(StatusOf(Exchange(service->port(), chunked(good))), 200);
    // The 3000 extra bytes push the body past 1024, so only the first registration is stored.
    const std::string reply = Exchange(service->port(), chunked(good + std::string(3000, 'x')));
    EXPECT_EQ(StatusOf(reply), 413) << reply;
    EXPECT_EQ(store->Count(), 1);
}

}  // namespace
}  // namespace tycorra::server
