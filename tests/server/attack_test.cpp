// The server program on the loopback address under the attacks one machine can make: many clients
// dripping their requests a byte at a time, one address holding connections open, and requests that
// never end (endless headers, a request line without a newline, a 100 MB body in chunks). Others are
// still answered at once, the server's memory stays small, every attack is refused with a 4xx status,
// and nothing is stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "net/post_form.h"
#include "server_fixtures.h"

namespace tycorra::server {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kMemoryLimit = 64u << 20;

// A registration by the game's own client, and how long its answer took.
struct Answer {
    int status;
    Clock::duration took;
};

Answer Register(int port, const std::string& name, std::int64_t fortune) {
    net::PostSettings post;
    post.port = port;
    post.timeoutMs = 10'000;
    const auto start = Clock::now();
    const net::PostReply reply = net::PostFormReply("127.0.0.1", kGamePath, GameForm(name, Money::FromWhole(fortune), name), post);
    return {static_cast<int>(reply.status), Clock::now() - start};
}

Answer ViewRanking(int port) {
    const auto start = Clock::now();
    const std::string reply = Exchange(port, "GET /halloffame.json HTTP/1.0\r\n\r\n");
    return {StatusOf(reply), Clock::now() - start};
}

int StoredEntries(int port) {
    const std::string json = Exchange(port, "GET /halloffame.json HTTP/1.0\r\n\r\n");
    int count = 0;
    for (std::size_t at = 0; (at = json.find("\"rank\":", at)) != std::string::npos; ++at) ++count;
    return count;
}

// The server with its defaults: a request must arrive whole within 10 s of the accept, at most 16
// connections from one address.
class Attack : public ::testing::Test {
protected:
    void Start(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--database", folder / "halloffame.sqlite"});
        server = std::make_unique<ServerProcess>(folder, options);
    }
    TempFolder folder;
    std::unique_ptr<ServerProcess> server;
};

// 64 clients, each from an address of its own, send a request one byte every 2 s. They hold no thread:
// the ranking is answered within 1 s throughout, and each dripping client is cut off by the deadline.
TEST_F(Attack, SlowClientsDelayNobody) {
    Start();
    const std::string request = "POST /tycorra2/reghof.asp HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 64; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server->port, "127.0.1." + std::to_string(i + 1)));
        ASSERT_TRUE(slow.back()->connected);
    }
    const auto connected = Clock::now();
    std::atomic<bool> dripping{true};
    std::thread dripper([&] {
        for (std::size_t byte = 0; dripping && byte < request.size(); ++byte) {
            for (auto& client : slow) client->Send(request.substr(byte, 1));
            for (int wait = 0; dripping && wait < 20; ++wait) std::this_thread::sleep_for(100ms);
        }
    });

    Clock::duration slowest{};
    for (int i = 0; i < 24; ++i) {
        const Answer answer = ViewRanking(server->port);
        EXPECT_EQ(answer.status, 200);
        slowest = std::max(slowest, answer.took);
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_LT(slowest, 1s) << "the slowest answer among the dripping clients";
    std::printf("slowest answer among 64 dripping clients: %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()));

    // The deadline is 10 s from the accept: by 20 s every dripping client has found its connection gone.
    for (auto& client : slow) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(20s - (Clock::now() - connected));
        EXPECT_TRUE(client->ClosedWithin(std::max(left, std::chrono::milliseconds(1000))));
    }
    dripping = false;
    dripper.join();
    EXPECT_EQ(Register(server->port, "After", 300'000'000).status, 200);
    EXPECT_EQ(StoredEntries(server->port), 1);
}

// One address opening 40 connections keeps 16 of them; the rest are closed at once, and others are
// served all the while.
TEST_F(Attack, OneAddressCannotHoldTheConnections) {
    Start();
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 40; ++i) held.push_back(std::make_unique<RawConnection>(server->port, "127.0.2.1"));
    // Time for the server to take them all; the ones it keeps stay open for 5 s of silence.
    std::this_thread::sleep_for(1s);
    int closedAtOnce = 0;
    for (auto& c : held) closedAtOnce += c->ClosedWithin(50ms) ? 1 : 0;
    EXPECT_EQ(closedAtOnce, 40 - 16);
    const Answer answer = ViewRanking(server->port);
    EXPECT_EQ(answer.status, 200);
    EXPECT_LT(answer.took, 1s);
}

// A client that streams bytes without end, in one of three ways, and what the server answered it.
struct Flood {
    const char* what;
    std::string head;     // sent once
    std::string repeat;   // then sent again and again
    std::string tail;     // sent after the repeats, when the server is still reading
    std::size_t bytes;    // how much of `repeat` at most
    int status;           // the answer expected
};

std::string SendFlood(int port, const Flood& flood) {
    RawConnection client(port);
    if (!client.connected) return "";
    bool open = client.Send(flood.head);
    std::string block;
    while (block.size() < 64 * 1024) block += flood.repeat;
    for (std::size_t sent = 0; open && sent < flood.bytes; sent += block.size()) open = client.Send(block);
    if (open) client.Send(flood.tail);
    client.ClosedWithin(30s);
    return client.reply;
}

// Three clients streaming headers, one a request line without its newline, one a 100 MB body in chunks,
// all at once: the header floods are refused after a few kilobytes (431), the request line as too
// long (414), the body once it has been read and dropped (413); the server's memory stays under 64 MB
// throughout, it goes on answering, and nothing is stored. A body this large takes a while to pass, so
// the deadline is raised for this server.
TEST_F(Attack, EndlessRequestsAreRefusedInLittleMemory) {
    Start({"--timeout", "120"});
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    const Flood floods[] = {
        {"headers", "GET /halloffame HTTP/1.0\r\n", "X: y\r\n", "\r\n", 36u << 20, 431},
        {"headers", "GET /halloffame HTTP/1.0\r\n", "X: y\r\n", "\r\n", 36u << 20, 431},
        {"headers", "GET /halloffame HTTP/1.0\r\n", "X: y\r\n", "\r\n", 36u << 20, 431},
        {"request line", "GET /", "a", " HTTP/1.0\r\n\r\n", 36u << 20, 414},
        {"chunked body",
         "POST /tycorra2/reghof.asp HTTP/1.1\r\nHost: h\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Transfer-Encoding: chunked\r\n\r\n",
         chunk, "0\r\n\r\n", 100u << 20, 413},
    };
    std::vector<std::string> replies(std::size(floods));
    std::vector<std::thread> clients;
    for (std::size_t i = 0; i < std::size(floods); ++i)
        clients.emplace_back([&, i] { replies[i] = SendFlood(server->port, floods[i]); });
    for (auto& t : clients) t.join();

    for (std::size_t i = 0; i < std::size(floods); ++i) {
        EXPECT_EQ(StatusOf(replies[i]), floods[i].status) << floods[i].what << ": " << replies[i].substr(0, 200);
        EXPECT_EQ(replies[i].find("Succeded"), std::string::npos);
    }
    const std::size_t peak = PeakResidentBytes(server->pid());
    EXPECT_LT(peak, kMemoryLimit) << "peak resident memory of the server";
    std::printf("peak resident memory of the server under the floods: %.1f MB\n", static_cast<double>(peak) / (1 << 20));
    EXPECT_EQ(StoredEntries(server->port), 0);
    EXPECT_EQ(Register(server->port, "After", 300'000'000).status, 200) << "the server goes on answering";
    EXPECT_EQ(StoredEntries(server->port), 1);
}

}  // namespace
}  // namespace tycorra::server
