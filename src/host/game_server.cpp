/*
 * Accepts connections into a lobby, reads whole frames from each one, and answers the list and
 * open requests there. A connection that says hello is passed to the game that holds its join
 * code. Each game object lives on its own thread; the server reaches it only through queued calls
 * and hears from it through its SeatsChanged and Finished signals. A shared atomic counts
 * connections in the lobby and in games alike. Stop and the destructor wind the games and their
 * threads down.
 */
#include "host/game_server.h"

#include <QDateTime>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

#include "game/core/setup.h"
#include "game/network/join_code.h"

namespace tycorra::net {

namespace {

// Reasons sent to players inside a SeatRefused or Goodbye message.
constexpr char kHostFull[] = "The host has as many players as it takes; try again later.";
constexpr char kGamesFull[] = "The host runs as many games as it takes; join an open one.";
constexpr char kNoSuchGame[] = "That code does not open a seat at any table here.";
constexpr char kLobbySilent[] = "Nothing was heard in time to join a game.";
constexpr char kTooLarge[] = "A message was larger than the host takes.";
constexpr char kTooFast[] = "Messages came faster than the host takes them.";
constexpr char kNotInLobby[] = "Join a game before asking for anything.";
constexpr char kHostStopping[] = "The host is stopping.";
// How long a stop waits for the games to say goodbye: a player who reads nothing holds it up no longer.
constexpr int kStopBoundMs = 10'000;

// Two draws of std::random_device, the first shifted into the upper 32 bits.
std::uint64_t DrawnSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

}  // namespace

GameServer::GameServer(HostOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), nextSeed_(options_.seed.value_or(DrawnSeed())) {
    clock_.start();
    connect(&server_, &QTcpServer::newConnection, this, &GameServer::Accept);
}

GameServer::~GameServer() {
    // The lobby's sockets belong to the listening socket, which goes after the lobby's list: they must not
    // tell the list of their end once it is gone.
    for (auto& [socket, lobbyist] : lobby_) QObject::disconnect(socket, nullptr, this, nullptr);
    for (auto& [number, game] : games_) {
        // The game is deleted on its own thread and this call waits for that, so its thread is
        // quit and joined only once the game is gone.
        QMetaObject::invokeMethod(game.game, [g = game.game] { delete g; }, Qt::BlockingQueuedConnection);
        game.thread->quit();
        game.thread->wait();
        delete game.thread;
    }
    for (const QPointer<QThread>& thread : retired_) {
        // A null pointer means the retired thread has already finished and deleted itself through
        // deleteLater.
        if (!thread) continue;
        thread->wait();
        delete thread.data();
    }
}

void GameServer::Stop(const std::function<void()>& stopped) {
    Log(QStringLiteral("stopping: telling %1 games and the lobby").arg(games_.size()));
    server_.close();
    std::vector<QTcpSocket*> lobby;
    // The sockets are gathered first because Close erases each one from lobby_, which would break
    // a loop over the map.
    for (auto& [socket, lobbyist] : lobby_) lobby.push_back(socket);
    for (QTcpSocket* socket : lobby) Close(socket, Goodbye{kHostStopping});
    for (auto& [number, game] : games_)
        QMetaObject::invokeMethod(game.game, [g = game.game] { g->Stop(kHostStopping); }, Qt::QueuedConnection);
    // Each game is forgotten once its players are gone; the stop is over when none is left.
    auto* watch = new QTimer(this);
    QElapsedTimer waited;
    waited.start();
    // This polls every 20 ms. games_ empties as each game's Finished signal reaches Forget, and
    // stopped runs once it is empty or once 10 s have passed.
    connect(watch, &QTimer::timeout, this, [this, watch, waited, stopped] {
        if (!games_.empty() && waited.elapsed() < kStopBoundMs) return;
        if (!games_.empty()) Log(QStringLiteral("stopping: %1 games did not close their connections in time").arg(games_.size()));
        watch->deleteLater();
        stopped();
    });
    watch->start(20);
}

std::optional<QString> GameServer::Listen() {
    if (!server_.listen(QHostAddress(options_.address), options_.port))
        return QStringLiteral("Cannot listen on %1 port %2: %3").arg(options_.address).arg(options_.port).arg(server_.errorString());
    return std::nullopt;
}

void GameServer::Log(const QString& line) const {
    // Each line starts with the current UTC time in ISO form and is flushed at once.
    std::fprintf(stderr, "%s %s\n", qPrintable(QDateTime::currentDateTimeUtc().toString(Qt::ISODate)), qPrintable(line));
    std::fflush(stderr);
}

// --- The lobby ------------------------------------------------------------------------------------

void GameServer::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // A connection turned away is never counted, so the limit applies to the connections
        // admitted, whether in the lobby or in games.
        if (connections_->load() >= options_.mostConnections) {
            Log(QStringLiteral("lobby: turned a connection away: the host is full"));
            Close(socket, SeatRefused{kHostFull});
            continue;
        }
        ++*connections_;
        // The lambda keeps its own share of the counter and lowers it when the socket is
        // destroyed, whether it is closed in the lobby or let go after a hand-over.
        connect(socket, &QObject::destroyed, [count = connections_] { --*count; });
        lobby_[socket] = std::make_unique<Lobbyist>();
        lobby_[socket]->reader = FrameReader(FrameReader::Side::Host, options_.table.largestMessage);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Heard(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            lobby_.erase(socket);
            socket->deleteLater();
        });
        // The timer belongs to the socket and dies with it; a socket still in lobby_ when the
        // timer fires has joined no game.
        QTimer::singleShot(options_.serving.handshakeMs, socket, [this, socket] {
            if (!lobby_.count(socket)) return;
            Log(QStringLiteral("lobby: dropped a connection that joined no game in time"));
            Close(socket, Goodbye{kLobbySilent});
        });
    }
}

void GameServer::Heard(QTcpSocket* socket) {
    auto found = lobby_.find(socket);
    if (found == lobby_.end()) return;
    Lobbyist& lobbyist = *found->second;
    const QByteArray bytes = socket->readAll();
    lobbyist.raw.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Whole frames only, one at a time, so that a hello is handed on with exactly what followed it. A frame
    // announced over the largest a player may send is refused at once, without waiting for its bytes.
    while (lobbyist.raw.size() >= kFrameHeader) {
        std::uint64_t length = 0;
        // Byte 0 is skipped; the remaining header bytes hold the body length, most significant
        // byte first.
        for (std::size_t i = 1; i < kFrameHeader; ++i) length = (length << 8) | static_cast<unsigned char>(lobbyist.raw[i]);
        if (length > options_.table.largestMessage) {
            // With Drop::AtOnce the connection is closed, so reading stops here.
            return Refuse(socket, lobbyist, "a message of " + std::to_string(length) + " bytes is over the lobby's limit", Drop::AtOnce);
        }
        // An incomplete frame stays in raw until the next readyRead.
        if (lobbyist.raw.size() < kFrameHeader + length) return;
        const std::string frame = lobbyist.raw.substr(0, kFrameHeader + length);
        lobbyist.raw.erase(0, frame.size());
        std::vector<FrameReader::Event> events = lobbyist.reader.Feed(frame);
        // Only the first event is answered. A false answer means the socket has left the lobby and
        // lobbyist no longer exists.
        if (events.empty() || !Answer(socket, lobbyist, std::move(events.front()), frame)) return;
    }
}

bool GameServer::Answer(QTcpSocket* socket, Lobbyist& lobbyist, FrameReader::Event event, const std::string& frame) {
    const qint64 now = clock_.elapsed();
    // The windows are fixed: with messagesPerSecond at 50, the 51st message in one window is
    // refused. The count restarts with the first message that comes 1000 ms or more after the
    // window began.
    if (now - lobbyist.windowStartMs >= 1000) {
        lobbyist.windowStartMs = now;
        lobbyist.messagesInWindow = 0;
    }
    if (++lobbyist.messagesInWindow > options_.table.messagesPerSecond) {
        Refuse(socket, lobbyist, kTooFast);
        // Refuse may have closed the socket and destroyed lobbyist, so membership in lobby_
        // decides whether reading goes on.
        return lobby_.count(socket) > 0;
    }
    if (!event.message) {
        Refuse(socket, lobbyist, event.refusal);
        return lobby_.count(socket) > 0;
    }
    const Message& message = *event.message;
    if (std::holds_alternative<ListGames>(message)) {
        socket->write(QByteArray::fromStdString(Encode(OpenGames()).value_or("")));
        return true;
    }
    if (const auto* wanted = std::get_if<OpenGame>(&message)) {
        const Opening opened = Open(*wanted);
        if (!opened.joinCode) {
            Close(socket, SeatRefused{opened.refusal});
            return false;
        }
        socket->write(QByteArray::fromStdString(*Encode(GameOpened{*opened.joinCode})));
        return true;
    }
    if (const auto* hello = std::get_if<Hello>(&message)) {
        Game* game = GameForCode(hello->joinCode);
        if (!game) {
            Log(QStringLiteral("lobby: refused a hello: %1").arg(kNoSuchGame));
            Close(socket, SeatRefused{kNoSuchGame});
            return false;
        }
        // The hello and everything after it go to the game, which answers the hello itself.
        QByteArray arrived = QByteArray::fromStdString(frame + lobbyist.raw);
        // frame comes first and raw holds the bytes already received after it, so the game sees
        // the stream from the hello onward.
        HandOver(socket, *game, arrived);
        return false;
    }
    if (std::holds_alternative<Goodbye>(message)) {
        // The disconnected handler set up in Accept erases the entry and deletes the socket.
        socket->disconnectFromHost();
        return false;
    }
    Refuse(socket, lobbyist, kNotInLobby);
    return lobby_.count(socket) > 0;
}

void GameServer::Refuse(QTcpSocket* socket, Lobbyist& lobbyist, const std::string& reason, Drop drop) {
    Log(QStringLiteral("lobby: refused %1").arg(QString::fromStdString(reason)));
    // Drop::AtOnce always sends the too-large goodbye. Other refusals count as faults, so with a
    // limit of 10 the tenth refusal closes the connection.
    if (drop == Drop::AtOnce)
        Close(socket, Goodbye{kTooLarge});
    else if (++lobbyist.faults >= options_.table.faultLimit)
        Close(socket, Goodbye{kTooManyFaults});
}

void GameServer::Close(QTcpSocket* socket, const Message& last) {
    // Erasing first keeps the lobby_ checks in Answer accurate and makes the silence timer skip
    // this socket.
    lobby_.erase(socket);
    socket->write(QByteArray::fromStdString(Encode(last).value_or("")));
    socket->disconnectFromHost();
    // A socket that is already unconnected sends no disconnected signal, so it is deleted now.
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
    else
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

// --- Games ----------------------------------------------------------------------------------------

GameServer::Opening GameServer::Open(const OpenGame& wanted) {
    auto refuse = [&](const std::string& reason) {
        Log(QStringLiteral("lobby: refused to open a game: %1").arg(QString::fromStdString(reason)));
        return Opening{std::nullopt, reason};
    };
    if (static_cast<int>(games_.size()) >= options_.mostGames) return refuse(kGamesFull);
    if (auto wrong = CheckGameToOpen(wanted)) return refuse(*wrong);
    // The number and the seed are taken before Start, so a game that fails to start still uses
    // them up.
    const int number = nextGame_++;
    auto* game = new HostedGame(number, wanted, nextSeed_++, options_.table, options_.serving, [this](const QString& line) {
        // Called from the game's thread: a line is written whole.
        Log(line);
    });
    if (auto error = game->Start(options_.dataFolder)) {
        delete game;
        return refuse(*error);
    }
    Game entry;
    entry.game = game;
    entry.codes = game->Codes();
    // An empty cleaned title becomes "Game 3" for game 3.
    const std::string title = CleanName(wanted.title).empty() ? "Game " + std::to_string(number) : CleanName(wanted.title);
    entry.entry = OpenGameEntry{number, title, wanted.gameType, wanted.networkSeats, wanted.networkSeats, game->JoinCode()};
    entry.thread = new QThread(this);
    // The game moves before its thread starts. The connections below have this server as context,
    // so their lambdas run on the server's thread and touch games_ only there.
    game->moveToThread(entry.thread);
    connect(game, &HostedGame::SeatsChanged, this, [this, number](int open) {
        if (auto found = games_.find(number); found != games_.end()) found->second.entry.openSeats = open;
    });
    connect(game, &HostedGame::Finished, this, [this, number] { Forget(number); });
    entry.thread->start();
    games_.emplace(number, std::move(entry));
    Log(QStringLiteral("game %1: opened, seed %2").arg(number).arg(nextSeed_ - 1));
    return Opening{games_.at(number).entry.joinCode, {}};
}

void GameServer::Forget(int number) {
    auto found = games_.find(number);
    if (found == games_.end()) return;
    // The entry is copied because it is erased before its game and thread are released.
    Game game = found->second;
    games_.erase(found);
    // The deletion runs on the game's thread. The game's destroyed signal quits the thread, and
    // the thread's finished signal schedules its own deletion. retired_ keeps a guarded pointer so
    // that the destructor can wait on threads still running.
    QMetaObject::invokeMethod(game.game, [g = game.game] { delete g; }, Qt::QueuedConnection);
    connect(game.game, &QObject::destroyed, game.thread, &QThread::quit);
    connect(game.thread, &QThread::finished, game.thread, &QObject::deleteLater);
    retired_.emplace_back(game.thread);
}

GameServer::Game* GameServer::GameForCode(const std::string& code) {
    // Every code of every game is tried in game-number order, and the first match wins.
    for (auto& [number, game] : games_)
        for (const std::string& known : game.codes)
            if (JoinCodeMatches(code, known)) return &game;
    return nullptr;
}

GameList GameServer::OpenGames() const {
    GameList list;
    for (const auto& [number, game] : games_)
        if (game.entry.openSeats > 0) list.games.push_back(game.entry);
    return list;
}

void GameServer::HandOver(QTcpSocket* socket, Game& game, const QByteArray& arrived) {
    // The game's thread takes the connection over by a descriptor of its own; this end lets go of it.
    const int descriptor = ::dup(static_cast<int>(socket->socketDescriptor()));
    lobby_.erase(socket);
    // Cutting this server's connections first keeps the abort from running the lobby's
    // disconnected handler.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    // If dup failed, the connection is gone and nothing reaches the game.
    if (descriptor < 0) {
        Log(QStringLiteral("lobby: could not hand a connection to game %1").arg(game.entry.number));
        return;
    }
    // Destroying the lobby socket lowers the counter once, so the game's connection is counted
    // again here and lowered by the callback the game is given.
    ++*connections_;
    HostedGame* hosted = game.game;
    auto count = connections_;
    QMetaObject::invokeMethod(
        hosted,
        [hosted, descriptor, arrived, count] {
            hosted->TakeDescriptor(descriptor, arrived, [count] { --*count; });
        },
        Qt::QueuedConnection);
}

}  // namespace tycorra::net
