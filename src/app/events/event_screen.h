#pragma once
// The event screen shared by every one-button event of the squares (bills, vacation, robbery, mayor,
// chance card, visitor's fee, dividend, bond drawing): a picture, a caption, lines of text and buttons,
// all given by the rules. For a computer player the buttons stay disabled and the screen answers itself
// after the rules' delay.

#include <QTimer>
#include <vector>

#include "core/table.h"
#include "presentation/skinned_dialog.h"

namespace tycorra::app {

class Program;
class PictureButton;

class EventScreenDialog : public SkinnedDialog {
    Q_OBJECT
public:
    EventScreenDialog(Program& program, const EventScreen& screen, QWidget* parent = nullptr);

    // Shows the screen modally over the board; returns the index of the button pressed.
    static int Show(Program& program, const EventScreen& screen);

    int Pressed() const { return pressed_; }
    bool ComputerAnswers() const { return computerTurn_; }
    const std::vector<PictureButton*>& Buttons() const { return buttons_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Press(int index);

    Program& program_;
    EventScreen screen_;
    std::vector<PictureButton*> buttons_;
    QTimer computerAnswer_;
    bool computerTurn_ = false;
    int pressed_ = 0;
};

}  // namespace tycorra::app
