#pragma once
// The players screen: four rows (participate, computer player, name, starting capital, token, colour),
// the hall-of-fame box and OK. Every default and check is a rule of the setup; the screen draws the form
// and forwards what is typed and clicked.

#include <QAbstractButton>
#include <array>

#include "game/core/setup.h"
#include "app/presentation/skinned_dialog.h"

class QLineEdit;
class QLabel;

namespace tycorra::app {

class Program;
class PictureButton;
class BrassCheck;

// One token picture of a row; chosen, it wears a brass ring.
class TokenButton : public QAbstractButton {
    Q_OBJECT
public:
    TokenButton(const Skin& skin, int token, QWidget* parent);
    int Token() const { return token_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Skin& skin_;
    int token_;
};

class PlayersScreen : public SkinnedDialog {
    Q_OBJECT
public:
    explicit PlayersScreen(Program& program, QWidget* parent = nullptr);

    const PlayersForm& Form() const { return form_; }

    BrassCheck* Participate(Seat seat) const { return Row(seat).participate; }
    BrassCheck* Computer(Seat seat) const { return Row(seat).computer; }
    QLineEdit* Name(Seat seat) const { return Row(seat).name; }
    QLineEdit* Capital(Seat seat) const { return Row(seat).capital; }
    TokenButton* TokenPicture(Seat seat, int token) const {
        return Row(seat).tokens[static_cast<std::size_t>(token - 1)];
    }
    BrassCheck* HallOfFame() const { return hallOfFame_; }
    PictureButton* Ok() const { return ok_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowWidgets {
        BrassCheck* participate = nullptr;
        BrassCheck* computer = nullptr;
        QLineEdit* name = nullptr;
        QLineEdit* capital = nullptr;
        std::array<TokenButton*, 5> tokens{};
        QLabel* colour = nullptr;
    };
    const RowWidgets& Row(Seat seat) const { return rows_[static_cast<std::size_t>(seat)]; }

    void BuildRow(Seat seat, double top);
    // Draws the form into the widgets.
    void Show();
    void NameTyped(Seat seat, const QString& text);
    void CapitalTyped(Seat seat);
    void FocusNextField(QWidget* from);
    void PressOk();

    Program& program_;
    PlayersForm form_;
    std::array<RowWidgets, kSeats + 1> rows_{};
    BrassCheck* hallOfFame_;
    PictureButton* ok_;
    bool showing_ = false;
};

}  // namespace tycorra::app
