/*
 * Offers the game on the network from this computer: the host session gets a new join code, the
 * program's game is routed through the session's table, and each accepted TCP socket goes to
 * HostConnections. Changes to the game are settled at most once per pass of the event loop, and
 * only when the connections are idle; otherwise BetweenDeliveries settles them later. Settling
 * sends the changes and, between throws, checks the game's invariants, noting any broken one in
 * the log. Leave closes the server and the connections and undoes the routing; the host then
 * deletes itself once every connection has closed, or after at most five seconds. While the
 * session waits for a network player, a notice on the board names that player.
 */
#include "app/network/host_game.h"

#include <QLabel>
#include <QTcpSocket>
#include <QTimer>

#include "app/board/board_window.h"
#include "app/core/program.h"
#include "app/presentation/skin.h"
#include "game/board/turn_phase.h"
#include "game/core/invariants.h"
#include "game/network/join_code.h"

namespace tycorra::app {

namespace {

// The reasons given to the players when the connections are closed.
constexpr char kGameOver[] = "The game has ended.";
constexpr char kHostLeft[] = "The host has left the game.";
// The goodbyes normally go out at once; a player who takes none is not waited for longer than this.
constexpr int kGoodbyeMs = 5000;

}  // namespace

NetworkHost::NetworkHost(Program& program, const net::SeatMarks& marks)
    : QObject(&program),
      program_(program),
      session_(program.Display(), marks, net::HostSettings{}, net::NewJoinCode(), net::ComputerTurns::PacedByDisplay),
      connections_(session_, net::ServingSettings{}, QStringLiteral("network game"), [this](const QString& line) { Note(line); }, this) {
    program_.RouteGameThrough(&session_.GameTable());
    session_.Attach(program_.GamePlay());
    session_.gameChanged = [this] { ScheduleSettle(); };
    // While a screen waits for a network player, the board says whom it waits for.
    session_.awaitMessages = [this, wait = session_.awaitMessages] {
        ShowWaiting(true);
        const bool heard = wait();
        ShowWaiting(false);
        return heard;
    };
    connect(&server_, &QTcpServer::newConnection, this, &NetworkHost::Accept);
    connect(&connections_, &net::HostConnections::BetweenDeliveries, this, &NetworkHost::Settle);
    connect(&connections_, &net::HostConnections::PlayersChanged, this, &NetworkHost::PlayersChanged);
    // Before Leave, the connections all closing does not end the host.
    connect(&connections_, &net::HostConnections::AllClosed, this, [this] {
        if (left_) deleteLater();
    });
    connect(&program_, &Program::GameLeft, this, [this] { Leave(session_.Ended() ? kGameOver : kHostLeft); });
}

NetworkHost::~NetworkHost() {
    // After Leave the routing is already undone.
    if (!left_) program_.RouteGameThrough(nullptr);
    // The notice belongs to the board, not to the host, so the host deletes it itself.
    delete waitingNotice_;
}

std::optional<QString> NetworkHost::Listen(quint16 port) {
    // No value means the server is listening, on every interface; otherwise the message says why
    // not.
    if (server_.listen(QHostAddress::Any, port)) return std::nullopt;
    if (server_.serverError() == QAbstractSocket::AddressInUseError)
        return QStringLiteral("Port %1 is in use by another program on this computer.\nPlease choose another port.").arg(port);
    return QStringLiteral("The game cannot be offered on port %1:\n%2").arg(port).arg(server_.errorString());
}

void NetworkHost::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) connections_.TakeSocket(socket, {});
}

void NetworkHost::StartPlay() {
    // The board opens first, then the session starts, and the first settle runs on the next pass
    // of the event loop.
    program_.StartBoard();
    session_.Start();
    ScheduleSettle();
}

void NetworkHost::Leave(const std::string& reason) {
    // Only the first call has any effect.
    if (left_) return;
    left_ = true;
    server_.close();
    ShowWaiting(false);
    // The players' seats go to the computer while the game still goes through the session: a game that
    // comes back (a new game given up on its screens) plays on at this computer.
    connections_.CloseAll(reason);
    // No more settles are scheduled after leaving.
    session_.gameChanged = nullptr;
    program_.RouteGameThrough(nullptr);
    // With no connections left there is no goodbye to wait for; otherwise AllClosed or the timer
    // deletes the host.
    if (connections_.Count() == 0) return deleteLater();
    QTimer::singleShot(kGoodbyeMs, this, &QObject::deleteLater);
}

void NetworkHost::Note(const QString& line) {
    events_ << line;
    qInfo("%s", qPrintable(line));
}

void NetworkHost::ScheduleSettle() {
    if (settleScheduled_) return;
    settleScheduled_ = true;
    // Many changes within one pass of the event loop give a single settle; when the connections
    // are busy it is skipped, and BetweenDeliveries settles later.
    QTimer::singleShot(0, this, [this] {
        settleScheduled_ = false;
        if (connections_.Idle()) Settle();
    });
}

void NetworkHost::Settle() {
    if (left_) return;
    session_.SendChanges();
    // Between throws only: inside one the game is half booked.
    const Play& play = program_.GamePlay();
    const GameRecord& g = play.Game();
    // The changes have gone out already; only the invariant check waits for a settled turn.
    if (Busy(g) && !TurnSettled(g)) return;
    if (auto broken = CheckGameState(play, session_.Ended())) Note(QStringLiteral("invariant broken: %1").arg(QString::fromStdString(*broken)));
}

void NetworkHost::ShowWaiting(bool waiting) {
    BoardWindow* board = program_.Board();
    // Hidden when no longer waiting, when the board is missing or hidden, or after leaving.
    if (!waiting || !board || !board->isVisible() || left_) {
        if (waitingNotice_) waitingNotice_->hide();
        return;
    }
    const Skin& skin = program_.Look();
    // Made once, on the first wait, and reused after that.
    if (!waitingNotice_) {
        waitingNotice_ = new QLabel(board);
        waitingNotice_->setObjectName("networkWaitingNotice");
        waitingNotice_->setFont(skin.Serif(13, true));
        waitingNotice_->setAlignment(Qt::AlignCenter);
        waitingNotice_->setWordWrap(true);
        // The border is at least 1 pixel, however small the scale.
        waitingNotice_->setStyleSheet(QStringLiteral("color: #2A1B0C; background: #F4ECD8; border: %1px solid #B8862B; padding: %2px;")
                                          .arg(std::max(1, skin.Px(2)))
                                          .arg(skin.Px(8)));
    }
    const Play& play = program_.GamePlay();
    waitingNotice_->setText(QStringLiteral("Waiting for %1, who plays over the network...")
                                .arg(QString::fromStdString(play.Player(play.Game().CurrentPlayer).Name)));
    // Over the board picture, above the dice cup, where the player looks while the game stands still.
    const QRect area = board->Scene().Geometry().board;
    waitingNotice_->setMaximumWidth(area.width() * 9 / 10);
    waitingNotice_->adjustSize();
    // Centred across the board picture, at most 90% of its width, with its top 30% of the way
    // down.
    waitingNotice_->move(area.center().x() - waitingNotice_->width() / 2, area.top() + area.height() * 3 / 10);
    waitingNotice_->show();
    waitingNotice_->raise();
}

}  // namespace tycorra::app
