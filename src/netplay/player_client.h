#pragma once
// A player's end of a network game: the connection to the host, the hello with the code and the name, and
// the player's copy of the game kept up to date as the host's messages arrive. A host that cannot be
// reached, or that does not answer in time, ends the connection with a message saying so.

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>
#include <string>

#include "game/network/player_session.h"

class QTcpSocket;

namespace tycorra::net {

struct ClientSettings {
    int connectMs = 10'000;  // to reach the host
    int answerMs = 15'000;   // for the host's first answer after a question (the hello, the lobby's)
};

class PlayerClient : public QObject {
    Q_OBJECT

public:
    PlayerClient(const State& prepared, ClientSettings settings, QObject* parent = nullptr);

    // Connects and says hello with the code and the name.
    void Join(const QString& address, quint16 port, const std::string& name, const std::string& code);
    // Connects and asks the lobby for its open games, or opens a game; the answer arrives in Session().
    void AskLobby(const QString& address, quint16 port, const Message& question);
    // Says hello on a connection that asked the lobby first.
    void SayHello(const std::string& name, const std::string& code);
    void Send(const Request& request);
    // Leaves the table with a goodbye.
    void Leave(const std::string& reason);

    const PlayerSession& Session() const { return session_; }
    // Why the connection ended ("The host at ... did not answer within 15 seconds."); empty while it is open.
    const QString& Ended() const { return ended_; }

signals:
    // Messages arrived: the copy, the screen or the answers changed.
    void Changed();
    // The connection ended; Ended() says why.
    void Closed();

private:
    void Open(const QString& address, quint16 port, std::string firstFrame);
    void Write(const std::optional<std::string>& frame);
    void AwaitAnswer();
    void Finish(const QString& reason);

    PlayerSession session_;
    ClientSettings settings_;
    QTcpSocket* socket_ = nullptr;
    QTimer deadline_;
    QString where_;
    QString ended_;
    std::string firstFrame_;
};

}  // namespace tycorra::net
