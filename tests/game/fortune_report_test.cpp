// The fortune development report: which turns it shows, in which unit, and the axis it draws on.

#include <gtest/gtest.h>

#include "game/market/fortune_report.h"
#include "test_game.h"

namespace tycorra {
namespace {

using testing::TestGame;

// Seats 1 and 3 take part (seat 3 bankrupt after 30 turns), seat 2 does not; seat 1 has played 120 turns.
struct ReportGame : TestGame {
    explicit ReportGame(Money seatOnePeak = 50'000'000_usd) : TestGame({1, 3}) {
        auto& history = play.state.history;
        history.Fortune(Seat{1}).assign(121, 20'000'000_usd);
        history.Fortune(Seat{1})[120] = seatOnePeak;
        play.Player(Seat{1}).HistoryLength = 120;
        history.Fortune(Seat{3}).assign(31, 10'000'000_usd);
        play.Player(Seat{3}).HistoryLength = 30;
        play.Player(Seat{3}).Status = PlayerStatus::Out;
    }
};

TEST(FortuneReport, WindowsUnitsAndAxis) {
    struct Case {
        int window;
        Money peak;
        int firstTurn;
        std::size_t seatOnePoints, seatThreePoints;
        std::string unit;
        double last;  // seat 1's last point
        bool axisFromTheData;
    } cases[] = {
        {50, 50'000'000_usd, 71, 50, 0, "$M", 50, false},
        {100, 50'000'000_usd, 21, 100, 10, "$M", 50, false},
        {kWholeGame, 50'000'000_usd, 0, 121, 31, "$M", 50, true},
        // Past 99,000 million the report counts in billions.
        {kWholeGame, 99'000'000'000_usd, 0, 121, 31, "$M", 99'000, true},
        {kWholeGame, 99'500'000'000_usd, 0, 121, 31, "$B", 100, true},
    };
    for (const Case& c : cases) {
        ReportGame game(c.peak);
        const FortuneReport r = MakeFortuneReport(game.play.state, c.window);
        ASSERT_EQ(r.series.size(), 2u);  // seat 2 did not take part
        EXPECT_EQ(r.series[0].seat, Seat{1});
        EXPECT_EQ(r.series[1].seat, Seat{3});
        EXPECT_EQ(r.firstTurn, c.firstTurn) << c.window;
        EXPECT_EQ(r.lastTurn, 120);
        EXPECT_EQ(r.series[0].points.size(), c.seatOnePoints) << c.window;
        EXPECT_EQ(r.series[1].points.size(), c.seatThreePoints) << c.window;  // no points once out
        EXPECT_EQ(r.unit, c.unit);
        EXPECT_EQ(r.series[0].points.back().second, c.last);
        EXPECT_DOUBLE_EQ(r.axisMax, c.last * 1.1);
        EXPECT_EQ(r.axisMin.has_value(), c.axisFromTheData);
    }
}

}  // namespace
}  // namespace tycorra
