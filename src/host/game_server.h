#pragma once
// The host without a display: one listening socket, a lobby where a connection lists the open games or
// opens one, and the games themselves, each in a thread of its own so that a screen waiting for one
// game's player holds up no other game. A hello is handed to the game whose code it carries.

#include <QElapsedTimer>
#include <QPointer>
#include <QObject>
#include <QTcpServer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "host/host_options.h"
#include "netplay/hosted_game.h"

class QThread;
class QTcpSocket;

namespace tycorra::net {

class GameServer : public QObject {
    Q_OBJECT

public:
    explicit GameServer(HostOptions options, QObject* parent = nullptr);
    ~GameServer() override;

    // Starts listening; an error text when the address or port cannot be had.
    std::optional<QString> Listen();
    // The host stops: it listens no more, and every player, in the lobby or at a table, is told so. A screen
    // that waits for a player is answered for them, so that every game comes to rest between two throws;
    // `stopped` is called once every game has closed its connections, or after a bound for players who
    // read nothing.
    void Stop(const std::function<void()>& stopped);
    quint16 Port() const { return server_.serverPort(); }

private:
    struct Game {
        HostedGame* game = nullptr;
        QThread* thread = nullptr;
        OpenGameEntry entry;
        std::vector<std::string> codes;
    };
    struct Lobbyist {
        QTcpSocket* socket = nullptr;
        FrameReader reader{FrameReader::Side::Host};
        std::string raw;  // what came since the last whole frame, handed on with a hello
        int faults = 0;
        qint64 windowStartMs = 0;
        int messagesInWindow = 0;
    };

    void Accept();
    void Heard(QTcpSocket* socket);
    // One frame from a connection in the lobby; false once the connection has been handed on or closed.
    bool Answer(QTcpSocket* socket, Lobbyist& lobbyist, FrameReader::Event event, const std::string& frame);
    // A frame over the limit is not read through to its end, so its connection goes at once; other faults
    // count towards the limit of refusals.
    enum class Drop { AtTheLimit, AtOnce };
    void Refuse(QTcpSocket* socket, Lobbyist& lobbyist, const std::string& reason, Drop drop = Drop::AtTheLimit);
    void Close(QTcpSocket* socket, const Message& last);
    struct Opening {
        std::optional<std::string> joinCode;
        std::string refusal;
    };
    Opening Open(const OpenGame& wanted);
    void HandOver(QTcpSocket* socket, Game& game, const QByteArray& arrived);
    void Forget(int number);
    void Log(const QString& line) const;
    Game* GameForCode(const std::string& code);
    GameList OpenGames() const;

    HostOptions options_;
    QTcpServer server_;
    std::map<QTcpSocket*, std::unique_ptr<Lobbyist>> lobby_;
    std::map<int, Game> games_;
    std::vector<QPointer<QThread>> retired_;  // threads of ended games, on their way out
    int nextGame_ = 1;
    std::uint64_t nextSeed_;
    std::shared_ptr<std::atomic<int>> connections_ = std::make_shared<std::atomic<int>>(0);
    QElapsedTimer clock_;
};

}  // namespace tycorra::net
