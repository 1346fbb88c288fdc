// tycorra-host-bench: tycorra-host on the loopback address with many games of four scripted remote
// players. It starts the host as a process of its own, opens the games, lets them play for a while and
// reports the messages a second, the host's processor time per game and its memory per game.
//
//   tycorra-host-bench [--games N] [--seconds S]     (200 games and 60 seconds by default)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "host/scripted_player.h"
#include "netplay/game_setup.h"

namespace {

using namespace tycorra::net;

// The host's processor time so far, in seconds, from /proc.
double CpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    // utime and stime are fields 14 and 15 (the command's name holds no space here).
    return fields.size() > 15 ? (fields[13].toDouble() + fields[14].toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK)) : 0;
}

// The host's resident memory in kB, from /proc.
double ResidentKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').constFirst().toDouble();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int games = 200;
    int seconds = 60;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray option = argv[i];
        if (option == "--games") games = std::max(1, atoi(argv[i + 1]));
        if (option == "--seconds") seconds = std::max(1, atoi(argv[i + 1]));
    }
    const QString folder = QCoreApplication::applicationDirPath();
    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(folder + QStringLiteral("/tycorra-host"),
               {QStringLiteral("--address"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--most-games"),
                QString::number(games), QStringLiteral("--most-players"), QString::number(games * 4 + 10), QStringLiteral("--join-seconds"),
                QStringLiteral("600"), QStringLiteral("--seed"), QStringLiteral("1")});
    if (!host.waitForReadyRead(30'000)) {
        std::fprintf(stderr, "tycorra-host-bench: the host did not start\n");
        return 1;
    }
    const quint16 port = static_cast<quint16>(host.readLine().split(' ').constLast().trimmed().toUInt());
    const double baseKb = ResidentKb(host.processId());
    const double baseCpu = CpuSeconds(host.processId());
    // The scripted players all live in this process: their share tells whether the host or they set the pace.
    const qint64 self = QCoreApplication::applicationPid();
    const double playersBaseKb = ResidentKb(self);
    const double playersBaseCpu = CpuSeconds(self);

    tycorra::State prepared;
    if (auto error = PreparedGame(folder.toStdString(), prepared)) {
        std::fprintf(stderr, "tycorra-host-bench: %s\n", error->c_str());
        return 1;
    }
    // Each game: the first player opens it, the other three join with its code once it is open.
    std::vector<std::unique_ptr<ScriptedPlayer>> players;
    OpenGame four;
    four.networkSeats = 4;
    four.gameType = 2;
    four.target = "100000000";
    int finished = 0;
    for (int g = 0; g < games; ++g) {
        ScriptedPlayerOptions opener;
        opener.port = port;
        opener.name = "Opener";
        opener.scriptSeed = static_cast<std::uint32_t>(g * 4 + 1);
        opener.open = four;
        opener.client.answerMs = 600'000;
        players.push_back(std::make_unique<ScriptedPlayer>(prepared, opener));
        ScriptedPlayer* first = players.back().get();
        QObject::connect(first, &ScriptedPlayer::Done, [&finished] { ++finished; });
        QObject::connect(&first->Client(), &PlayerClient::Changed, first, [&players, &prepared, &finished, first, g, opener, opened = false]() mutable {
            if (opened || first->Client().Session().OpenedCode().empty()) return;
            opened = true;
            for (int p = 1; p < 4; ++p) {
                ScriptedPlayerOptions joiner = opener;
                joiner.open.reset();
                joiner.code = first->Client().Session().OpenedCode();
                joiner.scriptSeed = static_cast<std::uint32_t>(g * 4 + 1 + p);
                players.push_back(std::make_unique<ScriptedPlayer>(prepared, joiner));
                QObject::connect(players.back().get(), &ScriptedPlayer::Done, [&finished] { ++finished; });
                players.back()->Start();
            }
        });
        first->Start();
    }
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    QCoreApplication::exec();

    const double wall = static_cast<double>(clock.elapsed()) / 1000.0;
    const double cpu = CpuSeconds(host.processId()) - baseCpu;
    const double kb = ResidentKb(host.processId()) - baseKb;
    std::size_t received = 0, sent = 0;
    for (const auto& player : players) {
        received += player->Client().Session().MessagesReceived();
        sent += player->RequestsSent();
    }
    std::printf("games %d, players %zu, %.1f s, players done %d\n", games, players.size(), wall, finished);
    std::printf("messages a second: %.0f (host to players %zu, players to host %zu)\n", static_cast<double>(received + sent) / wall, received, sent);
    std::printf("host processor time per game: %.3f s over the run (%.1f%% of one core per game)\n", cpu / games, 100.0 * cpu / games / wall);
    std::printf("host memory per game: %.0f kB (%.0f kB in all)\n", kb / games, kb);
    const double playersCpu = CpuSeconds(self) - playersBaseCpu;
    const double playerCount = static_cast<double>(players.size());
    std::printf("scripted players (this process): %.1f s of processor time (%.0f%% of one core), %.0f kB of memory per player\n",
                playersCpu, 100.0 * playersCpu / wall, (ResidentKb(self) - playersBaseKb) / playerCount);
    host.kill();
    host.waitForFinished(10'000);
    return 0;
}
