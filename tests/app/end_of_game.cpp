/*
 * Plays out the end of a game on the real windows by polling. A 5 ms timer looks at the active
 * modal widget and answers it: message boxes go through Answer, the winner screen has its visible
 * buttons and sentence recorded and is then handed to onWinner or left by its last button, the
 * hall-of-fame list is closed with Escape, and an event screen gets its first enabled button.
 * StartHallOfFameGame prepares a timed game one second from its end. FakeHallOfFameServer listens
 * on this machine and replies only once a whole HTTP request, body included, has arrived.
 */
#include "end_of_game.h"

#include <QApplication>
#include <QTcpSocket>
#include <QTest>

#include "app/board/board_window.h"
#include "app/core/hall_of_fame_screen.h"
#include "app/core/message_box.h"
#include "app/core/sending_notice.h"
#include "app/core/winner_dialog.h"
#include "app/events/event_screen.h"
#include "app/presentation/picture_button.h"
#include "app_test_support.h"
#include "game/core/setup.h"
#include "game/finance/fortune.h"

namespace tycorra::app::testing {

// Polling starts in the constructor, and the timer is a member, so it runs exactly as long as the
// player object exists.
EndOfGamePlayer::EndOfGamePlayer() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] { Act(); });
    timer.start();
}

void EndOfGamePlayer::Act() {
    // Checked on every tick before the modal test, because the sending notice is looked for among
    // the shown widgets and need not be the active modal one.
    if (FindShown([](QWidget* w) { return qobject_cast<SendingNotice*>(w) != nullptr; })) sendingShown = true;
    QWidget* modal = QApplication::activeModalWidget();
    // A tick with no visible modal widget does nothing and simply waits for the next one.
    if (!modal || !modal->isVisible()) return;
    if (auto* box = qobject_cast<MessageBox*>(modal)) {
        Answer(*box);
    } else if (auto* winner = qobject_cast<WinnerDialog*>(modal)) {
        // Cleared on every tick the winner screen is up, so the list holds the buttons of its
        // latest showing and no duplicates.
        winnerButtons.clear();
        for (PictureButton* b : winner->Buttons())
            if (b->isVisible()) winnerButtons << b->text();
        winnerSentence = winner->Sentence();
        if (!picturePrefix.isEmpty()) SaveScreenshot(*winner, picturePrefix + "_winner");
        // A supplied onWinner takes over the choice entirely; without it the last button in
        // Buttons() is clicked.
        if (onWinner) onWinner(winner);
        else winner->Buttons().back()->click();
    } else if (auto* list = qobject_cast<HallOfFameScreen*>(modal)) {
        hallOfFameShown = true;
        QTest::keyClick(list, Qt::Key_Escape);
    } else if (qobject_cast<EventScreenDialog*>(modal)) {
        // The square's event of a human's throw: its first button.
        for (PictureButton* b : modal->findChildren<PictureButton*>())
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
    }
}

void EndOfGamePlayer::Answer(MessageBox& box) {
    messages << box.Text();
    // Pictures are numbered by the count of messages so far, so the first message is "_message1".
    if (!picturePrefix.isEmpty()) SaveScreenshot(box, picturePrefix + "_message" + QString::number(messages.size()));
    // A visible Yes button marks the submission's question, which is answered with Yes ("Send");
    // any other box gets OK.
    if (box.YesButton() && box.YesButton()->isVisible()) {
        sendPressed = true;
        // Taken before the click, while the question still stands, to tell whether the winner
        // dialog lies beneath it.
        sentOverTheWinnerScreen = FindShown([](QWidget* w) { return qobject_cast<WinnerDialog*>(w) != nullptr; });
        box.YesButton()->click();
    } else {
        box.OkButton()->click();
    }
}

void StartHallOfFameGame(Program& program, Money cash) {
    GameTypeForm type;
    type.type = GameType::RichestAfterTime;
    type.minutes = "60";
    StartGame(program, 2, {false, false, true, false, false}, type);
    Play& play = program.GamePlay();
    play.Game().HallOfFameGame = 2;
    play.Player(Seat{1}).Name = "Top Trader";
    play.Player(Seat{1}).Cash = cash;
    // Recomputed after the cash is set so the player's fortune agrees with the new cash.
    RecomputeFortune(play);
    play.Game().ClockMinutes = 0;
    play.Game().ClockSeconds = 1;
}

FakeHallOfFameServer::FakeHallOfFameServer(QByteArray reply) : reply_(std::move(reply)) {
    connect(this, &QTcpServer::newConnection, this, [this] {
        // Drains every queued connection, since one newConnection signal may stand for several.
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // The member `request` keeps growing over every readyRead and every connection, so
                // a test can read the whole exchange.
                request += socket->readAll();
                const qsizetype head = request.indexOf("\r\n\r\n");
                // Nothing is sent before the blank line that ends the headers, and never when the
                // reply is empty.
                if (head < 0 || reply_.isEmpty()) return;
                const QByteArray lengthField = "Content-Length: ";
                const qsizetype at = request.indexOf(lengthField);
                // A missing Content-Length counts as a body of 0; for "Content-Length: 42\r\n" the
                // mid() runs from past the field name up to the CRLF and gives 42.
                const int length = at < 0 ? 0 : request.mid(at + lengthField.size(), request.indexOf("\r\n", at) - at - lengthField.size()).toInt();
                // The reply waits for the headers, the four bytes of the blank line and the whole
                // body; with the head ending at 100 and a length of 42, that is 146 bytes.
                if (request.size() < head + 4 + length) return;
                // The HTTP/1.0 reply carries no length, so the disconnect that follows is what
                // ends its body.
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + reply_);
                socket->disconnectFromHost();
            });
        }
    });
    // No port is given, so the default of 0 lets the system choose a free one.
    listen(QHostAddress::LocalHost);
}

}  // namespace tycorra::app::testing
