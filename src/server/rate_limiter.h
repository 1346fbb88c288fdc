#pragma once
// Requests per client address: a bucket of `perMinute` tokens per address, refilled evenly over a
// minute. One address flooding the server is turned away without slowing the others.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tycorra::server {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // perMinute 0: no limit.
    explicit RateLimiter(int perMinute, std::size_t maxAddresses = 100'000);

    // Takes a token for the address; false when it has none left.
    bool Allow(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };
    double Refill(Bucket& bucket, Clock::time_point now) const;
    void ForgetFullBuckets(Clock::time_point now);

    double perMinute_;
    std::size_t maxAddresses_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace tycorra::server
