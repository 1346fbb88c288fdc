#pragma once
// One network game served over TCP: its rules, its host session and the connections of its players, all
// in the thread the object lives in. Bytes that arrive are handed to the session after the socket's own
// signal has returned, so that a screen that waits for a player inside a throw keeps hearing from them.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/network/host_session.h"
#include "netplay/game_setup.h"
#include "sim/headless_table.h"

class QEventLoop;
class QTimer;
class QTcpSocket;

namespace tycorra::net {

struct ServingSettings {
    int handshakeMs = 10'000;                    // a connection has this long to take a seat
    qint64 mostUnsentBytes = 32 * 1024 * 1024;  // a player who reads nothing is dropped past this backlog
    QString saveFolder;                          // where an ended game is saved, as game-<number>.tyc; none when empty
};

class HostedGame : public QObject {
    Q_OBJECT

public:
    using Log = std::function<void(const QString& line)>;

    HostedGame(int number, const OpenGame& game, std::uint64_t seed, HostSettings settings, ServingSettings serving, Log log);
    ~HostedGame() override;

    // Sets up the game; play begins once every network seat has its player. An error text when the game
    // cannot be played.
    std::optional<std::string> Start(const std::string& dataFolder);

    // A connection for this game, with the bytes that arrived on it before it was handed over.
    void TakeSocket(QTcpSocket* socket, const QByteArray& arrived);
    // The same from a socket descriptor of another thread; `closed` is called when the connection is gone.
    void TakeDescriptor(qintptr descriptor, const QByteArray& arrived, const std::function<void()>& closed);

    int Number() const { return number_; }
    const OpenGame& Opened() const { return rules_.opened; }
    const std::string& JoinCode() const { return rules_.session.JoinCode(); }
    HostSession& Session() { return rules_.session; }
    const Play& Game() const { return rules_.play; }
    // The game's text as a saved game.
    std::string SavedGame() const;
    // The codes that take a player to this game: the game's own and its seats'.
    std::vector<std::string> Codes() const;

signals:
    // A player joined or left, or a seat was taken: the lobby's list changes.
    void SeatsChanged(int openSeats);
    // The game has ended and every player has been told.
    void Finished();

private:
    struct Connection {
        QTcpSocket* socket = nullptr;
        bool overflowing = false;
    };

    void Deliver(PeerId peer, const QByteArray& bytes);
    void Lost(PeerId peer);
    // After the session has had its say: hangs up on players it closed, checks the game between throws,
    // and ends the game once it is over.
    void Settle();
    // Saves the ended game and says goodbye to its players.
    void End();
    void HangUp();
    bool WaitForMessages();
    void WakeWaiter();

    int number_;
    HeadlessTable display_;
    HostedRules rules_;
    ServingSettings serving_;
    Log log_;
    std::map<PeerId, Connection> connections_;
    std::vector<QEventLoop*> waiting_;
    QElapsedTimer clock_;
    QTimer* gameClock_ = nullptr;  // the seconds of a timed game's clock
    int delivering_ = 0;  // deliveries under way, one inside another while a screen waits
    int lastOpenSeats_ = -1;
    bool ended_ = false;
    bool finished_ = false;
    bool stopping_ = false;
};

}  // namespace tycorra::net
