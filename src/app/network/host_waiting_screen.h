#pragma once
// The waiting screen of a hosted network game: the addresses of this computer and the port to give the
// players, the game's join code, and who sits in which seat as they join. Start is offered once every
// network seat is taken; Cancel gives the game up, which closes the port.

#include <QStringList>
#include <array>

#include "app/presentation/skinned_dialog.h"
#include "game/core/ids.h"

class QLabel;

namespace tycorra::app {

class Program;
class PictureButton;
class NetworkHost;

// The addresses of this computer that players elsewhere can reach, most likely first; the loopback address
// when it has no other.
QStringList ReachableAddresses();

class HostWaitingScreen : public SkinnedDialog {
    Q_OBJECT
public:
    HostWaitingScreen(Program& program, NetworkHost& host, QWidget* parent = nullptr);

    QLabel* Address() const { return address_; }
    QLabel* Code() const { return code_; }
    // The line of a seat taking part: its name and where its player is.
    QLabel* SeatLine(Seat seat) const { return seatLines_[SeatIndex(seat)]; }
    PictureButton* Start() const { return start_; }
    PictureButton* Cancel() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show();

    Program& program_;
    NetworkHost& host_;
    QLabel* address_;
    QLabel* code_;
    std::array<QLabel*, kSeats + 1> seatLines_{};
    PictureButton* start_;
    PictureButton* cancel_;
};

}  // namespace tycorra::app
