#include "netplay/host_connections.h"

#include <QEventLoop>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "game/network/numbers.h"

namespace tycorra::net {

namespace {

constexpr char kSilent[] = "Nothing was heard in time to take a seat.";
constexpr char kNotReading[] = "The connection took nothing of what was sent.";

}  // namespace

HostConnections::HostConnections(HostSession& session, ServingSettings serving, QString name, Log log, QObject* parent)
    : QObject(parent), session_(session), serving_(std::move(serving)), name_(std::move(name)), log_(std::move(log)) {
    clock_.start();
    session_.awaitMessages = [this] { return WaitForMessages(); };
}

HostConnections::~HostConnections() {
    // Torn down while a screen waits (the host is stopping): the waits return, and the session's computer
    // answers for the players.
    stopping_ = true;
    for (QEventLoop* loop : waiting_) loop->quit();
    session_.awaitMessages = nullptr;
}

void HostConnections::TakeDescriptor(qintptr descriptor, const QByteArray& arrived, const std::function<void()>& closed) {
    auto* socket = new QTcpSocket(this);
    connect(socket, &QObject::destroyed, [closed] { closed(); });
    if (!socket->setSocketDescriptor(descriptor)) {
        log_(QStringLiteral("%1: a connection could not be taken over: %2").arg(name_, socket->errorString()));
        delete socket;
        return;
    }
    TakeSocket(socket, arrived);
}

void HostConnections::TakeSocket(QTcpSocket* socket, const QByteArray& arrived) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (closingAll_) {
        socket->disconnectFromHost();
        return;
    }
    const std::optional<PeerId> peer = session_.Connect([this, socket](const std::string& frame) {
        socket->write(frame.data(), static_cast<qint64>(frame.size()));
        if (socket->bytesToWrite() > serving_.mostUnsentBytes) {
            for (auto& [id, connection] : connections_)
                if (connection.socket == socket) connection.overflowing = true;
        }
    });
    if (!peer) {
        log_(QStringLiteral("%1: a connection was turned away: the table is full").arg(name_));
        socket->disconnectFromHost();
        return;
    }
    const PeerId id = *peer;
    connections_[id] = Connection{socket, false};
    connect(socket, &QTcpSocket::readyRead, this, [this, id, socket] { Deliver(id, socket->readAll()); });
    connect(socket, &QTcpSocket::disconnected, this, [this, id] { Lost(id); });
    QTimer::singleShot(serving_.handshakeMs, socket, [this, id] {
        if (!session_.IsOpen(id) || session_.SeatOf(id)) return;
        log_(QStringLiteral("%1: dropped a connection that took no seat in time").arg(name_));
        session_.Close(id, kSilent);
        Settle();
    });
    if (!arrived.isEmpty()) Deliver(id, arrived);
    // Bytes may have come between the hand-over and the connection of the signal.
    if (socket->bytesAvailable() > 0) Deliver(id, socket->readAll());
}

void HostConnections::Deliver(PeerId id, const QByteArray& bytes) {
    // The session runs after the socket's signal has returned: a throw that opens a screen for this very
    // player waits inside this call, and the socket signals nothing more until its signal has returned.
    QMetaObject::invokeMethod(
        this,
        [this, id, bytes] {
            Run([&] { session_.Receive(id, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), clock_.elapsed()); });
            WakeWaiter();
        },
        Qt::QueuedConnection);
}

void HostConnections::Lost(PeerId id) {
    auto found = connections_.find(id);
    if (found == connections_.end()) return;
    connections_.erase(found);
    if (session_.IsOpen(id)) {
        if (const auto seat = session_.SeatOf(id))
            log_(QStringLiteral("%1: seat %2 lost its connection; the computer plays it").arg(name_).arg(SeatNumber(*seat)));
        Run([&] { session_.Disconnect(id); });
    } else {
        Settle();
    }
    WakeWaiter();
}

void HostConnections::Run(const std::function<void()>& call) {
    ++delivering_;
    call();
    --delivering_;
    Settle();
}

void HostConnections::CloseAll(const std::string& reason) {
    closingAll_ = true;
    std::vector<PeerId> open;
    for (const auto& [id, connection] : connections_)
        if (session_.IsOpen(id)) open.push_back(id);
    Run([&] {
        for (PeerId id : open) session_.Close(id, reason);
    });
    // A screen that waits for a player hears that nobody is left to answer it.
    WakeWaiter();
}

// --- Between messages -------------------------------------------------------------------------------

void HostConnections::Settle() {
    for (const std::string& refusal : session_.TakeRefusals()) log_(QStringLiteral("%1: refused %2").arg(name_, QString::fromStdString(refusal)));
    std::vector<PeerId> overflowing;
    for (const auto& [id, connection] : connections_)
        if (connection.overflowing && session_.IsOpen(id)) overflowing.push_back(id);
    for (PeerId id : overflowing) {
        log_(QStringLiteral("%1: dropped a player who read nothing").arg(name_));
        session_.Close(id, kNotReading);
    }
    const int open = session_.OpenSeats();
    if (open != lastOpenSeats_) {
        lastOpenSeats_ = open;
        emit SeatsChanged(open);
    }
    int seated = 0;
    for (Seat s : AllSeats()) seated |= session_.Present(s) ? 1 << SeatNumber(s) : 0;
    if (seated != lastSeated_) {
        lastSeated_ = seated;
        emit PlayersChanged();
    }
    // Only between throws: inside one, a screen waits and the game is half booked.
    if (delivering_ == 0) emit BetweenDeliveries();
    HangUp();
}

void HostConnections::HangUp() {
    // The connections the session has closed (too many refusals, a wrong code, the game over): their
    // goodbye is on its way, then the connection closes. A socket may report its end at once, which takes
    // it out of the connections, so they are gathered first.
    std::vector<QPointer<QTcpSocket>> closing;
    for (const auto& [id, connection] : connections_)
        if (!session_.IsOpen(id) && connection.socket->state() == QAbstractSocket::ConnectedState) closing.emplace_back(connection.socket);
    for (const QPointer<QTcpSocket>& socket : closing)
        if (socket) socket->disconnectFromHost();
    if (closingAll_ && connections_.empty() && !allClosed_) {
        allClosed_ = true;
        emit AllClosed();
    }
}

bool HostConnections::WaitForMessages() {
    if (stopping_) return false;
    QEventLoop loop;
    waiting_.push_back(&loop);
    loop.exec();
    waiting_.pop_back();
    return !stopping_;
}

void HostConnections::WakeWaiter() {
    if (!waiting_.empty()) waiting_.back()->quit();
}

}  // namespace tycorra::net
