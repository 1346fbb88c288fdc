#include "rate_limiter.h"

#include <algorithm>
#include <iterator>

namespace tycorra::server {

RateLimiter::RateLimiter(int perMinute, std::size_t maxAddresses) : perMinute_(perMinute), maxAddresses_(maxAddresses) {}

double RateLimiter::Refill(Bucket& bucket, Clock::time_point now) const {
    const double minutes = std::chrono::duration<double, std::ratio<60>>(now - bucket.updated).count();
    bucket.tokens = std::min(perMinute_, bucket.tokens + minutes * perMinute_);
    bucket.updated = now;
    return bucket.tokens;
}

// An address whose bucket has filled up again is as good as unknown: dropping it keeps the table small
// when many addresses pass by.
void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    for (auto it = buckets_.begin(); it != buckets_.end();)
        it = Refill(it->second, now) >= perMinute_ ? buckets_.erase(it) : std::next(it);
}

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
    if (perMinute_ <= 0) return true;
    std::lock_guard lock(mutex_);
    auto found = buckets_.find(address);
    if (found == buckets_.end()) {
        if (buckets_.size() >= maxAddresses_) ForgetFullBuckets(now);
        // Still full of busy addresses: a newcomer is refused rather than growing the table without end.
        if (buckets_.size() >= maxAddresses_) return false;
        found = buckets_.emplace(address, Bucket{perMinute_, now}).first;
    }
    Bucket& bucket = found->second;
    // The tolerance keeps a token refilled in several steps from falling short by a rounding error.
    if (Refill(bucket, now) < 1.0 - 1e-9) return false;
    bucket.tokens = std::max(0.0, bucket.tokens - 1.0);
    return true;
}

}  // namespace tycorra::server
