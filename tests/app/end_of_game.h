#pragma once
// The end of a game on the real windows, shared by the tests of the winner screen and of the Internet
// submission: a player answering every screen, a hall-of-fame game about to end, and a server on this
// machine for the submission to reach.

#include <QStringList>
#include <QTcpServer>
#include <QTimer>
#include <functional>

#include "app/core/program.h"
#include "game/core/money.h"

namespace tycorra::app {
class MessageBox;
class WinnerDialog;
}  // namespace tycorra::app

namespace tycorra::app::testing {

// Every screen of the end of a game answered as a player would ("Send" on the submission's question),
// keeping what was said.
struct EndOfGamePlayer {
    QStringList messages;
    QStringList winnerButtons;
    QString winnerSentence;
    bool hallOfFameShown = false;
    bool sendingShown = false;
    bool sendPressed = false;
    bool sentOverTheWinnerScreen = false;  // the winner screen stood under the submission's form
    QString picturePrefix;  // pictures of the winner screen and the submission's messages when not empty
    std::function<void(WinnerDialog*)> onWinner;
    QTimer timer;

    EndOfGamePlayer();
    void Act();
    void Answer(MessageBox& box);
};

// A game played for the Internet hall of fame on the board: seat 1 "Top Trader", a human with `cash`,
// against a computer player; its clock one second from the end.
void StartHallOfFameGame(Program& program, Money cash);

// A server on this machine that answers every request with `reply`, or never answers when it is empty.
class FakeHallOfFameServer : public QTcpServer {
public:
    explicit FakeHallOfFameServer(QByteArray reply);
    QByteArray request;

private:
    QByteArray reply_;
};

}  // namespace tycorra::app::testing
