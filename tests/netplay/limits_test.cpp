// The host's settings and the timeouts of both ends: nonsense settings are refused with a message naming
// them, a connection that says nothing is dropped, and a host that says nothing ends a player's wait.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "game/network/player_session.h"
#include "host/host_options.h"
#include "netplay/game_setup.h"
#include "netplay/player_client.h"
#include "program_run.h"

namespace tycorra::testing {
namespace {

TEST(HostOptions, NonsenseIsRefusedWithAMessageNamingTheOption) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--most-games", "0"}, "--most-games takes a whole number from 1 to 10000, not \"0\"."},
        {{"--messages-per-second", "fast"}, "--messages-per-second takes a whole number from 1 to 100000, not \"fast\"."},
        {{"--port", "70000"}, "--port takes a whole number from 0 to 65535, not \"70000\"."},
        {{"--largest-message", "-5"}, "--largest-message takes a whole number from 64 to 1048576, not \"-5\"."},
        {{"--address", "the moon"}, "--address takes an IP address, not \"the moon\"."},
        {{"--seed", "x1"}, "--seed takes a whole number from 0 up, not \"x1\"."},
        {{"--save-ended", "/no/such/folder"}, "--save-ended: there is no folder \"/no/such/folder\"."},
        {{"--players-per-game"}, "Missing value after '--players-per-game'."},
        {{"stray"}, "Unexpected argument \"stray\"."},
    };
    for (const Case& c : cases) {
        const auto read = net::ReadHostOptions(QStringList{QStringLiteral("tycorra-host")} + c.arguments, ".");
        const auto* error = std::get_if<net::OptionsError>(&read);
        ASSERT_TRUE(error) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(error->message.toStdString(), c.message);
    }
    const auto defaults = net::ReadHostOptions({QStringLiteral("tycorra-host")}, ".");
    ASSERT_TRUE(std::holds_alternative<net::HostOptions>(defaults));
    const auto& options = std::get<net::HostOptions>(defaults);
    EXPECT_EQ(options.mostGames, 200);
    EXPECT_EQ(options.table.messagesPerSecond, 50);
    EXPECT_EQ(options.serving.handshakeMs, 10'000);
}

TEST(Timeouts, AConnectionThatSaysNothingIsDroppedAfterTheBound) {
    ProgramRun host(QStringLiteral(TYCORRA_HOST_PROGRAM),
                    {QStringLiteral("--address"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QStringLiteral("0"),
                     QStringLiteral("--join-seconds"), QStringLiteral("1"), QStringLiteral("--data"), QStringLiteral(TYCORRA_DATA_DIR)});
    auto line = host.AwaitLine(QStringLiteral("port (\\d+)"), 30'000, QStringLiteral("the host to listen"));
    ASSERT_TRUE(line);
    QTcpSocket silent;
    silent.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(line->captured(1).toUInt()));
    ASSERT_TRUE(silent.waitForConnected(30'000));
    QDeadlineTimer deadline(30'000);
    while (silent.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) silent.waitForReadyRead(100);
    ASSERT_FALSE(deadline.hasExpired()) << "the host kept a silent connection for 30 s";
    State prepared;
    ASSERT_FALSE(net::PreparedGame(TYCORRA_DATA_DIR, prepared));
    net::PlayerSession session(prepared);
    const QByteArray said = silent.readAll();
    session.Receive(std::string_view(said.constData(), static_cast<std::size_t>(said.size())));
    EXPECT_EQ(session.Closed(), "Nothing was heard in time to join a game.");
    EXPECT_TRUE(host.AwaitLine(QStringLiteral("dropped a connection that joined no game in time"), 30'000, QStringLiteral("the host's log")));
}

TEST(Timeouts, AHostThatNeverAnswersEndsThePlayersWaitWithAMessage) {
    // A server that takes the connection and never says a word.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost, 0));
    State prepared;
    ASSERT_FALSE(net::PreparedGame(TYCORRA_DATA_DIR, prepared));
    net::PlayerClient client(prepared, net::ClientSettings{5'000, 1'000});
    QEventLoop loop;
    QObject::connect(&client, &net::PlayerClient::Closed, &loop, &QEventLoop::quit);
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    client.Join(QStringLiteral("127.0.0.1"), mute.serverPort(), "Ann", "ABCD2345");
    loop.exec();
    EXPECT_EQ(client.Ended(), QStringLiteral("The host at 127.0.0.1 port %1 did not answer within 1 second.").arg(mute.serverPort()));

    // Nobody listening: told at once.
    const quint16 closedPort = mute.serverPort();
    mute.close();
    net::PlayerClient late(prepared, net::ClientSettings{5'000, 1'000});
    QObject::connect(&late, &net::PlayerClient::Closed, &loop, &QEventLoop::quit);
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    late.Join(QStringLiteral("127.0.0.1"), closedPort, "Ann", "ABCD2345");
    loop.exec();
    EXPECT_TRUE(late.Ended().startsWith(QStringLiteral("Cannot reach the host at 127.0.0.1 port"))) << late.Ended().toStdString();
}

}  // namespace
}  // namespace tycorra::testing
