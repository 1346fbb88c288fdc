// Two server processes on one database behind nginx, with the site file the server installs (made for
// the test's own addresses): the game's registrations pass, and nginx holds its limits before anything
// reaches the servers: the size of a body and of the headers, the methods, and the rate of each client
// address, registrations and page views apart.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "net/post_form.h"
#include "server_fixtures.h"

extern char** environ;

namespace tycorra::server {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr int kHttpPort = 18480;
const std::string kAddress = TYCORRA_NGINX_ADDRESS;
const std::string kFolder = TYCORRA_NGINX_FOLDER;

// nginx as a program of the test: its own configuration around the site file, its files in a folder of
// its own, stopped at the end.
class Nginx {
public:
    explicit Nginx(const TempFolder& folder) {
        const std::string prefix = folder / "";
        std::ofstream(folder / "nginx.conf") << "daemon off;\nworker_processes 1;\npid " << prefix << "nginx.pid;\n"
                                             << "error_log " << prefix << "error.log warn;\nevents { worker_connections 256; }\n"
                                             << "http {\n  access_log off;\n  client_body_temp_path " << prefix << "body;\n"
                                             << "  proxy_temp_path " << prefix << "proxy;\n  fastcgi_temp_path " << prefix << "fastcgi;\n"
                                             << "  uwsgi_temp_path " << prefix << "uwsgi;\n  scgi_temp_path " << prefix << "scgi;\n"
                                             << "  include " << kFolder << "/site.conf;\n}\n";
        std::string args[] = {TYCORRA_NGINX, "-p", prefix, "-e", prefix + "error.log", "-c", prefix + "nginx.conf"};
        char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(), args[5].data(), args[6].data(), nullptr};
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv, environ) != 0) throw std::runtime_error("cannot start nginx");
        for (int i = 0; i < 400; ++i) {
            if (RawConnection(kHttpPort, "127.0.0.1", kAddress).connected) return;
            std::this_thread::sleep_for(50ms);
        }
        throw std::runtime_error("nginx did not start; see " + prefix + "error.log");
    }
    ~Nginx() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
};

class BehindNginx : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A throw-away certificate where the site file expects it.
        const std::string make = std::string(TYCORRA_OPENSSL) + " req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost -keyout " +
                                 kFolder + "/tls.key -out " + kFolder + "/tls.pem 2>/dev/null";
        ASSERT_EQ(std::system(make.c_str()), 0) << make;
        folder = new TempFolder;
        for (const char* port : {"18481", "18482"})
            servers.push_back(new ServerProcess(*folder, {"--listen", kAddress, "--port", port, "--database", *folder / "halloffame.sqlite",
                                                          "--connections-per-address", "0"}));
        nginx = new Nginx(*folder);
    }
    static void TearDownTestSuite() {
        delete nginx;
        for (ServerProcess* s : servers) delete s;
        delete folder;
    }

    // A request through nginx from the loopback address `from`, and nginx's answer.
    static std::string Through(const std::string& from, const std::string& request) {
        RawConnection client(kHttpPort, from, kAddress);
        client.Send(request);
        client.ClosedWithin(10s);
        return client.reply;
    }
    static int Stored() {
        const std::string json = Through("127.0.9.1", "GET /halloffame.json HTTP/1.0\r\n\r\n");
        int count = 0;
        for (std::size_t at = 0; (at = json.find("\"rank\":", at)) != std::string::npos; ++at) ++count;
        return count;
    }

    static TempFolder* folder;
    static std::vector<ServerProcess*> servers;
    static Nginx* nginx;
};

TempFolder* BehindNginx::folder = nullptr;
std::vector<ServerProcess*> BehindNginx::servers;
Nginx* BehindNginx::nginx = nullptr;

// The game's own client from one address: its registrations reach the servers, five beyond the first at
// once, and then that address must wait; its views of the ranking have a budget of their own.
TEST_F(BehindNginx, RegistrationsPassUpToTheRateOfTheirAddress) {
    const int before = Stored();
    net::PostSettings post;
    post.port = kHttpPort;
    post.timeoutMs = 10'000;
    std::vector<long> statuses;
    for (int i = 0; i < 8; ++i)
        statuses.push_back(net::PostFormReply(kAddress, kGamePath, GameForm("Player " + std::to_string(i), Money::FromWhole(300'000'000 + i),
                                                                             "N" + std::to_string(i)),
                                              post)
                               .status);
    EXPECT_EQ(statuses, (std::vector<long>{200, 200, 200, 200, 200, 200, 429, 429}));
    EXPECT_EQ(Stored(), before + 6);
    const std::string page = Through("127.0.0.1", "GET /halloffame HTTP/1.0\r\nHost: localhost\r\n\r\n");
    EXPECT_EQ(StatusOf(page), 200) << "the page views are counted apart from the registrations";
    EXPECT_NE(page.find("Player 5"), std::string::npos);
}

// What nginx refuses never reaches the servers.
TEST_F(BehindNginx, OversizedAndWrongRequestsAreRefusedInFront) {
    const int before = Stored();
    const std::string large = GameForm("Ann", Money::FromWhole(300'000'000), "L1") + "&x=" + std::string(2000, 'x');
    EXPECT_EQ(StatusOf(Through("127.0.9.2", RawHttpRequest("POST", kGamePath, large))), 413);
    const std::string headers = "GET /halloffame HTTP/1.0\r\nX: " + std::string(20'000, 'y') + "\r\n\r\n";
    EXPECT_EQ(StatusOf(Through("127.0.9.3", headers)), 400);
    const std::string line = "GET /" + std::string(20'000, 'a') + " HTTP/1.0\r\n\r\n";
    EXPECT_EQ(StatusOf(Through("127.0.9.4", line)), 414);
    EXPECT_EQ(StatusOf(Through("127.0.9.5", "GET /tycorra2/reghof.asp HTTP/1.0\r\n\r\n")), 403);
    EXPECT_EQ(StatusOf(Through("127.0.9.6", "DELETE /halloffame HTTP/1.0\r\n\r\n")), 403);
    EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace tycorra::server
