/*
 * Drives a player's connection. Join and AskLobby open a socket whose first frame is sent once it
 * connects, SayHello and Send write later frames, and each write starts the answer deadline.
 * Arriving bytes stop the deadline and go to the session, which may report the connection closed.
 * Every way out (the deadline, a socket error, a leave, or the session closing) goes through
 * Finish, which keeps only the first reason.
 */
#include "netplay/player_client.h"

#include <QTcpSocket>

namespace tycorra::net {

namespace {

QString Seconds(int ms) {
    // Rounds up to whole seconds: 1500 ms gives "2 seconds" and 1000 gives "1 second".
    const int seconds = (ms + 999) / 1000;
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

}  // namespace

PlayerClient::PlayerClient(const State& prepared, ClientSettings settings, QObject* parent)
    : QObject(parent), session_(prepared), settings_(settings) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        // One timer serves both waits: while the socket is not yet connected it was the connect
        // deadline, otherwise it is an answer deadline.
        if (socket_ && socket_->state() != QAbstractSocket::ConnectedState)
            Finish(QStringLiteral("The host at %1 could not be reached within %2.").arg(where_, Seconds(settings_.connectMs)));
        else
            Finish(QStringLiteral("The host at %1 did not answer within %2.").arg(where_, Seconds(settings_.answerMs)));
    });
}

void PlayerClient::Join(const QString& address, quint16 port, const std::string& name, const std::string& code) {
    // A hello the session cannot build becomes an empty string, which writes no bytes, though the
    // answer deadline still runs.
    Open(address, port, session_.HelloFrame(name, code).value_or(""));
}

void PlayerClient::AskLobby(const QString& address, quint16 port, const Message& question) {
    Open(address, port, Encode(question).value_or(""));
}

void PlayerClient::SayHello(const std::string& name, const std::string& code) {
    Write(session_.HelloFrame(name, code));
    AwaitAnswer();
}

void PlayerClient::Open(const QString& address, quint16 port, std::string firstFrame) {
    where_ = QStringLiteral("%1 port %2").arg(address).arg(port);
    firstFrame_ = std::move(firstFrame);
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, [this] {
        Write(firstFrame_);
        AwaitAnswer();
    });
    connect(socket_, &QTcpSocket::readyRead, this, [this] {
        // The deadline stops before the session sees the bytes, so any message that arrives counts
        // as the answer.
        const QByteArray bytes = socket_->readAll();
        deadline_.stop();
        session_.Receive(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        emit Changed();
        // A closing reason from the session ends the connection with that text.
        if (!session_.Closed().empty()) Finish(QString::fromStdString(session_.Closed()));
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            Finish(QStringLiteral("The host at %1 closed the connection.").arg(where_));
        else
            Finish(QStringLiteral("Cannot reach the host at %1: %2").arg(where_, socket_->errorString()));
    });
    deadline_.start(settings_.connectMs);
    socket_->connectToHost(address, port);
}

void PlayerClient::Write(const std::optional<std::string>& frame) {
    // Nothing is written before a socket exists, or once Finish has recorded a reason.
    if (!socket_ || !frame || !ended_.isEmpty()) return;
    socket_->write(frame->data(), static_cast<qint64>(frame->size()));
}

void PlayerClient::AwaitAnswer() { deadline_.start(settings_.answerMs); }

void PlayerClient::Send(const Request& request) {
    Write(session_.RequestFrame(request));
    AwaitAnswer();
}

void PlayerClient::Leave(const std::string& reason) {
    Write(session_.GoodbyeFrame(reason));
    // The goodbye is written first, and disconnectFromHost lets written bytes go out before the
    // socket closes.
    if (socket_) socket_->disconnectFromHost();
    Finish(QStringLiteral("You left the table."));
}

void PlayerClient::Finish(const QString& reason) {
    deadline_.stop();
    // The deadline stops on every call, but only the first reason is kept and Closed is emitted
    // once.
    if (!ended_.isEmpty()) return;
    ended_ = reason;
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) socket_->disconnectFromHost();
    emit Closed();
}

}  // namespace tycorra::net
