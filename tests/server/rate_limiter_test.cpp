// The per-address rate limit: a burst of a minute's worth, then one more per refill, every address on
// its own.

#include <gtest/gtest.h>

#include "rate_limiter.h"

namespace tycorra::server {
namespace {

using namespace std::chrono_literals;

// At six a minute a token comes back every ten seconds. After the burst of six at t0, nine seconds
// refill only 0.9 of a token and ten seconds exactly one, which the next call spends.
TEST(RateLimiter, AMinutesWorthThenRefillsEvenly) {
    RateLimiter limiter(6);
    const auto t0 = RateLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(limiter.Allow("10.0.0.1", t0)) << i;
    EXPECT_FALSE(limiter.Allow("10.0.0.1", t0));
    EXPECT_TRUE(limiter.Allow("10.0.0.2", t0)) << "another address keeps its own allowance";
    EXPECT_FALSE(limiter.Allow("10.0.0.1", t0 + 9s)) << "one token takes ten seconds at six a minute";
    EXPECT_TRUE(limiter.Allow("10.0.0.1", t0 + 10s));
    EXPECT_FALSE(limiter.Allow("10.0.0.1", t0 + 10s));
    // An hour would refill 360 tokens, but the allowance is capped at the burst, so exactly six
    // pass.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(limiter.Allow("10.0.0.1", t0 + 1h)) << "never more than a minute's worth saved";
    EXPECT_FALSE(limiter.Allow("10.0.0.1", t0 + 1h));
}

TEST(RateLimiter, ZeroMeansNoLimit) {
    RateLimiter limiter(0);
    for (int i = 0; i < 10'000; ++i) ASSERT_TRUE(limiter.Allow("10.0.0.1"));
}

// With room for three addresses, each holding a spent token, a fourth is refused. A minute later
// their allowances are full again, so they are dropped to make room, and both d and a pass.
TEST(RateLimiter, ManyAddressesDoNotGrowTheTableWithoutEnd) {
    RateLimiter limiter(2, 3);
    const auto t0 = RateLimiter::Clock::time_point{} + 1h;
    for (const char* a : {"a", "b", "c"}) EXPECT_TRUE(limiter.Allow(a, t0));
    EXPECT_FALSE(limiter.Allow("d", t0)) << "the table is full of busy addresses";
    EXPECT_TRUE(limiter.Allow("d", t0 + 1min)) << "addresses whose allowance came back are forgotten";
    EXPECT_TRUE(limiter.Allow("a", t0 + 1min));
}

}  // namespace
}  // namespace tycorra::server
