#pragma once
// The winner screen (frmEnharvunnit): who has won, how, and the winning fortune, with the buttons the
// rules show: save, continue and end from left to right, a lone end button centred. It answers no key:
// ending or leaving the game takes a click, so a stray key never ends it unsaved or loses its continue.

#include <functional>
#include <vector>

#include "game/core/table.h"
#include "game/endgame/winner.h"
#include "app/presentation/skinned_dialog.h"

class QLabel;

namespace tycorra::app {

class Program;
class PictureButton;

class WinnerDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // whileShown runs once the screen is up, before a button can be pressed.
    WinnerDialog(Program& program, const WinnerScreen& winner, std::function<void()> whileShown,
                 QWidget* parent = nullptr);

    WinnerChoice Choice() const { return choice_; }
    const std::vector<PictureButton*>& Buttons() const { return buttons_; }
    QString Sentence() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(WinnerChoice choice);

    Program& program_;
    QLabel* lines_;
    std::vector<PictureButton*> buttons_;
    std::function<void()> whileShown_;
    WinnerChoice choice_ = WinnerChoice::End;
};

}  // namespace tycorra::app
