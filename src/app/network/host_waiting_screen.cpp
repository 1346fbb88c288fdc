/*
 * Runs the waiting screen of a hosted game: the address, port and join code to hand out, then one
 * line per active seat. The constructor builds the lines once. Show refills them from the host's
 * session at the start and on each PlayersChanged, and enables Start only when the session has no
 * open seat. Start and Enter accept, Cancel and Escape reject, and the caller then starts play or
 * has the host leave.
 */
#include "app/network/host_waiting_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QNetworkInterface>

#include "app/core/program.h"
#include "app/network/host_game.h"
#include "app/network/host_screen_parts.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {

constexpr double kWidth = 600, kHeight = 450;
constexpr double kSeatTop = 236, kSeatStep = 28;

}  // namespace

// Keeps non-loopback IPv4 addresses in the order the interfaces list them. With none, the loopback
// address alone is returned, so the list is never empty.
QStringList ReachableAddresses() {
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol) addresses << address.toString();
    if (addresses.isEmpty()) addresses << QHostAddress(QHostAddress::LocalHost).toString();
    return addresses;
}

HostWaitingScreen::HostWaitingScreen(Program& program, NetworkHost& host, QWidget* parent)
    : SkinnedDialog(program.Look(), "Network game", QSizeF(kWidth, kHeight), parent), program_(program), host_(host) {
    const Skin& skin = program.Look();
    setObjectName("hostWaitingScreen");

    auto* heading = PaperLabel(skin, "Waiting for the players", this, 18, true);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(QRect(At(30, 48), QSize(skin.Px(kWidth - 60), skin.Px(34))));
    auto* give = PaperLabel(skin, "Give the players this address, port and code:", this, 13);
    give->setGeometry(QRect(At(40, 88), QSize(skin.Px(kWidth - 80), skin.Px(26))));

    // The likeliest address first; a computer on several networks lists the others after it.
    const QStringList addresses = ReachableAddresses();
    // The list holds at least one entry, so first() always has an address to show.
    address_ = PaperLabel(skin, QStringLiteral("%1   port %2").arg(addresses.first()).arg(host.Port()), this, 16, true);
    address_->setObjectName("address");
    address_->setGeometry(QRect(At(40, 116), QSize(skin.Px(kWidth - 80), skin.Px(30))));
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (addresses.size() > 1) {
        // At most three more are listed: with five addresses, the second to fourth appear here and
        // the fifth is not shown.
        auto* others = PaperLabel(skin, "Also: " + addresses.mid(1, 3).join(", "), this, 11);
        others->setGeometry(QRect(At(40, 146), QSize(skin.Px(kWidth - 80), skin.Px(22))));
    }
    code_ = PaperLabel(skin, QStringLiteral("Code %1").arg(QString::fromStdString(host.Session().JoinCode())), this, 16, true);
    code_->setObjectName("code");
    code_->setGeometry(QRect(At(40, 172), QSize(skin.Px(kWidth - 80), skin.Px(30))));
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* seats = PaperLabel(skin, "Seats", this, 13, true);
    seats->setGeometry(QRect(At(40, kSeatTop - 30), QSize(skin.Px(200), skin.Px(26))));
    int row = 0;
    for (Seat seat : AllSeats()) {
        // Only active seats get a line, packed 28 apart from 236; SeatLine stays null for the
        // rest.
        if (!program.GamePlay().IsActive(seat)) continue;
        auto* line = PaperLabel(skin, {}, this, 13);
        line->setObjectName(QString("seat%1").arg(Number(seat)));
        line->setGeometry(QRect(At(56, kSeatTop + kSeatStep * row++), QSize(skin.Px(kWidth - 96), skin.Px(26))));
        seatLines_[SeatIndex(seat)] = line;
    }

    const HostScreenKeys keys = AddHostScreenKeys(program_, *this, QSizeF(kWidth, kHeight), "Start", "start");
    start_ = keys.answer;
    cancel_ = keys.cancel;
    connect(start_, &QAbstractButton::clicked, this, &QDialog::accept);
    KeepKeysForScreen();
    // Each join or leave redraws the seat lines and the state of the Start key.
    connect(&host, &NetworkHost::PlayersChanged, this, &HostWaitingScreen::Show);
    Show();
}

void HostWaitingScreen::Show() {
    const net::HostSession& session = host_.Session();
    const Play& play = program_.GamePlay();
    for (Seat seat : AllSeats()) {
        QLabel* line = SeatLine(seat);
        if (!line) continue;
        const QString name = QString::fromStdString(play.Player(seat).Name);
        QString where;
        switch (session.KindAt(seat)) {
            case net::SeatKind::AtThisComputer: where = name + ", at this computer"; break;
            case net::SeatKind::Computer: where = name + ", computer player"; break;
            // An empty name means no one has taken the seat. A named player who is not present has
            // left, and the text says the computer plays on.
            case net::SeatKind::OverNetwork:
                where = session.NameAt(seat).empty() ? QStringLiteral("waiting for a player to join")
                        : session.Present(seat)       ? QString::fromStdString(session.NameAt(seat)) + ", joined over the network"
                                                      : QString::fromStdString(session.NameAt(seat)) + ", left (the computer plays until they are back)";
                break;
        }
        line->setText(QStringLiteral("Seat %1: %2").arg(Number(seat)).arg(where));
    }
    // Start is offered only when the session counts no open seat.
    start_->setEnabled(session.OpenSeats() == 0);
}

void HostWaitingScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return reject();
    // Enter starts only while Start is enabled, so the keyboard cannot skip the wait for open
    // seats.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && start_->isEnabled()) return accept();
    SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app
