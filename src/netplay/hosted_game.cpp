#include "netplay/hosted_game.h"

#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>

#include "game/core/invariants.h"
#include "game/core/saved_game.h"
#include "game/network/numbers.h"

namespace tycorra::net {

namespace {

constexpr char kSilent[] = "Nothing was heard in time to take a seat.";
constexpr char kNotReading[] = "The connection took nothing of what was sent.";
constexpr char kGameOver[] = "The game has ended.";

}  // namespace

HostedGame::HostedGame(int number, const OpenGame& game, std::uint64_t seed, HostSettings settings, ServingSettings serving, Log log)
    : number_(number), rules_(display_, game, seed, SeatKind::OverNetwork, settings), serving_(std::move(serving)), log_(std::move(log)) {
    clock_.start();
    rules_.session.awaitMessages = [this] { return WaitForMessages(); };
}

HostedGame::~HostedGame() {
    // A game torn down while a screen waits (the host is stopping) lets its waits return.
    stopping_ = true;
    for (QEventLoop* loop : waiting_) loop->quit();
}

std::optional<std::string> HostedGame::Start(const std::string& dataFolder) {
    if (auto error = rules_.SetUp(dataFolder)) return error;
    if (rules_.play.Game().GameType == GameType::RichestAfterTime) {
        // A second of the game's time is a second of the host's, whatever the players' machines say.
        gameClock_ = new QTimer(this);
        gameClock_->setTimerType(Qt::PreciseTimer);
        connect(gameClock_, &QTimer::timeout, this, [this] {
            rules_.session.ClockSecondPassed();
            Settle();
        });
        gameClock_->start(1000);
    }
    Settle();
    return std::nullopt;
}

std::string HostedGame::SavedGame() const { return WriteGame(rules_.play.state); }

std::vector<std::string> HostedGame::Codes() const {
    std::vector<std::string> codes = {rules_.session.JoinCode()};
    for (Seat s : AllSeats())
        if (rules_.session.KindAt(s) == SeatKind::OverNetwork) codes.push_back(rules_.session.RejoinCodeAt(s));
    return codes;
}

// --- Connections -----------------------------------------------------------------------------------

void HostedGame::TakeDescriptor(qintptr descriptor, const QByteArray& arrived, const std::function<void()>& closed) {
    auto* socket = new QTcpSocket(this);
    connect(socket, &QObject::destroyed, [closed] { closed(); });
    if (!socket->setSocketDescriptor(descriptor)) {
        log_(QStringLiteral("game %1: a connection could not be taken over: %2").arg(number_).arg(socket->errorString()));
        delete socket;
        return;
    }
    TakeSocket(socket, arrived);
}

void HostedGame::TakeSocket(QTcpSocket* socket, const QByteArray& arrived) {
    socket->setParent(this);
    const std::optional<PeerId> peer = rules_.session.Connect([this, socket](const std::string& frame) {
        socket->write(frame.data(), static_cast<qint64>(frame.size()));
        if (socket->bytesToWrite() > serving_.mostUnsentBytes) {
            for (auto& [id, connection] : connections_)
                if (connection.socket == socket) connection.overflowing = true;
        }
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (!peer) {
        log_(QStringLiteral("game %1: a connection was turned away: the table is full").arg(number_));
        socket->disconnectFromHost();
        return;
    }
    const PeerId id = *peer;
    connections_[id] = Connection{socket, false};
    connect(socket, &QTcpSocket::readyRead, this, [this, id, socket] { Deliver(id, socket->readAll()); });
    connect(socket, &QTcpSocket::disconnected, this, [this, id] { Lost(id); });
    QTimer::singleShot(serving_.handshakeMs, socket, [this, id] {
        if (!rules_.session.IsOpen(id) || rules_.session.SeatOf(id)) return;
        log_(QStringLiteral("game %1: dropped a connection that took no seat in time").arg(number_));
        rules_.session.Close(id, kSilent);
        Settle();
    });
    if (!arrived.isEmpty()) Deliver(id, arrived);
    // Bytes may have come between the hand-over and the connection of the signal.
    if (socket->bytesAvailable() > 0) Deliver(id, socket->readAll());
}

void HostedGame::Deliver(PeerId id, const QByteArray& bytes) {
    // The session runs after the socket's signal has returned: a throw that opens a screen for this very
    // player waits inside this call, and the socket signals nothing more until its signal has returned.
    QMetaObject::invokeMethod(
        this,
        [this, id, bytes] {
            ++delivering_;
            rules_.session.Receive(id, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), clock_.elapsed());
            --delivering_;
            Settle();
            WakeWaiter();
        },
        Qt::QueuedConnection);
}

void HostedGame::Lost(PeerId id) {
    auto found = connections_.find(id);
    if (found == connections_.end()) return;
    connections_.erase(found);
    if (rules_.session.IsOpen(id)) {
        if (const auto seat = rules_.session.SeatOf(id))
            log_(QStringLiteral("game %1: seat %2 lost its connection; the computer plays it").arg(number_).arg(SeatNumber(*seat)));
        ++delivering_;
        rules_.session.Disconnect(id);
        --delivering_;
    }
    Settle();
    WakeWaiter();
}

// --- Between messages -------------------------------------------------------------------------------

void HostedGame::Settle() {
    for (const std::string& refusal : rules_.session.TakeRefusals())
        log_(QStringLiteral("game %1: refused %2").arg(number_).arg(QString::fromStdString(refusal)));
    std::vector<PeerId> overflowing;
    for (const auto& [id, connection] : connections_)
        if (connection.overflowing && rules_.session.IsOpen(id)) overflowing.push_back(id);
    for (PeerId id : overflowing) {
        log_(QStringLiteral("game %1: dropped a player who read nothing").arg(number_));
        rules_.session.Close(id, kNotReading);
    }
    const int open = rules_.session.OpenSeats();
    if (open != lastOpenSeats_) {
        lastOpenSeats_ = open;
        emit SeatsChanged(open);
    }
    // Only between throws: inside one, a screen waits and the game is half booked. Play begins once every
    // network seat has its player.
    if (delivering_ == 0) {
        if (!rules_.session.Started() && open == 0) {
            log_(QStringLiteral("game %1: every seat is taken; play begins").arg(number_));
            ++delivering_;
            rules_.session.Start();
            --delivering_;
        }
        if (auto broken = CheckGameState(rules_.play, rules_.session.Ended()))
            log_(QStringLiteral("game %1: invariant broken: %2").arg(number_).arg(QString::fromStdString(*broken)));
        if (rules_.session.Ended() && !ended_) End();
    }
    HangUp();
}

void HostedGame::End() {
    ended_ = true;
    if (gameClock_) gameClock_->stop();
    if (!serving_.saveFolder.isEmpty()) {
        QSaveFile file(QDir(serving_.saveFolder).filePath(QStringLiteral("game-%1.sav").arg(number_)));
        const std::string text = SavedGame();
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 || !file.commit())
            log_(QStringLiteral("game %1: cannot save the ended game: %2").arg(number_).arg(file.errorString()));
    }
    log_(QStringLiteral("game %1: ended").arg(number_));
    std::vector<PeerId> present;
    for (const auto& [id, connection] : connections_)
        if (rules_.session.IsOpen(id)) present.push_back(id);
    for (PeerId id : present) rules_.session.Close(id, kGameOver);
}

void HostedGame::HangUp() {
    // The connections the session has closed (too many refusals, a wrong code, the game over): their
    // goodbye is on its way, then the connection closes. A socket may report its end at once, which takes
    // it out of the connections, so they are gathered first.
    std::vector<QPointer<QTcpSocket>> closing;
    for (const auto& [id, connection] : connections_)
        if (!rules_.session.IsOpen(id) && connection.socket->state() == QAbstractSocket::ConnectedState) closing.emplace_back(connection.socket);
    for (const QPointer<QTcpSocket>& socket : closing)
        if (socket) socket->disconnectFromHost();
    if (ended_ && connections_.empty() && !finished_) {
        finished_ = true;
        emit Finished();
    }
}

bool HostedGame::WaitForMessages() {
    if (stopping_) return false;
    QEventLoop loop;
    waiting_.push_back(&loop);
    loop.exec();
    waiting_.pop_back();
    return !stopping_;
}

void HostedGame::WakeWaiter() {
    if (!waiting_.empty()) waiting_.back()->quit();
}

}  // namespace tycorra::net
