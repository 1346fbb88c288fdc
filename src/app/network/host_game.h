#pragma once
// A network game hosted by the desktop program. The program's game goes through a host session: the board
// plays the seats at this computer and paces the computer players as ever, and a network seat's turn and its
// screens are played by its player from afar, over the connections of HostConnections, while the board
// watches. It lives from the waiting screen until the game is left; then it says goodbye to the players,
// stops listening and goes once the goodbyes are out.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>

#include <optional>
#include <string>

#include "game/network/host_session.h"
#include "game/network/seat_marks.h"
#include "netplay/host_connections.h"

class QLabel;

namespace tycorra::app {

class Program;

class NetworkHost : public QObject {
    Q_OBJECT

public:
    // Attaches the game set up on the new-game screens, with its seats marked.
    NetworkHost(Program& program, const net::SeatMarks& marks);
    ~NetworkHost() override;

    // Listens on the port of every address of this computer; a message for the player when it cannot.
    std::optional<QString> Listen(quint16 port);
    quint16 Port() const { return server_.serverPort(); }
    net::HostSession& Session() { return session_; }
    // What happened to the connections and the game, line by line (refusals, lost connections, a broken
    // invariant), for the program's output and the tests.
    const QStringList& Events() const { return events_; }

    // Play begins on the board.
    void StartPlay();
    // The game is left: the players are told why, the port closes, the game goes straight to the screens
    // again, and the host goes once its goodbyes are out.
    void Leave(const std::string& reason);

signals:
    // A player joined or left: the seats changed hands.
    void PlayersChanged();

private:
    void Accept();
    void Note(const QString& line);
    // Between the players' messages and after the board's own turns: the players receive what changed,
    // seats follow who is present, and the game is checked.
    void Settle();
    void ScheduleSettle();
    // The notice on the board while a screen waits for a network player.
    void ShowWaiting(bool waiting);

    Program& program_;
    net::HostSession session_;
    net::HostConnections connections_;
    QTcpServer server_;
    QStringList events_;
    QPointer<QLabel> waitingNotice_;
    bool settleScheduled_ = false;
    bool left_ = false;
};

}  // namespace tycorra::app
