#pragma once
// The connections of one hosted game, in the thread the object lives in: each player's socket handed to the
// host session, the time a connection has to take a seat, the backlog a player who reads nothing may
// leave, and the event loop a screen waiting for a player runs while it waits. Bytes that arrive are handed
// to the session after the socket's own signal has returned, so that a screen that waits for a player
// inside a throw keeps hearing from them. Used by the host without a display (HostedGame) and by the
// desktop program when it hosts a game.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/network/host_session.h"

class QEventLoop;
class QTcpSocket;

namespace tycorra::net {

struct ServingSettings {
    int handshakeMs = 10'000;                    // a connection has this long to take a seat
    qint64 mostUnsentBytes = 32 * 1024 * 1024;  // a player who reads nothing is dropped past this backlog
    QString saveFolder;                          // where an ended game is saved, as game-<number>.sav; none when empty
};

class HostConnections : public QObject {
    Q_OBJECT

public:
    using Log = std::function<void(const QString& line)>;

    // `name` opens each line of the log ("game 3").
    HostConnections(HostSession& session, ServingSettings serving, QString name, Log log, QObject* parent = nullptr);
    ~HostConnections() override;

    // A connection for this game, with the bytes that arrived on it before it was handed over.
    void TakeSocket(QTcpSocket* socket, const QByteArray& arrived);
    // The same from a socket descriptor of another thread; `closed` is called when the connection is gone.
    void TakeDescriptor(qintptr descriptor, const QByteArray& arrived, const std::function<void()>& closed);

    // Runs a call of the session that may play turns (the start of play): a screen it opens for a player
    // hears from them, and the game is checked only once it has returned.
    void Run(const std::function<void()>& call);
    // Says goodbye to every player with the reason and closes their connections once it has gone out;
    // connections that come later are turned away.
    void CloseAll(const std::string& reason);
    // No delivery is under way: the session is between the requests of its players.
    bool Idle() const { return delivering_ == 0; }
    std::size_t Count() const { return connections_.size(); }

signals:
    // A player joined or left, or a seat was taken: the open seats changed.
    void SeatsChanged(int openSeats);
    // A player's seat changed hands: they left it, or took it (back).
    void PlayersChanged();
    // The session has had its say and no delivery is under way: the owner may check the game and start or
    // end play.
    void BetweenDeliveries();
    // CloseAll has been called and every connection has closed.
    void AllClosed();

private:
    struct Connection {
        QTcpSocket* socket = nullptr;
        bool overflowing = false;
    };

    void Deliver(PeerId peer, const QByteArray& bytes);
    void Lost(PeerId peer);
    // After the session has had its say: logs its refusals, drops players who read nothing, tells of the
    // open seats, and hangs up on players it closed.
    void Settle();
    void HangUp();
    bool WaitForMessages();
    void WakeWaiter();

    HostSession& session_;
    ServingSettings serving_;
    QString name_;
    Log log_;
    std::map<PeerId, Connection> connections_;
    std::vector<QEventLoop*> waiting_;
    QElapsedTimer clock_;
    int delivering_ = 0;  // deliveries under way, one inside another while a screen waits
    int lastOpenSeats_ = -1;
    int lastSeated_ = -1;
    bool closingAll_ = false;
    bool allClosed_ = false;
    bool stopping_ = false;
};

}  // namespace tycorra::net
