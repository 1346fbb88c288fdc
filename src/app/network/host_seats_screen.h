#pragma once
// The seats of a network game, after the new-game screens: for each human taking part, whether they play
// at this computer or join over the network (computer players stay computer players), and the port the
// players connect to. The marks are checked by the rules; the screen draws them and forwards clicks.

#include <QString>
#include <array>

#include "app/presentation/skinned_dialog.h"
#include "game/network/join_form.h"
#include "game/network/seat_marks.h"

class QLineEdit;

namespace tycorra::app {

class Program;
class PictureButton;
class TypeChoice;

// The port a hosted game listens on unless the player chose another, and where the choice is kept.
constexpr quint16 kDefaultHostPort = net::kUsualHostPort;
quint16 StoredHostPort(Program& program);

class HostSeatsScreen : public SkinnedDialog {
    Q_OBJECT
public:
    HostSeatsScreen(Program& program, const net::SeatMarks& marks, QWidget* parent = nullptr);

    const net::SeatMarks& Marks() const { return marks_; }
    quint16 Port() const { return port_; }

    // A seat's two choices; null for a seat that is no human's.
    TypeChoice* AtThisComputer(Seat seat) const { return choices_[SeatIndex(seat)][0]; }
    TypeChoice* OverNetwork(Seat seat) const { return choices_[SeatIndex(seat)][1]; }
    QLineEdit* PortField() const { return portField_; }
    PictureButton* Ok() const { return ok_; }
    PictureButton* Cancel() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show();
    void PressOk();

    Program& program_;
    net::SeatMarks marks_;
    quint16 port_ = kDefaultHostPort;
    std::array<std::array<TypeChoice*, 2>, kSeats + 1> choices_{};
    QLineEdit* portField_;
    PictureButton* ok_;
    PictureButton* cancel_;
};

}  // namespace tycorra::app
