// Network play between separate processes on the loopback address: a host without a display and scripted
// players. A game played over the network ends as the same game played at one computer; a player killed
// in the middle of a site offer is played by the computer and comes back to their seat; a peer that sends
// rubbish is refused every time, changes nothing, and is dropped.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "game/core/saved_game.h"
#include "game/network/player_session.h"
#include "netplay/game_setup.h"
#include "program_run.h"

namespace tycorra::testing {
namespace {

// Each test's limit in CTest is 300 s; a whole game of the scripts takes well under a minute on an idle
// machine, and every wait below stays far within the limit.
constexpr int kStartMs = 30'000;
constexpr int kGameMs = 200'000;
// The game the tests play: two seats over the network, first to a fortune of $100,000,000.
const QString kTwoPlayers = QStringLiteral("2,0,2,100000000");

class Host {
public:
    explicit Host(QStringList extra = {}) {
        extra << QStringLiteral("--address") << QStringLiteral("127.0.0.1") << QStringLiteral("--port") << QStringLiteral("0")
              << QStringLiteral("--data") << QStringLiteral(TYCORRA_DATA_DIR);
        run.emplace(QStringLiteral(TYCORRA_HOST_PROGRAM), extra);
        if (auto line = run->AwaitLine(QStringLiteral("listening on .* port (\\d+)"), kStartMs, QStringLiteral("the host to listen")))
            port = line->captured(1);
    }
    std::optional<ProgramRun> run;
    QString port;
};

// A scripted player of these tests. The host may take long to answer on a machine busy with other work
// (it plays the computer's seats before it answers), and a slow host is not what these tests look for:
// the player waits for an answer up to well within the game's own bound.
std::unique_ptr<ProgramRun> Player(const Host& host, const QString& name, int script, QStringList extra = {}) {
    extra << QStringLiteral("--answer-seconds") << QString::number(kGameMs / 2000) << QStringLiteral("--port") << host.port << QStringLiteral("--name") << name << QStringLiteral("--script") << QString::number(script)
          << QStringLiteral("--data") << QStringLiteral(TYCORRA_DATA_DIR);
    return std::make_unique<ProgramRun>(QStringLiteral(TYCORRA_PLAYER_PROGRAM), extra);
}

// A player's output and the host's log, for a failure: a player that stops waiting has often waited for the
// host.
std::string Outputs(ProgramRun& player, Host& host) {
    return "player:\n" + player.Output().toStdString() + "host:\n" + host.run->Output().toStdString();
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(NetworkOverSockets, AGameOfAHostAndTwoJoinedPlayersEndsAsTheSameGameAtOneComputer) {
    QTemporaryDir folder;
    const QString seed = QStringLiteral("7");
    Host host({QStringLiteral("--seed"), seed, QStringLiteral("--save-ended"), folder.path()});
    ASSERT_FALSE(host.port.isEmpty());
    auto ann = Player(host, QStringLiteral("Ann"), 1, {QStringLiteral("--open"), kTwoPlayers});
    ASSERT_TRUE(ann->AwaitLine(QStringLiteral("^seat 1 "), kStartMs, QStringLiteral("Ann to take seat 1")));
    // Bob picks the game from the lobby's list.
    auto bob = Player(host, QStringLiteral("Bob"), 2);
    ASSERT_TRUE(bob->AwaitLine(QStringLiteral("^seat 2 "), kStartMs, QStringLiteral("Bob to take seat 2")));
    EXPECT_EQ(ann->AwaitExit(kGameMs, QStringLiteral("Ann's game")), 0) << Outputs(*ann, host);
    EXPECT_EQ(bob->AwaitExit(kStartMs, QStringLiteral("Bob's game")), 0) << Outputs(*bob, host);
    ASSERT_TRUE(host.run->AwaitLine(QStringLiteral("game 1: ended"), kStartMs, QStringLiteral("the host to end the game")));

    ProgramRun local(QStringLiteral(TYCORRA_PLAYER_PROGRAM),
                     {QStringLiteral("--at-one-computer"), QStringLiteral("--open"), kTwoPlayers, QStringLiteral("--seed"), seed,
                      QStringLiteral("--players"), QStringLiteral("Ann:1,Bob:2"), QStringLiteral("--save"), folder.filePath(QStringLiteral("local.sav")),
                      QStringLiteral("--data"), QStringLiteral(TYCORRA_DATA_DIR)});
    ASSERT_EQ(local.AwaitExit(kGameMs, QStringLiteral("the game at one computer")), 0) << local.Output().toStdString();
    const QByteArray network = ReadAll(folder.filePath(QStringLiteral("game-1.sav")));
    ASSERT_FALSE(network.isEmpty());
    EXPECT_TRUE(network == ReadAll(folder.filePath(QStringLiteral("local.sav")))) << "the saved games differ";
    EXPECT_FALSE(host.run->Output().contains(QStringLiteral("invariant broken"))) << host.run->Output().toStdString();
}

TEST(NetworkOverSockets, APlayerKilledDuringASiteOfferIsPlayedByTheComputerAndRejoinsTheirSeat) {
    Host host;
    ASSERT_FALSE(host.port.isEmpty());
    auto ann = Player(host, QStringLiteral("Ann"), 1, {QStringLiteral("--open"), kTwoPlayers, QStringLiteral("--announce-offers")});
    auto seat = ann->AwaitLine(QStringLiteral("^seat 1 rejoin code (\\w+)"), kStartMs, QStringLiteral("Ann to take seat 1"));
    ASSERT_TRUE(seat);
    const QString code = seat->captured(1);
    auto bob = Player(host, QStringLiteral("Bob"), 2);
    ASSERT_TRUE(ann->AwaitLine(QStringLiteral("^site offer waiting"), kGameMs, QStringLiteral("a site offer for Ann")));
    ann->Kill();
    ASSERT_TRUE(host.run->AwaitLine(QStringLiteral("game 1: seat 1 lost its connection"), kStartMs, QStringLiteral("the host to see Ann gone")));

    // Back with her seat's code, on her seat; both play to the end.
    auto again = Player(host, QStringLiteral("Ann"), 3, {QStringLiteral("--code"), code});
    ASSERT_TRUE(again->AwaitLine(QStringLiteral("^seat 1 "), kStartMs, QStringLiteral("Ann back on seat 1")));
    EXPECT_EQ(again->AwaitExit(kGameMs, QStringLiteral("Ann's game after rejoining")), 0) << Outputs(*again, host);
    EXPECT_EQ(bob->AwaitExit(kStartMs, QStringLiteral("Bob's game")), 0) << Outputs(*bob, host);
    ASSERT_TRUE(host.run->AwaitLine(QStringLiteral("game 1: ended"), kStartMs, QStringLiteral("the host to end the game")));
    // The host checks the game after every request and the computer's moves that follow it.
    EXPECT_FALSE(host.run->Output().contains(QStringLiteral("invariant broken"))) << host.run->Output().toStdString();
}

TEST(NetworkOverSockets, AHostStoppedWhileAScreenWaitsSaysGoodbyeAndEnds) {
    Host host;
    ASSERT_FALSE(host.port.isEmpty());
    auto ann = Player(host, QStringLiteral("Ann"), 1, {QStringLiteral("--open"), kTwoPlayers, QStringLiteral("--announce-offers")});
    ASSERT_TRUE(ann->AwaitLine(QStringLiteral("^seat 1 "), kStartMs, QStringLiteral("Ann to take seat 1")));
    auto bob = Player(host, QStringLiteral("Bob"), 2);
    // A player who is still in the lobby when the host stops.
    QTcpSocket lingering;
    lingering.connectToHost(QStringLiteral("127.0.0.1"), host.port.toUShort());
    ASSERT_TRUE(lingering.waitForConnected(kStartMs));
    ASSERT_TRUE(ann->AwaitLine(QStringLiteral("^site offer waiting"), kGameMs, QStringLiteral("a site offer for Ann")));

    host.run->Terminate();
    EXPECT_EQ(host.run->AwaitExit(kStartMs, QStringLiteral("the host to stop")), 0) << host.run->Output().toStdString();
    for (ProgramRun* player : {ann.get(), bob.get()})
        EXPECT_TRUE(player->AwaitLine(QStringLiteral("^closed: The host is stopping."), kStartMs, QStringLiteral("the goodbye")))
            << Outputs(*player, host);
}

// A peer of our own, in the test: it speaks the format by hand, and its copy of the game shows what the
// host sends it.
class RoguePeer {
public:
    RoguePeer(const QString& port, const State& prepared) : session(prepared) {
        socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port.toUInt()));
        if (!socket.waitForConnected(kStartMs)) ADD_FAILURE() << "could not connect: " << socket.errorString().toStdString();
    }
    void Send(const std::string& bytes) {
        socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket.flush();
    }
    // Reads until the condition holds, at most `ms`.
    bool AwaitUntil(const std::function<bool()>& done, int ms, const std::string& what) {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired() || socket.state() != QAbstractSocket::ConnectedState) {
                Drain();
                if (done()) return true;
                ADD_FAILURE() << "waited " << ms << " ms for " << what << " in vain";
                return false;
            }
            if (socket.waitForReadyRead(100)) Drain();
        }
        return true;
    }
    void Drain() {
        const QByteArray bytes = socket.readAll();
        session.Receive(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    QTcpSocket socket;
    net::PlayerSession session;
};

TEST(NetworkOverSockets, APeerSendingRubbishIsRefusedEachTimeChangesNothingAndIsDropped) {
    constexpr int kBound = 6;
    Host host({QStringLiteral("--refusals-before-drop"), QString::number(kBound)});
    ASSERT_FALSE(host.port.isEmpty());
    State prepared;
    ASSERT_FALSE(net::PreparedGame(TYCORRA_DATA_DIR, prepared));

    // The rogue opens a game of three network seats and takes seat 1; Ann takes seat 2, and a third
    // connection seat 3, where it sits and never moves.
    RoguePeer rogue(host.port, prepared);
    net::OpenGame game;
    game.networkSeats = 3;
    game.gameType = 2;
    game.target = "100000000";
    rogue.Send(*rogue.session.OpenGameFrame(game));
    ASSERT_TRUE(rogue.AwaitUntil([&] { return !rogue.session.OpenedCode().empty(); }, kStartMs, "the game to open"));
    const std::string code = rogue.session.OpenedCode();
    rogue.Send(*rogue.session.HelloFrame("Rogue", code));
    ASSERT_TRUE(rogue.AwaitUntil([&] { return rogue.session.MySeat().has_value(); }, kStartMs, "the rogue's seat"));
    auto ann = Player(host, QStringLiteral("Ann"), 1, {QStringLiteral("--code"), QString::fromStdString(code)});
    ASSERT_TRUE(ann->AwaitLine(QStringLiteral("^seat 2 "), kStartMs, QStringLiteral("Ann to take seat 2")));
    RoguePeer sleeper(host.port, prepared);
    sleeper.Send(*sleeper.session.HelloFrame("Sleeper", code));
    ASSERT_TRUE(sleeper.AwaitUntil([&] { return sleeper.session.MySeat().has_value(); }, kStartMs, "the sleeper's seat"));

    // The rogue's own turn, played fairly: a throw and the computer's answer to each of its screens.
    rogue.Send(*rogue.session.RequestFrame(net::ThrowRequest{}));
    std::size_t answered = 0;
    ASSERT_TRUE(rogue.AwaitUntil(
        [&] {
            const auto& screen = rogue.session.Screen();
            if (screen && screen->waitsFor == *rogue.session.MySeat() && rogue.session.ScreenViews() != answered) {
                answered = rogue.session.ScreenViews();
                rogue.Send(*rogue.session.RequestFrame(net::ScreenPress{screen->view.computerAnswer}));
            }
            // Then Ann's, until the turn comes to the sleeper.
            return rogue.session.HasGame() && rogue.session.Game().game.CurrentPlayer == Seat{3} && !rogue.session.Screen();
        },
        kGameMs, "the turn to come to seat 3"));
    const std::string before = WriteGame(rogue.session.Game());
    CompanyId notItsOwn = CompanyId{1};
    while (rogue.session.Game().Company(notItsOwn).Owner == Seat{1}) notItsOwn = ToCompany(static_cast<int>(notItsOwn) + 1);
    const std::size_t messagesBefore = rogue.session.MessagesReceived();

    std::string huge(1, static_cast<char>(net::Kind::Request));
    huge += std::string("\x00\x10\x00\x00", 4);  // a request of 1 MB announced
    huge += std::string(1 << 20, '\x01');
    struct Case {
        const char* what;
        std::string bytes;
        const char* refusal;  // as the host logs it
    };
    const std::vector<Case> cases = {
        {"garbage", std::string("\x63\x00\x00\x00\x02zz", 7), "unknown message kind 99"},
        {"a huge message", huge, "over its limit"},
        {"a throw out of turn", *rogue.session.RequestFrame(net::ThrowRequest{}), "throw: It is not your turn."},
        {"shares out of turn", *rogue.session.RequestFrame(net::ShareOrder{true, CompanyId{1}, Quantity::Whole(1)}), "share order: It is not your turn."},
        {"an answer to a screen that waits for nobody", *rogue.session.RequestFrame(net::ScreenPress{0}), "No screen is waiting"},
        {"another's company renamed", *rogue.session.RequestFrame(net::CompanyRename{notItsOwn, "Mine"}), "Only the company's owner"},
    };
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kBound));
    for (const Case& c : cases) {
        rogue.Send(c.bytes);
        EXPECT_TRUE(host.run->AwaitLine(QStringLiteral("game 1: refused seat 1: .*") + QRegularExpression::escape(QString::fromLatin1(c.refusal)),
                                        kStartMs, QString::fromLatin1(c.what) + QStringLiteral(" to be refused")))
            << c.what;
    }
    // Dropped at the bound, with the reason; nothing it sent changed the game.
    ASSERT_TRUE(rogue.AwaitUntil([&] { return !rogue.session.Closed().empty(); }, kStartMs, "the rogue to be dropped"));
    EXPECT_EQ(rogue.session.Closed(), "Too many messages were refused.");
    rogue.AwaitUntil([&] { return rogue.socket.state() != QAbstractSocket::ConnectedState; }, kStartMs, "the host to hang up");
    EXPECT_EQ(WriteGame(rogue.session.Game()), before);
    // Only the outcomes of the four requests came back: no change of the game.
    EXPECT_LE(rogue.session.MessagesReceived() - messagesBefore, 5u);

    // The game goes on: the sleeper leaves too, the computer plays both seats, and Ann plays to the end.
    sleeper.socket.disconnectFromHost();
    EXPECT_EQ(ann->AwaitExit(kGameMs, QStringLiteral("Ann's game")), 0) << Outputs(*ann, host);
    EXPECT_FALSE(host.run->Output().contains(QStringLiteral("invariant broken"))) << host.run->Output().toStdString();
}

}  // namespace
}  // namespace tycorra::testing

