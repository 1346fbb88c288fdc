/*
 * Runs the seats screen of a hosted game: one row per active seat, with a pair of choices for each
 * human and a plain label for each computer player, and a port box below. A click marks the seat
 * through the rules and then redraws every pair from the marks held, so what shows is what the
 * rules decided. OK checks the marks and then the port, stores the port in the settings and
 * accepts. StoredHostPort reads the port back for the next screen.
 */
#include "app/network/host_seats_screen.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/core/game_type_screen.h"
#include "app/core/program.h"
#include "app/network/host_screen_parts.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {

constexpr double kWidth = 600, kHeight = 410;
constexpr double kRowTop = 96, kRowStep = 44, kNameX = 40, kNameW = 170, kHereX = 220, kNetworkX = 400, kChoiceW = 170;
constexpr char kPortKey[] = "Network/Host port";
constexpr int kLowestPort = 1024;

}  // namespace

// A missing, unreadable or out-of-range setting gives the default port; a stored 80 is below
// kLowestPort and so is ignored.
quint16 StoredHostPort(Program& program) {
    bool ok = false;
    const int port = program.Settings().value(kPortKey).toInt(&ok);
    return ok && port >= kLowestPort && port <= 65535 ? static_cast<quint16>(port) : kDefaultHostPort;
}

HostSeatsScreen::HostSeatsScreen(Program& program, const net::SeatMarks& marks, QWidget* parent)
    : SkinnedDialog(program.Look(), "Network game", QSizeF(kWidth, kHeight), parent),
      program_(program),
      marks_(marks),
      port_(StoredHostPort(program)) {
    const Skin& skin = program.Look();
    setObjectName("hostSeatsScreen");
    setStyleSheet(FieldStyle(skin));

    auto* heading = PaperLabel(skin, "Where does each player sit?", this, 18, true);
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(QRect(At(30, 48), QSize(skin.Px(kWidth - 60), skin.Px(36))));

    const State& game = program.GamePlay().state;
    int row = 0;
    // row counts only active seats, so the rows stay packed with no gap for a seat out of the
    // game.
    for (Seat seat : AllSeats()) {
        if (!game.IsActive(seat)) continue;
        const double top = kRowTop + kRowStep * row++;
        auto* name = PaperLabel(skin, QString::fromStdString(game.Player(seat).Name), this, 14, true);
        name->setGeometry(QRect(At(kNameX, top), QSize(skin.Px(kNameW), skin.Px(34))));
        if (game.Player(seat).StatusAtStart != PlayerStatus::Human) {
            auto* computer = PaperLabel(skin, "Computer player", this, 14);
            computer->setGeometry(QRect(At(kHereX + 34, top), QSize(skin.Px(kChoiceW), skin.Px(34))));
            continue;
        }
        // The two choices of a row are a pair of their own: one excludes the other.
        auto* pair = new QWidget(this);
        pair->setGeometry(QRect(At(kHereX, top), QSize(skin.Px(kNetworkX + kChoiceW - kHereX), skin.Px(34))));
        const std::array<std::pair<QString, net::SeatKind>, 2> kinds = {
            std::pair{QStringLiteral("At this computer"), net::SeatKind::AtThisComputer},
            std::pair{QStringLiteral("Over the network"), net::SeatKind::OverNetwork}};
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            auto* choice = new TypeChoice(skin, kinds[i].first, pair);
            // Names such as seat2here and seat2network let the tests find each choice.
            choice->setObjectName(QString("seat%1%2").arg(Number(seat)).arg(i == 0 ? "here" : "network"));
            choice->setGeometry(QRect(QPoint(skin.Px(i == 0 ? 0 : kNetworkX - kHereX), 0), QSize(skin.Px(kChoiceW), skin.Px(34))));
            connect(choice, &QAbstractButton::clicked, this, [this, seat, kind = kinds[i].second] {
                program_.Click();
                net::MarkSeat(program_.GamePlay().state, marks_, seat, kind);
                Show();
            });
            // Only human seats fill choices_; the rest stay null, which Show and the accessors
            // rely on to tell them apart.
            choices_[SeatIndex(seat)][i] = choice;
        }
    }

    // The port row leaves room for four seat rows above it: 96 + 44 × 4 + 16 = 288.
    const double portTop = kRowTop + kRowStep * 4 + 16;
    auto* portLabel = PaperLabel(skin, "Port the players connect to:", this, 14);
    portLabel->setGeometry(QRect(At(kNameX, portTop), QSize(skin.Px(300), skin.Px(32))));
    portField_ = new QLineEdit(QString::number(port_), this);
    portField_->setObjectName("port");
    portField_->setFont(skin.Serif(14));
    portField_->setMaxLength(5);
    // The validator lets 0 to 1023 be typed; PressOk refuses them.
    portField_->setValidator(new QIntValidator(0, 65535, portField_));
    portField_->setGeometry(QRect(At(kNetworkX, portTop), QSize(skin.Px(110), skin.Px(32))));

    const HostScreenKeys keys = AddHostScreenKeys(program_, *this, QSizeF(kWidth, kHeight), "OK", "ok");
    ok_ = keys.answer;
    cancel_ = keys.cancel;
    connect(ok_, &QAbstractButton::clicked, this, [this] { PressOk(); });
    KeepKeysForScreen();
    Show();
}

void HostSeatsScreen::Show() {
    for (Seat seat : AllSeats()) {
        // Seats without choices are skipped. Each pair is set from marks_ rather than from the
        // click, so the pair shows the mark as the rules left it.
        if (!AtThisComputer(seat)) continue;
        const bool here = marks_[SeatIndex(seat)] == net::SeatKind::AtThisComputer;
        AtThisComputer(seat)->setChecked(here);
        OverNetwork(seat)->setChecked(!here);
    }
}

void HostSeatsScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return reject();
    // Enter goes through the same checks as a click on OK; Escape rejects as Cancel does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return PressOk();
    SkinnedDialog::keyPressEvent(event);
}

void HostSeatsScreen::PressOk() {
    // The marks are checked before the port, so a bad seat choice is reported first; nothing is
    // stored on either refusal.
    if (auto refusal = net::CheckSeatMarks(program_.GamePlay().state, marks_)) {
        program_.ShowMessage(QString::fromStdString(*refusal));
        return;
    }
    bool ok = false;
    const int port = portField_->text().toInt(&ok);
    if (!ok || port < kLowestPort || port > 65535) {
        program_.ShowMessage(QStringLiteral("Please enter a port from %1 to 65535.").arg(kLowestPort));
        portField_->setFocus();
        portField_->selectAll();
        return;
    }
    // The port is kept and stored only once both checks pass, just before the screen is accepted.
    port_ = static_cast<quint16>(port);
    program_.Settings().setValue(kPortKey, port);
    accept();
}

}  // namespace tycorra::app
