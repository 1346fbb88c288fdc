#pragma once
// A scripted player over the network, for the tests and the benchmark: it joins a game (opening it, picking
// it from the lobby's list, or with a code) and plays its seat with a ScriptedPlay until the game ends.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "netplay/player_client.h"
#include "netplay/scripted_play.h"

namespace tycorra::net {

struct ScriptedPlayerOptions {
    QString address = QStringLiteral("127.0.0.1");
    quint16 port = 0;
    std::string name = "Player";
    std::uint32_t scriptSeed = 1;
    std::optional<OpenGame> open;  // open this game and join it
    std::string code;              // or join with this code; with neither, the first open game of the lobby
    bool announceOffers = false;   // print a line when a site offer waits for this player
    ClientSettings client;
};

class ScriptedPlayer : public QObject {
    Q_OBJECT

public:
    ScriptedPlayer(const State& prepared, ScriptedPlayerOptions options, QObject* parent = nullptr);
    void Start();

    // Requests sent and messages received, for the benchmark.
    std::size_t RequestsSent() const { return requestsSent_; }
    const PlayerClient& Client() const { return client_; }

signals:
    // The connection ended; `gameOver` when it ended because the game did.
    void Done(bool gameOver);

private:
    void Heard();
    void Act();
    void Send(const Request& request);
    bool EveryoneSeated() const;

    ScriptedPlayerOptions options_;
    PlayerClient client_;
    ScriptedPlay script_;
    int networkSeats_ = 0;  // seats to be taken before play begins; 0 when joining a game under way
    bool helloSent_ = false;
    bool seatAnnounced_ = false;
    bool started_ = false;
    bool businessDone_ = false;
    std::size_t requestsSent_ = 0;
    QElapsedTimer clock_;
    qint64 nextSendMs_ = 0;  // on clock_: the script sends no sooner, to keep within the host's rate
    std::size_t outcomesSeen_ = 0;
    std::size_t answeredView_ = 0;
    std::size_t faultsSeen_ = 0;
};

}  // namespace tycorra::net
