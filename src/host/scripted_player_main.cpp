// tycorra-scripted-player: a player for the tests and the benchmark of network play. Over the network it
// opens or joins a game on a host and plays its seat by a script; with --at-one-computer it plays the same
// game with the same scripts without a network and writes the saved game it ends with.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include "host/one_computer.h"
#include "host/scripted_player.h"
#include "netplay/game_setup.h"

namespace {

using namespace tycorra::net;

// "network seats,computer seats,game type,target": the game to open.
std::optional<OpenGame> ReadGame(const QString& text) {
    // Needs exactly four comma-separated parts. For example, "2,1,3,T" gives 2 network seats, 1
    // computer seat, type 3 and target "T".
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    OpenGame game;
    bool ok[3] = {};
    game.networkSeats = parts[0].toInt(&ok[0]);
    game.computerSeats = parts[1].toInt(&ok[1]);
    game.gameType = parts[2].toInt(&ok[2]);
    game.target = parts[3].toStdString();
    game.title = "Scripted";
    // A non-numeric field or a game CheckGameToOpen refuses yields nullopt, so the caller reports
    // one usage message for every kind of bad input.
    if (!ok[0] || !ok[1] || !ok[2] || CheckGameToOpen(game)) return std::nullopt;
    return game;
}

// Returns 2 so that bad options and set-up failures stay apart from 1, a connection that ended
// without the game ending, and 0.
int Fail(const QString& message) {
    std::fprintf(stderr, "tycorra-scripted-player: %s\n", qPrintable(message));
    return 2;
}

}  // namespace

// Runs in one of two modes: with --at-one-computer it plays the whole game in-process and exits;
// otherwise it runs the network client in Qt's event loop until the connection ends.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays a network game of Tycorra II by a script."));
    parser.addHelpOption();
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("Host's address."), QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    // Has no default. An unset port reads as an empty value, which fails the number check below in
    // network mode; one-computer mode never reads it.
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Host's port."), QStringLiteral("n"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Player's name."), QStringLiteral("name"), QStringLiteral("Player"));
    const QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Seed of the script's choices."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("Open this game and join it: network seats,computer seats,type,target."),
                                  QStringLiteral("game"));
    const QCommandLineOption code(QStringLiteral("code"), QStringLiteral("Join with this code (else the lobby's first open game)."), QStringLiteral("code"));
    const QCommandLineOption offers(QStringLiteral("announce-offers"), QStringLiteral("Print a line when a site offer waits for this player."));
    // Seconds are turned into milliseconds for the client. The default 15 becomes 15000 ms.
    const QCommandLineOption answerSeconds(QStringLiteral("answer-seconds"), QStringLiteral("Seconds to wait for the host's answer."),
                                           QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption local(QStringLiteral("at-one-computer"), QStringLiteral("Play the --open game at one computer instead."));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("With --at-one-computer: the game's seed."), QStringLiteral("n"));
    const QCommandLineOption players(QStringLiteral("players"), QStringLiteral("With --at-one-computer: name:script,... for seats 1 up."),
                                     QStringLiteral("list"));
    const QCommandLineOption save(QStringLiteral("save"), QStringLiteral("With --at-one-computer: write the saved game here."), QStringLiteral("file"));
    // Defaults to the folder of the executable itself.
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Folder of company.txt."), QStringLiteral("folder"),
                                  QCoreApplication::applicationDirPath());
    parser.addOptions({address, port, name, script, open, code, offers, answerSeconds, local, seed, players, save, data});
    parser.process(app);

    std::optional<OpenGame> game;
    // Parses --open in both modes, assigning inside the condition; a bad value stops before either
    // mode starts.
    if (parser.isSet(open) && !(game = ReadGame(parser.value(open)))) return Fail(QStringLiteral("--open takes network seats,computer seats,type,target."));
    const std::string dataFolder = parser.value(data).toStdString();

    // In this mode the address, port, name, script and code options are not used.
    if (parser.isSet(local)) {
        if (!game || !parser.isSet(seed) || !parser.isSet(players) || !parser.isSet(save))
            return Fail(QStringLiteral("--at-one-computer needs --open, --seed, --players and --save."));
        std::vector<ScriptedSeat> seats;
        // Reads "Ann:3,Bob:5" as seat 1 named Ann with script seed 3 and seat 2 named Bob with
        // seed 5. A seed that is not a number reads as 0 rather than failing.
        for (const QString& player : parser.value(players).split(QLatin1Char(','))) {
            const QStringList parts = player.split(QLatin1Char(':'));
            if (parts.size() != 2) return Fail(QStringLiteral("--players takes name:script,..."));
            seats.push_back({parts[0].toStdString(), parts[1].toUInt()});
        }
        // Checks the seed only for presence, so a non-numeric seed reads as 0.
        const OneComputerResult result = PlayAtOneComputer(*game, parser.value(seed).toULongLong(), seats, dataFolder);
        QFile file(parser.value(save));
        // Writes the saved game even when play stopped with an error, so the state where it
        // stopped is on disk; a write failure is reported before the play error.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(result.savedGame)) < 0) return Fail(file.errorString());
        if (!result.error.empty()) return Fail(QString::fromStdString(result.error));
        return 0;
    }

    // In network mode the option values go straight into the player's options; only the port is
    // checked.
    ScriptedPlayerOptions options;
    bool portOk = false;
    options.port = static_cast<quint16>(parser.value(port).toUInt(&portOk));
    if (!portOk) return Fail(QStringLiteral("--port takes the host's port."));
    options.address = parser.value(address);
    options.name = parser.value(name).toStdString();
    options.scriptSeed = parser.value(script).toUInt();
    options.open = game;
    options.code = parser.value(code).toStdString();
    options.announceOffers = parser.isSet(offers);
    options.client.answerMs = parser.value(answerSeconds).toInt() * 1000;
    // The data folder is read before connecting, so a bad folder fails with exit 2 and no
    // connection is made.
    tycorra::State prepared;
    if (auto error = PreparedGame(dataFolder, prepared)) return Fail(QString::fromStdString(*error));
    ScriptedPlayer player(prepared, options);
    // Exits with 0 only when the connection ended because the game did, and 1 for any other end.
    QObject::connect(&player, &ScriptedPlayer::Done, &app, [](bool gameOver) { QCoreApplication::exit(gameOver ? 0 : 1); });
    player.Start();
    // Blocks until Done calls QCoreApplication::exit, whose code becomes the process's.
    return QCoreApplication::exec();
}
