#pragma once
// A network game this program has joined: the player's end of the connection, whose copy of the host's
// game the board draws. Nothing here runs a rule: each time messages arrive the copy is laid into the
// program's game and the board is drawn again from it; the event screen open at the host's table is shown
// (to answer when it waits for this player, to watch otherwise); the host's answers and notices appear
// as message boxes that let the messages behind them arrive. The end of the connection ends the game.

#include <QObject>
#include <QPointer>
#include <memory>

#include "game/network/requests.h"

namespace tycorra::net {
class PlayerClient;
}

namespace tycorra::app {

class Program;
class EventScreenDialog;
class JoinedEventScreen;

class JoinedGame : public QObject {
    Q_OBJECT
public:
    // The client has its seat and the host's game.
    JoinedGame(Program& program, std::unique_ptr<net::PlayerClient> client);
    ~JoinedGame() override;

    // The host's game laid into the program's and drawn; from now on it follows every message.
    void Start();
    // An action of this player: the host plays it and answers.
    void Send(const net::Request& request);
    // Leaves the table with a goodbye; the game then ends here.
    void Leave();

    const net::PlayerClient& Client() const { return *client_; }
    Seat MySeat() const;
    // The event screen open at the table, while one is shown.
    EventScreenDialog* Screen() const;

private:
    // After messages arrived: the copy, the screen, the answers and the notices.
    void Follow();
    void AdoptGame();
    void FollowScreen();
    // The host's log lines that came: into the game's log and onto the board's pane.
    void FollowLog();
    void OpenScreen();
    void CloseScreen();
    void ShowAnswers();
    // A message box that does not hold up the messages that follow it.
    void ShowBeside(const QString& text, const QString& title);
    void Ended();

    Program& program_;
    std::unique_ptr<net::PlayerClient> client_;
    std::unique_ptr<JoinedEventScreen> screen_;
    QPointer<EventScreenDialog> dialog_;
    std::size_t screenViews_ = 0;
    std::size_t outcomesShown_ = 0;
    std::size_t noticesShown_ = 0;
    std::size_t messagesAdopted_ = 0;
    std::size_t logShown_ = 0;
    std::size_t logRestarts_ = 0;
    bool ending_ = false;
};

}  // namespace tycorra::app
