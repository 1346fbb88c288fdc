#pragma once
// One network game served over TCP by the host without a display: its rules over a headless table, its host
// session, and the connections of its players, all in the thread the object lives in. Play begins once every
// network seat has its player; an ended game is saved and its players are told goodbye.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/network/host_session.h"
#include "netplay/game_setup.h"
#include "netplay/host_connections.h"
#include "sim/headless_table.h"

class QTcpSocket;
class QTimer;

namespace tycorra::net {

class HostedGame : public QObject {
    Q_OBJECT

public:
    using Log = HostConnections::Log;

    HostedGame(int number, const OpenGame& game, std::uint64_t seed, HostSettings settings, ServingSettings serving, Log log);

    // Sets up the game; play begins once every network seat has its player. An error text when the game
    // cannot be played.
    std::optional<std::string> Start(const std::string& dataFolder);

    // A connection for this game, with the bytes that arrived on it before it was handed over.
    void TakeSocket(QTcpSocket* socket, const QByteArray& arrived) { connections_.TakeSocket(socket, arrived); }
    // The same from a socket descriptor of another thread; `closed` is called when the connection is gone.
    void TakeDescriptor(qintptr descriptor, const QByteArray& arrived, const std::function<void()>& closed) {
        connections_.TakeDescriptor(descriptor, arrived, closed);
    }

    int Number() const { return number_; }
    const OpenGame& Opened() const { return rules_.opened; }
    const std::string& JoinCode() const { return rules_.session.JoinCode(); }
    HostSession& Session() { return rules_.session; }
    const Play& Game() const { return rules_.play; }
    // The game's text as a saved game.
    std::string SavedGame() const;
    // The host is stopping: the clock stands still and every player is told why; Finished follows once
    // their connections have closed.
    void Stop(const std::string& reason);
    // The codes that take a player to this game: the game's own and its seats'.
    std::vector<std::string> Codes() const;

signals:
    // A player joined or left, or a seat was taken: the lobby's list changes.
    void SeatsChanged(int openSeats);
    // The game has ended and every player has been told.
    void Finished();

private:
    // Between the players' messages: play begins once every seat is taken, the game is checked, and an
    // ended game is saved and its players told.
    void BetweenDeliveries();
    void End();

    int number_;
    HeadlessTable display_;
    HostedRules rules_;
    QString saveFolder_;
    Log log_;
    HostConnections connections_;
    QTimer* gameClock_ = nullptr;  // the seconds of a timed game's clock
    bool ended_ = false;
};

}  // namespace tycorra::net
