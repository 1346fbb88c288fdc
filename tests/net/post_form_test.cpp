// PostForm against a tiny HTTP server on 127.0.0.1 that answers as each case needs: a confirmation, a
// page without the word, nothing at all, or silence until the client gives up.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "net/post_form.h"

namespace tycorra::net {
namespace {

// TinyServer serves exactly one connection on the loopback address. The constructor binds to a
// port the system chooses, publishes it in port and starts the serving thread. The destructor sets
// stop_ and joins that thread. The server thread fills request, and the tests read it after the
// client call has returned.
class TinyServer {
public:
    // Reply sends response_ after reading the request. Silent sends nothing and holds the
    // connection open. CloseAtOnce closes it with no reply.
    enum class Mode { Reply, Silent, CloseAtOnce };

    TinyServer(Mode mode, std::string response) : mode_(mode), response_(std::move(response)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // sin_port stays zero from value-initialisation, so bind picks a free port, which
        // getsockname then reads back.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // Any failure throws, so a test never runs against a port its server does not hold.
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 4) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot start the test server");
        port = ntohs(address.sin_port);
        // The thread starts only after port is set, since Serve uses the listener right away.
        thread_ = std::thread([this] { Serve(); });
    }
    // Setting stop_ makes every WaitReadable loop return within one 20 ms poll, so join cannot
    // hang on a silent or unused server.
    ~TinyServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }

    int port = 0;
    std::string request;  // everything the client sent

private:
    // Polls in 20 ms slices so that stop_ is checked between them. It returns true on data or end
    // of stream, and false once the server is told to stop.
    bool WaitReadable(int fd) {
        pollfd p{fd, POLLIN, 0};
        while (!stop_)
            if (poll(&p, 1, 20) > 0) return true;
        return false;
    }
    void Serve() {
        if (!WaitReadable(listener_)) return;
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        ReadRequest(client);
        // MSG_NOSIGNAL keeps a client that has already hung up from raising SIGPIPE in the test
        // process.
        if (mode_ == Mode::Reply) send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
        // When the client gives up after its timeout, the hang-up makes the socket readable and
        // the server closes its end.
        if (mode_ == Mode::Silent) WaitReadable(client);  // until the client hangs up or the test ends
        close(client);
    }
    // Reads the head and as many body bytes as Content-Length announces.
    void ReadRequest(int client) {
        char buffer[4096];
        while (WaitReadable(client)) {
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            // Zero means the client closed the connection; a negative value is a receive error.
            // Either way the request stays as read so far.
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
            std::size_t head = request.find("\r\n\r\n");
            if (head == std::string::npos) continue;
            std::size_t at = request.find("Content-Length: ");
            // The 16 skips "Content-Length: ", and stoul stops at the following CR. With no
            // header, the body length counts as zero.
            std::size_t length = at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
            // For kBody's 50 bytes, reading stops once the request holds the head, its four-byte
            // blank line and 50 more bytes.
            if (request.size() >= head + 4 + length) return;
        }
    }

    Mode mode_;
    std::string response_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The body is already percent-encoded; the success test checks that it arrives byte for byte at
// the end of the request.
const std::string kBody = "name=Top+Trader&fortune=123456789%2E5&code=AB%2D12";

std::string Page(const std::string& status, const std::string& text) {
    // Carries no Content-Length, so the body ends only when the server closes the connection.
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\n\r\n" + text;
}

TEST(PostForm, SendsAnHttp10FormPostAndSucceedsOnTheWord) {
    TinyServer server(TinyServer::Mode::Reply, Page("200 OK", "<html>Registration SUCCEDED.</html>"));
    PostSettings settings;
    settings.port = server.port;
    PostReply reply = PostFormReply("127.0.0.1", "/tycorra2/reghof%2Easp", kBody, settings);
    EXPECT_TRUE(reply.succeeded) << reply.failure;
    EXPECT_EQ(reply.status, 200);
    // rfind with position 0 matches only at the start, so this checks that the request begins with
    // the POST line.
    EXPECT_EQ(server.request.rfind("POST /tycorra2/reghof%2Easp HTTP/1.0\r\n", 0), 0u) << server.request;
    EXPECT_NE(server.request.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    EXPECT_EQ(server.request.substr(server.request.size() - kBody.size()), kBody);
}

struct ReplyCase {
    const char* what;
    TinyServer::Mode mode;
    std::string response;
};

void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.what; }

class FailedReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(FailedReply, CountsAsAFailedRegistration) {
    TinyServer server(GetParam().mode, GetParam().response);
    PostSettings settings;
    settings.port = server.port;
    // 400 ms bounds the wait on the silent server, and 1000 bytes is exceeded by the 5000-byte
    // page in the last case.
    settings.timeoutMs = 400;
    settings.maxReplyBytes = 1000;
    auto start = std::chrono::steady_clock::now();
    PostReply reply = PostFormReply("127.0.0.1", "/tycorra2/reghof%2Easp", kBody, settings);
    EXPECT_FALSE(reply.succeeded);
    EXPECT_FALSE(reply.failure.empty());
    // Every failure must also come back well within five seconds, so no case may wait without
    // limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    PostForm, FailedReply,
    ::testing::Values(ReplyCase{"a page without the word", TinyServer::Mode::Reply, Page("200 OK", "<html>Sorry</html>")},
                      ReplyCase{"the word with an error status", TinyServer::Mode::Reply, Page("500 Error", "Succeded")},
                      ReplyCase{"an empty page", TinyServer::Mode::Reply, Page("200 OK", "")},
                      ReplyCase{"no answer at all", TinyServer::Mode::CloseAtOnce, ""},
                      ReplyCase{"a server that never answers", TinyServer::Mode::Silent, ""},
                      ReplyCase{"a reply beyond the size limit", TinyServer::Mode::Reply,
                                Page("200 OK", std::string(5000, 'x') + "Succeded")}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) {
        // Spaces become underscores so that each description works as a gtest parameter name.
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// Binds a socket only to learn a free port, then closes it without listening. A connect there is
// expected to be refused, and the 2000 ms timeout caps the wait if it is not.
TEST(PostForm, RefusedConnectionFails) {
    // A port that was just free and has nobody listening.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(s, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(s);
    PostSettings settings;
    settings.port = ntohs(address.sin_port);
    settings.timeoutMs = 2000;
    EXPECT_FALSE(PostForm("127.0.0.1", "/tycorra2/reghof%2Easp", kBody, settings));
}

}  // namespace
}  // namespace tycorra::net
